#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "support/ScriptedRun.h"

namespace {

// Colours of the map as drawn: the cream of a panel or a badge's plate, the near-white centre of
// a road from a completed level, the meadow's grass, a gold marker or star, a grey star.
bool isCream(Rgb c) {
    return c.r > 230 && c.g > 210 && c.g < 235 && c.b > 175 && c.b < 200;
}
bool isRoadWhite(Rgb c) {
    return c.r > 240 && c.g > 235 && c.b > 220;
}
bool isGrass(Rgb c) {
    return c.g > c.r + 40 && c.g > c.b + 60;
}
bool isGold(Rgb c) {
    return c.r > 240 && c.g > 190 && c.b < 180;
}
bool isGrey(Rgb c) {
    return std::abs(c.r - c.g) < 20 && c.r > 120 && c.r < 160 && c.b > c.r;
}

// The camera follows the cat across, so the cat stands at catX on the 1280 × 720 view (the view
// is 12 units high, 60 pixels a unit), and holds the first island still up and down: the first
// level is at catY, the second 2.7 units right of and 2.8 above it; the two-star badge of the
// first sits above it once the cat stands on the second (at catX, secondY).
constexpr int catX = 460, catY = 414;
constexpr int secondX = 622, secondY = 246;
constexpr int badgeX = 298, badgeY = 298;

/// One headless run of the shipped world map: the player opens the first level, completes it
/// with two stars, watches the road to the second level grow, walks there along it, opens and
/// closes its panel, shows the scores as times, and at last plays the second level (the
/// Sandbox stands in for every level). Screenshots are taken along the way.
class WorldMapPlay : public testing::Test {
  protected:
    static void SetUpTestSuite() {
        run = std::make_unique<ScriptedRun>("WorldMap", 600,
                                            "# the first level, two stars\n"
                                            "30 click 460 414\n"
                                            "90 click 640 404\n"
                                            "# walk to the second and open it\n"
                                            "320 click 622 246\n"
                                            "400 click 460 246\n"
                                            "# close it, show times, play it\n"
                                            "460 click 946 164\n"
                                            "480 click 1076 42\n"
                                            "510 click 460 246\n"
                                            "540 click 640 528\n",
                                            std::vector<int>{60, 150, 300, 395, 430, 500});
    }
    static void TearDownTestSuite() { run.reset(); }
    static Surface picture(int frame) { return run->picture(frame); }
    static std::vector<std::string> logLines() { return run->logLines(); }

    static inline std::unique_ptr<ScriptedRun> run;
};

TEST_F(WorldMapPlay, RunsToTheEndWithoutAnErrorAndPlaysTheLevelFromItsPanel) {
    EXPECT_EQ(run->result().exitCode, 0) << run->result().output;
    const std::vector<std::string> lines = logLines();
    for (const std::string& line : lines)
        EXPECT_THAT(line, testing::Not(testing::StartsWith("Error")));
    EXPECT_THAT(lines, testing::Contains("Data Loaded")) << "the Play button loads the Sandbox";
}

TEST_F(WorldMapPlay, AClickOnTheCatsLevelOpensItsPanel) {
    const Surface s = picture(60);
    ASSERT_TRUE(s);
    EXPECT_TRUE(isCream(pixel(*s, 640, 320))) << pixel(*s, 640, 320);
}

TEST_F(WorldMapPlay, TheRoadToTheNextLevelGrowsAfterTheCompletionAndRevealsIt) {
    // A third of the way (one of three seconds): white near the first level, grass further on.
    const Surface growing = picture(150), grown = picture(300);
    ASSERT_TRUE(growing && grown);
    const int nearX = 505, nearY = 367, farX = 590, farY = 280;
    EXPECT_TRUE(isRoadWhite(pixel(*growing, nearX, nearY))) << pixel(*growing, nearX, nearY);
    EXPECT_TRUE(isGrass(pixel(*growing, farX, farY))) << pixel(*growing, farX, farY);
    EXPECT_TRUE(isRoadWhite(pixel(*grown, farX, farY))) << pixel(*grown, farX, farY);
    EXPECT_TRUE(isGold(pixel(*grown, secondX - 12, secondY + 6)))
        << "the next level's marker: " << pixel(*grown, secondX - 12, secondY + 6);
}

TEST_F(WorldMapPlay, TheCompletedLevelWearsItsTwoStarsAfterTheWalk) {
    const Surface s = picture(395);
    ASSERT_TRUE(s);
    EXPECT_TRUE(isGold(pixel(*s, badgeX - 50, badgeY))) << pixel(*s, badgeX - 50, badgeY);
    EXPECT_TRUE(isGold(pixel(*s, badgeX, badgeY))) << pixel(*s, badgeX, badgeY);
    EXPECT_TRUE(isGrey(pixel(*s, badgeX + 50, badgeY))) << pixel(*s, badgeX + 50, badgeY);
    EXPECT_FALSE(isCream(pixel(*s, 640, 320))) << "no panel yet";
}

TEST_F(WorldMapPlay, TheSecondLevelsPanelOpensWhereTheCatStands) {
    const Surface s = picture(430);
    ASSERT_TRUE(s);
    EXPECT_TRUE(isCream(pixel(*s, 640, 320)));
}

TEST_F(WorldMapPlay, ScoresShownAsTimesPutEveryBadgeOnAPlate) {
    const Surface s = picture(500);
    ASSERT_TRUE(s);
    EXPECT_FALSE(isCream(pixel(*s, 640, 320))) << "the panel closed";
    EXPECT_TRUE(isCream(pixel(*s, badgeX - 50, badgeY))) << pixel(*s, badgeX - 50, badgeY);
    EXPECT_FALSE(isGold(pixel(*s, badgeX - 50, badgeY))) << "no stars any more";
}

}  // namespace
