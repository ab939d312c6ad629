#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "support/ScriptedRun.h"

namespace {

// Colours of the Sandbox as drawn: the cat's ginger coat, the earth under the grass, a full heart,
// the cream of a panel.
bool isGinger(Rgb c) {
    return c.r > 200 && c.g > 120 && c.g < 200 && c.b < 100;
}
bool isEarth(Rgb c) {
    return c.r > 130 && c.r < 180 && c.g > 80 && c.g < 120 && c.b < 70;
}
bool isRed(Rgb c) {
    return c.r > 200 && c.g < 110 && c.b < 110;
}
bool isPanelCream(Rgb c) {
    return c.r > 230 && c.g > 210 && c.g < 235 && c.b > 175 && c.b < 200;
}

constexpr int heroX = heroScreenX, heroY = heroScreenY;
// Earth under the grass wherever the hero stands at rest, and where the camera stopped after
// the fall into the pit.
constexpr int earthX = 1000, earthY = 500;

/// One headless run of the shipped Sandbox: the player runs right, jumps, jumps again in the
/// air, runs on into the pit and falls into the kill zone; the hero dies and the level starts
/// again with a heart fewer. Still running right, the hero falls twice more, and the game is
/// over. Screenshots are taken along the way.
class SandboxPlay : public testing::Test {
  protected:
    static void SetUpTestSuite() {
        run = std::make_unique<ScriptedRun>("Sandbox", 1600,
                                            "# run right, jump, double jump\n"
                                            "10 axis Horizontal 1\n"
                                            "40 tap Jump\n"
                                            "70 tap Jump\n",
                                            std::vector<int>{104, 300, 360, 420, 1500});
    }
    static void TearDownTestSuite() { run.reset(); }
    static Surface picture(int frame) { return run->picture(frame); }
    static std::vector<std::string> logLines() { return run->logLines(); }

    static inline std::unique_ptr<ScriptedRun> run;
};

TEST_F(SandboxPlay, RunsToTheEndWithoutAnError) {
    EXPECT_EQ(run->result().exitCode, 0) << run->result().output;
    const std::vector<std::string> lines = logLines();
    for (const std::string& line : lines)
        EXPECT_THAT(line, testing::Not(testing::StartsWith("Error")));
    // Loaded; the fall counted and saved; the level loaded afresh.
    EXPECT_THAT(lines, testing::IsSupersetOf({"Data Loaded", "Data Saved", "Data Refreshed"}));
    const auto first = std::find(lines.begin(), lines.end(), "Data Loaded");
    const auto saved = std::find(first, lines.end(), "Data Saved");
    EXPECT_NE(std::find(saved, lines.end(), "Data Loaded"), lines.end()) << "no restart";
}

TEST_F(SandboxPlay, TheDoubleJumpCarriesTheHeroAboveWhereOneJumpReaches) {
    const Surface s = picture(104);
    ASSERT_TRUE(s);
    // One jump would have the hero back near the ground by now; after the second it flies five
    // units above its place in the view, which keeps the ground the hero left.
    EXPECT_TRUE(isGinger(pixel(*s, heroX, heroY - 5 * 64))) << "the hero high in the air";
    EXPECT_TRUE(isEarth(pixel(*s, earthX, earthY + 80))) << "the ground below, in view";
}

TEST_F(SandboxPlay, AHeroFallingIntoThePitLeavesTheCameraWhereItWas) {
    const Surface falling = picture(300), later = picture(360);
    ASSERT_TRUE(falling && later);
    EXPECT_FALSE(isGinger(pixel(*falling, heroX, heroY))) << "the hero fell out of its place";
    for (const Surface* s : {&falling, &later}) EXPECT_TRUE(isEarth(pixel(**s, earthX, earthY)));
}

TEST_F(SandboxPlay, TheFallCostsAHeartAndTheLevelStartsAgain) {
    const Surface s = picture(420);
    ASSERT_TRUE(s);
    EXPECT_FALSE(isRed(pixel(*s, 1018, 48))) << "the first heart to go is empty";
    EXPECT_TRUE(isRed(pixel(*s, 974, 48)));
    EXPECT_TRUE(isGinger(pixel(*s, heroX, heroY))) << "the hero is back, followed again";
    EXPECT_TRUE(isEarth(pixel(*s, earthX, earthY)));
    EXPECT_FALSE(isPanelCream(pixel(*s, 640, 300))) << "no game-over panel yet";
}

TEST_F(SandboxPlay, TheThirdFallEndsTheGame) {
    const Surface s = picture(1500);
    ASSERT_TRUE(s);
    EXPECT_TRUE(isPanelCream(pixel(*s, 640, 300))) << "the game-over panel";
}

}  // namespace
