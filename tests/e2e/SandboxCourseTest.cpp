#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "support/ScriptedRun.h"

namespace {

bool isGold(Rgb c) {
    return c.r > 230 && c.g > 180 && c.b < 110;
}

constexpr int lastFrame = 4200;

/// One headless run of the whole Sandbox course on a scripted track: over the pit, the spikes
/// and the lava rocks, through the water and the coins, the three keys and the sign platform,
/// the coloured keys and their gate, the power-ups and food, the moving, dropping and crumbling
/// platforms, the dragon, the crates and the grab zones, the checkpoint, the boss arena (the
/// boss shot to pieces, its key), to the lever and the results panel.
class SandboxCourse : public testing::Test {
  protected:
    static void SetUpTestSuite() {
        run = std::make_unique<ScriptedRun>("Sandbox", lastFrame,
                                            fixtureTrack("sandbox-course.track"),
                                            std::vector<int>{lastFrame});
    }
    static void TearDownTestSuite() { run.reset(); }

    static inline std::unique_ptr<ScriptedRun> run;
};

TEST_F(SandboxCourse, ThePlayerReachesEveryStageInTurnWithoutAnError) {
    ASSERT_EQ(run->result().exitCode, 0) << run->result().output;
    const std::vector<std::string> lines = run->logLines();
    for (const std::string& line : lines)
        EXPECT_THAT(line, testing::Not(testing::StartsWith("Error"))) << line;
    ASSERT_TRUE(passesThrough(
        lines, {"key0 found", "key1 found", "key2 found", "lets start pointing", "Dragons moving",
                "Checkpoint Reached", "imaginary Boss enemy", "imaginary boss enemy",
                "imaginary boss enemy", "Number of Stars Awarded = 3", "Data Saved"}));
}

TEST_F(SandboxCourse, TheSaveFileHoldsTheStarsOfLevelOneAndUnlocksLevelTwo) {
    const nlohmann::json save = run->savedGame();
    ASSERT_FALSE(save.is_null());
    EXPECT_EQ(save["levelData"][1]["starsAwarded"], 3);
    EXPECT_EQ(save["levelData"][2]["isUnlocked"], true);
    EXPECT_EQ(save["levelData"][3]["isUnlocked"], false);
    EXPECT_EQ(save["lives"], 3) << "no life lost on the way";
    EXPECT_GE(save["score"].get<int>(), 90);
    EXPECT_EQ(save["keyFound"], nlohmann::json::array({true, true, true}));
}

TEST_F(SandboxCourse, TheResultsPanelShowsThreeGoldenStars) {
    const Surface s = run->picture(lastFrame);
    ASSERT_TRUE(s);
    // The panel is centred on the 1280 × 720 view; its stars sit 130 apart, the middle one
    // higher.
    EXPECT_TRUE(isGold(pixel(*s, 640 - 130, 720 / 2 - 40)));
    EXPECT_TRUE(isGold(pixel(*s, 640, 720 / 2 - 55)));
    EXPECT_TRUE(isGold(pixel(*s, 640 + 130, 720 / 2 - 40)));
}

}  // namespace
