#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "support/ScriptedRun.h"

namespace {

constexpr int lastFrame = 900;
constexpr int midFightFrame = 200;
constexpr int kingBurstFrame = 270;

/// One headless run of the Sandbox's boss fight on a scripted track, started from a checkpoint
/// stored just before the arena: the sign closes the arena and wakes the toad king, the hero
/// shoots it to pieces, takes the key it leaves, and pulls the lever.
class SandboxBossFight : public testing::Test {
  protected:
    static void SetUpTestSuite() {
        run = std::make_unique<ScriptedRun>(
            "Sandbox", lastFrame, fixtureTrack("sandbox-boss.track"),
            std::vector<int>{midFightFrame, kingBurstFrame},
            R"({"strings": {"SelectedPlayer": "Cat"}, "floats": {"CPX": 197.5, "CPY": -3.1}})");
    }
    static void TearDownTestSuite() { run.reset(); }

    static inline std::unique_ptr<ScriptedRun> run;
};

TEST_F(SandboxBossFight, TheSignOpensTheFightTheBossDiesAndTheLeverEndsTheLevel) {
    ASSERT_EQ(run->result().exitCode, 0) << run->result().output;
    const std::vector<std::string> lines = run->logLines();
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

TEST_F(SandboxBossFight, MidFightTheBossBarShowsTheHitsTaken) {
    const Surface s = run->picture(midFightFrame);
    ASSERT_TRUE(s);
    // The bar hangs under the timer, 320 wide from x 480; the boss has taken six of its seven.
    const Rgb left = pixel(*s, 490, 100), right = pixel(*s, 780, 100);
    EXPECT_TRUE(left.r > 200 && left.g < 110) << left;
    EXPECT_TRUE(right.r < 80 && right.g < 80) << right;
}

// The king spits at a standing hero's height: a hero that stands and shoots is hit before the
// king bursts, so its health bar (220 wide from x 953) is short of full at its right end.
TEST_F(SandboxBossFight, TheKingsGlobsHitAHeroStandingBeforeIt) {
    const Surface s = run->picture(kingBurstFrame);
    ASSERT_TRUE(s);
    const Rgb start = pixel(*s, 960, 110), end = pixel(*s, 1165, 110);
    EXPECT_TRUE(start.r > 200 && start.g < 110) << start;
    EXPECT_FALSE(end.r > 200 && end.g < 110) << end;
}

}  // namespace
