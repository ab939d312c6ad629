#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "support/ScriptedRun.h"

namespace {

/// A level of the chapter, and the track in tests/e2e/fixtures that plays it from its start to
/// its results panel.
struct Playthrough {
    const char* level;
    int frames;  ///< enough for the panel to show its stars and unlock the next level
    /// What the run must pass through, in this order.
    std::vector<std::string> stages;
};

std::ostream& operator<<(std::ostream& out, const Playthrough& p) {
    return out << "level " << p.level;
}

std::string levelName(const testing::TestParamInfo<Playthrough>& info) {
    return std::string("Level") + info.param.level;
}

bool isGold(Rgb c) {
    return c.r > 230 && c.g > 180 && c.b < 110;
}

/// One headless run of a level on its track, and the save file it leaves.
class LevelPlaythrough : public testing::TestWithParam<Playthrough> {
  protected:
    void SetUp() override {
        const Playthrough& p = GetParam();
        const std::string track = fixtureTrack(std::string("level-") + p.level + ".track");
        ASSERT_FALSE(track.empty()) << "no track for level " << p.level;
        run = std::make_unique<ScriptedRun>(p.level, p.frames, track, std::vector<int>{p.frames});
        save = run->savedGame();
        ASSERT_FALSE(save.is_null());
    }

    std::unique_ptr<ScriptedRun> run;
    nlohmann::json save;
};

// The track finishes the level: every stage in turn, no error on the way, at least one star
// for the level in the log and in the save, the next level unlocked, and the results panel
// showing its first golden star.
TEST_P(LevelPlaythrough, ReachesTheResultsPanelWithAStarAndUnlocksTheNextLevel) {
    const Playthrough& p = GetParam();
    ASSERT_EQ(run->result().exitCode, 0) << run->result().output;
    const std::vector<std::string> lines = run->logLines();
    for (const std::string& line : lines)
        EXPECT_THAT(line, testing::Not(testing::StartsWith("Error"))) << line;
    ASSERT_TRUE(passesThrough(lines, p.stages));
    const auto stars = std::find_if(lines.begin(), lines.end(), [](const std::string& line) {
        return line.starts_with("Number of Stars Awarded = ");
    });
    ASSERT_NE(stars, lines.end());
    EXPECT_GE(std::stoi(stars->substr(stars->rfind(' ') + 1)), 1);

    // Level "N" is the save's level record N: its stars there, record N + 1 unlocked.
    const int record = std::stoi(p.level);
    EXPECT_GE(save["levelData"][record]["starsAwarded"].get<int>(), 1);
    EXPECT_EQ(save["levelData"][record + 1]["isUnlocked"], true);
    EXPECT_EQ(save["levelData"][record + 2]["isUnlocked"], false);
    EXPECT_EQ(save["lives"], 3) << "no life lost on the way";

    Surface picture = run->picture(p.frames);
    ASSERT_TRUE(picture);
    EXPECT_TRUE(isGold(pixel(*picture, 640 - 130, 720 / 2 - 40))) << "the first star";
}

INSTANTIATE_TEST_SUITE_P(
    Chapter, LevelPlaythrough,
    testing::Values(Playthrough{"1",
                                4700,
                                {"key0 found", "Checkpoint Reached", "key1 found", "True True",
                                 "Checkpoint Reached", "key2 found", "imaginary boss enemy",
                                 "Number of Stars Awarded = 3", "Data Saved"}},
                    Playthrough{"2",
                                4900,
                                {"key0 found", "key2 found", "key1 found", "True True",
                                 "Checkpoint Reached", "Checkpoint Reached", "imaginary boss enemy",
                                 "Number of Stars Awarded = 3", "Data Saved"}},
                    Playthrough{"3",
                                4950,
                                {"key0 found", "Checkpoint Reached", "key1 found",
                                 // the flank's checkpoint; key 2, above the dropping slabs, is the
                                 // secret the track leaves
                                 "Checkpoint Reached", "imaginary boss enemy",
                                 "Number of Stars Awarded = 3", "Data Saved"}},
                    Playthrough{"4",
                                4240,
                                {"key0 found", "key1 found", "True True", "Checkpoint Reached",
                                 "key2 found", "Dragons moving", "Checkpoint Reached",
                                 "Number of Stars Awarded = 3", "Data Saved"}},
                    Playthrough{"5",
                                4630,
                                {"key0 found", "key1 found", "True True", "key2 found",
                                 "Checkpoint Reached", "Checkpoint Reached", "imaginary Boss enemy",
                                 // the king blown up, then its key taken
                                 "imaginary boss enemy", "imaginary boss enemy",
                                 "Number of Stars Awarded = 3", "Data Saved"}}),
    levelName);

// The red canyon: each level's track ends with three stars.
INSTANTIATE_TEST_SUITE_P(
    SecondChapter, LevelPlaythrough,
    testing::Values(
        Playthrough{"6",
                    5500,
                    {"key0 found", "key1 found", "True True", "Checkpoint Reached", "key2 found",
                     "imaginary boss enemy", "Number of Stars Awarded = 3", "Data Saved"}},
        Playthrough{"7",
                    5730,
                    {"key0 found", "Checkpoint Reached", "Checkpoint Reached", "key1 found",
                     "True True", "Checkpoint Reached", "key2 found", "Checkpoint Reached",
                     "imaginary boss enemy", "Number of Stars Awarded = 3", "Data Saved"}},
        Playthrough{"8",
                    4300,
                    {"key0 found", "key1 found", "True True", "Checkpoint Reached", "key2 found",
                     "imaginary boss enemy", "Number of Stars Awarded = 3", "Data Saved"}},
        Playthrough{
            "9",
            4880,
            {"Checkpoint Reached", "key0 found", "key1 found", "True True", "Checkpoint Reached",
             "key2 found", "Checkpoint Reached", "Checkpoint Reached", "imaginary Boss enemy",
             // the golem blown up, then its key taken
             "imaginary boss enemy", "imaginary boss enemy", "Number of Stars Awarded = 3",
             "Data Saved"}}),
    levelName);

// The frost peaks: each level's track ends with three stars.
INSTANTIATE_TEST_SUITE_P(
    ThirdChapter, LevelPlaythrough,
    testing::Values(
        Playthrough{"10",
                    6700,
                    // the checkpoint past the ice pillar, then the one past the first low pass; the
                    // beetle in the second pass is shot ("playerHIt" is the bullet's hit)
                    {"key0 found", "Checkpoint Reached", "key1 found", "True True",
                     "Checkpoint Reached", "key2 found", "playerHIt", "imaginary boss enemy",
                     "Number of Stars Awarded = 3", "Data Saved"}},
        Playthrough{"11",
                    6450,
                    {"key1 found", "key0 found", "True True", "Checkpoint Reached", "key2 found",
                     "imaginary boss enemy", "Number of Stars Awarded = 3", "Data Saved"}},
        Playthrough{"12",
                    7000,
                    {"key0 found", "Checkpoint Reached", "key1 found", "True True", "key2 found",
                     "imaginary boss enemy", "Number of Stars Awarded = 3", "Data Saved"}}),
    levelName);

// The frost peaks' last two levels: the sky bridges, then the summit and the peak warden in its
// three rages; each track ends with three stars.
INSTANTIATE_TEST_SUITE_P(
    ThirdChapterEnd, LevelPlaythrough,
    testing::Values(Playthrough{"13",
                                6600,
                                {"key0 found", "key1 found", "True True", "key2 found",
                                 "Checkpoint Reached", "imaginary boss enemy",
                                 "Number of Stars Awarded = 3", "Data Saved"}},
                    Playthrough{"14",
                                6300,
                                // a checkpoint before the rod pair, one before the floe pit, one
                                // before the warden
                                {"key0 found", "key1 found", "True True", "key2 found",
                                 "Checkpoint Reached", "Checkpoint Reached", "Checkpoint Reached",
                                 "imaginary Boss enemy", "PeakWarden phase 1: calm",
                                 "PeakWarden phase 2: angry", "PeakWarden phase 3: fury",
                                 // the warden blown up, then its key taken
                                 "imaginary boss enemy", "imaginary boss enemy",
                                 "Number of Stars Awarded = 3", "Data Saved"}}),
    levelName);

}  // namespace
