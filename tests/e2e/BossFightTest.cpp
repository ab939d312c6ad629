#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "support/ScriptedRun.h"

namespace {

/// A boss fight played headless on a scripted track, started from a checkpoint stored just
/// before the arena: the sign closes the arena and wakes the boss, the hero shoots it to
/// pieces, takes the key it leaves, and pulls the lever.
struct Fight {
    const char* name;
    const char* scene;
    const char* track;
    /// The stored settings: the hero and the checkpoint it starts from.
    const char* settings;
    int lastFrame;
    int midFightFrame;  ///< the boss has lost more than half its health, and is still there
    int laterFrame;     ///< another frame a test of this fight looks at; 0 for none
};

std::ostream& operator<<(std::ostream& out, const Fight& f) {
    return out << f.name;
}

const Fight toadKing{
    "ToadKing",
    "Sandbox",
    "sandbox-boss.track",
    R"({"strings": {"SelectedPlayer": "Cat"}, "floats": {"CPX": 197.5, "CPY": -3.1}})",
    900,
    200,
    270};
const Fight mesaGolem{
    "MesaGolem",
    "9",
    "level-9-boss.track",
    R"({"strings": {"SelectedPlayer": "Cat"}, "floats": {"CPX": 149.0, "CPY": -1.435}})",
    1500,
    430,
    620};
const Fight peakWarden{
    "PeakWarden",
    "14",
    "level-14-boss.track",
    R"({"strings": {"SelectedPlayer": "Cat"}, "floats": {"CPX": 209.0, "CPY": -1.435}})",
    2300,
    1250,
    0};

/// The fight's run, made once for every test of it.
const ScriptedRun& fightRun(const Fight& fight) {
    static std::map<std::string, std::unique_ptr<ScriptedRun>> runs;
    std::unique_ptr<ScriptedRun>& run = runs[fight.name];
    if (!run) {
        std::vector<int> shots{fight.midFightFrame};
        if (fight.laterFrame) shots.push_back(fight.laterFrame);
        run = std::make_unique<ScriptedRun>(fight.scene, fight.lastFrame, fixtureTrack(fight.track),
                                            shots, fight.settings);
    }
    return *run;
}

class BossFight : public testing::TestWithParam<Fight> {};

TEST_P(BossFight, TheSignOpensTheFightTheBossDiesAndTheLeverEndsTheLevel) {
    const ScriptedRun& run = fightRun(GetParam());
    ASSERT_EQ(run.result().exitCode, 0) << run.result().output;
    const std::vector<std::string> lines = run.logLines();
    for (const std::string& line : lines)
        EXPECT_THAT(line, testing::Not(testing::StartsWith("Error"))) << line;
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "imaginary Boss enemy"), 1) << "one sign";
    // The stars are given once the lever is pulled; how many depends on the coins of the run.
    auto at = lines.begin();
    for (const std::string stage :
         {"imaginary Boss enemy", "imaginary boss enemy", "imaginary boss enemy",
          "Number of Stars Awarded", "Data Saved"}) {
        at = std::find_if(at, lines.end(),
                          [&](const std::string& line) { return line.starts_with(stage); });
        ASSERT_NE(at, lines.end()) << "the run never reached: " << stage;
        ++at;
    }
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "you are dead"), 0);
}

TEST_P(BossFight, MidFightTheBossBarShowsTheHitsTaken) {
    const Surface s = fightRun(GetParam()).picture(GetParam().midFightFrame);
    ASSERT_TRUE(s);
    // The bar hangs under the timer, 320 wide from x 480; the boss has lost most of it.
    const Rgb left = pixel(*s, 490, 100), right = pixel(*s, 780, 100);
    EXPECT_TRUE(left.r > 200 && left.g < 110) << left;
    EXPECT_TRUE(right.r < 80 && right.g < 80) << right;
}

INSTANTIATE_TEST_SUITE_P(Bosses, BossFight, testing::Values(toadKing, mesaGolem, peakWarden),
                         [](const testing::TestParamInfo<Fight>& info) {
                             return std::string(info.param.name);
                         });

// The king spits at a standing hero's height: a hero that stands and shoots is hit before the
// king bursts (its later frame), so its health bar (220 wide from x 953) is short of full at its
// right end.
TEST(ToadKingFight, TheKingsGlobsHitAHeroStandingBeforeIt) {
    const Surface s = fightRun(toadKing).picture(toadKing.laterFrame);
    ASSERT_TRUE(s);
    const Rgb start = pixel(*s, 960, 110), end = pixel(*s, 1165, 110);
    EXPECT_TRUE(start.r > 200 && start.g < 110) << start;
    EXPECT_FALSE(end.r > 200 && end.g < 110) << end;
}

// The golem's boulders roll along the floor: a hero who jumps each one as it comes is never hit,
// so after the fourth its health bar is still full at its right end.
TEST(MesaGolemFight, ItsBouldersMissAHeroWhoJumpsThem) {
    const Surface s = fightRun(mesaGolem).picture(mesaGolem.laterFrame);
    ASSERT_TRUE(s);
    const Rgb end = pixel(*s, 1165, 110);
    EXPECT_TRUE(end.r > 200 && end.g < 110) << end;
}

// The warden fights in three rages, each begun as its health falls past a mark: all three come,
// in turn, between the sign that wakes it and the hit that ends it.
TEST(PeakWardenFight, ItsThreeRagesComeInTurnAsItsHealthFalls) {
    const std::vector<std::string> lines = fightRun(peakWarden).logLines();
    EXPECT_TRUE(passesThrough(
        lines, {"imaginary Boss enemy", "PeakWarden phase 1: calm", "PeakWarden phase 2: angry",
                "PeakWarden phase 3: fury", "imaginary boss enemy"}));
    for (const char* rage : {"calm", "angry", "fury"})
        EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                                [&](const std::string& line) { return line.ends_with(rage); }),
                  1)
            << rage;
}

}  // namespace
