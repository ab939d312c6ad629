#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "support/ScriptedRun.h"

namespace {

/// A level of the chapter and the scripted track that plays it from its start to its results
/// panel: the log lines its stages leave, in order, and what the panel must award.
struct LevelTrack {
    std::string scene;
    int frames;
    std::vector<std::string> stages;
    /// The level's record in the save (the stars it earns) and the record it unlocks.
    int level;
    int stars;
    friend std::ostream& operator<<(std::ostream& out, const LevelTrack& t) {
        return out << "level " << t.scene;
    }
};

bool isGold(Rgb c) {
    return c.r > 230 && c.g > 180 && c.b < 110;
}

std::string trackOf(const std::string& scene) {
    std::ifstream track(PAWTRIALS_TEST_DIR "/e2e/fixtures/level-" + scene + ".track");
    std::stringstream text;
    text << track.rdbuf();
    return text.str();
}

class ChapterLevel : public testing::TestWithParam<LevelTrack> {};

// The track plays the shipped level headless to its end: every stage shows in the log in turn
// and nothing fails on the way, the save holds the level's stars and the next level unlocked
// (and no more), and the last picture shows the results panel with its first star golden.
TEST_P(ChapterLevel, PlaysFromTheStartToTheResultsPanel) {
    const LevelTrack& level = GetParam();
    const ScriptedRun run(level.scene, level.frames, trackOf(level.scene), {level.frames});
    ASSERT_EQ(run.result().exitCode, 0) << run.result().output;

    const std::vector<std::string> lines = run.logLines();
    for (const std::string& line : lines)
        EXPECT_THAT(line, testing::Not(testing::StartsWith("Error"))) << line;
    auto at = lines.begin();
    for (const std::string& stage : level.stages) {
        at = std::find(at, lines.end(), stage);
        ASSERT_NE(at, lines.end()) << "the run never reached: " << stage;
    }

    const std::string save = (run.dataFolder() / "save.json").string();
    ASSERT_EQ(std::system((std::string(PAWTRIALS_BINARY_DIR) + "/pawtrials-save dump " +
                           (run.dataFolder() / "game.dat").string() + " > " + save)
                              .c_str()),
              0);
    const nlohmann::json progress = nlohmann::json::parse(std::ifstream(save));
    EXPECT_EQ(progress["levelData"][level.level]["starsAwarded"], level.stars);
    EXPECT_EQ(progress["levelData"][level.level + 1]["isUnlocked"], true);
    EXPECT_EQ(progress["levelData"][level.level + 2]["isUnlocked"], false);
    EXPECT_EQ(progress["lives"], 3) << "no life lost on the way";

    const Surface picture = run.picture(level.frames);
    ASSERT_TRUE(picture);
    // The panel is centred on the 1280 × 720 view; its first star sits 130 left of the middle.
    EXPECT_TRUE(isGold(pixel(*picture, 640 - 130, 720 / 2 - 40)));
}

INSTANTIATE_TEST_SUITE_P(
    Tracks, ChapterLevel,
    testing::Values(LevelTrack{"4",
                               3400,
                               {"key0 found", "key1 found", "True True", "Checkpoint Reached",
                                "key2 found", "Dragons moving", "Number of Stars Awarded = 3",
                                "Data Saved"},
                               4,
                               3},
                    LevelTrack{"5",
                               2600,
                               {"key0 found", "key1 found", "True True", "key2 found",
                                "Checkpoint Reached", "imaginary Boss enemy",
                                // the king blown up, then its key taken
                                "imaginary boss enemy", "imaginary boss enemy",
                                "Number of Stars Awarded = 3", "Data Saved"},
                               5,
                               3}),
    [](const testing::TestParamInfo<LevelTrack>& info) { return "Level" + info.param.scene; });

}  // namespace
