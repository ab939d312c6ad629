#include <gtest/gtest.h>

#include "core/DataCtrl.h"
#include "menus/BtnCtrl.h"
#include "menus/MenuGame.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace {

constexpr const char* levels = "Canvas/LevelSelect/LevelScroll/Content/";

struct ButtonCase {
    bool unlocked;
    int stars;
    bool star1, star2, star3;
};

class LevelButtonLook : public testing::TestWithParam<ButtonCase> {};

// Level 1 is a BtnCtrl button, level 9 a BtnCtrlVesk one: both read the same progress.
TEST_P(LevelButtonLook, ShowsTheSavedStateOfItsLevel) {
    const ButtonCase c = GetParam();
    for (const int level : {1, 9}) {
        MenuGame game;
        game.prepareSave(level, c.unlocked, c.stars);
        game->loadScene("Menu");
        game.frames(1);
        game.click("Canvas/Play");  // the buttons take their look when the list first opens
        game.frames(1);
        const std::string button = levels + std::to_string(level);
        auto& image = game.object(button).requireComponent<engine::Image>();
        EXPECT_EQ(static_cast<bool>(image.overrideSprite()), !c.unlocked) << button;
        EXPECT_EQ(game.object(button + "/Label").requireComponent<engine::Text>().text(),
                  c.unlocked ? std::to_string(level) : "");
        EXPECT_EQ(game.object(button + "/Star1").activeSelf(), c.star1) << button;
        EXPECT_EQ(game.object(button + "/Star2").activeSelf(), c.star2) << button;
        EXPECT_EQ(game.object(button + "/Star3").activeSelf(), c.star3) << button;
        EXPECT_EQ(game.errors(), 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Buttons, LevelButtonLook,
                         testing::Values(ButtonCase{true, 0, false, false, false},
                                         ButtonCase{true, 1, true, false, false},
                                         ButtonCase{true, 2, true, true, false},
                                         ButtonCase{true, 3, true, true, true},
                                         ButtonCase{false, 0, false, false, false},
                                         ButtonCase{false, 3, false, false, false}));

class LevelButtons : public testing::Test {
  protected:
    void start() {
        game->loadScene("Menu");
        game.frames(2);
        game.click("Canvas/Play");
        game.frames(1);
    }
    MenuGame game;
};

TEST_F(LevelButtons, ALockedButtonIgnoresPresses) {
    start();
    game.object(std::string(levels) + "2").requireComponent<engine::Button>().click();
    game.run(2);
    EXPECT_EQ(game->activeScene().name(), "Menu");
}

TEST_F(LevelButtons, BtnCtrlLoadsItsScene1point2SecondsAfterThePress) {
    start();
    game.click(std::string(levels) + "1");
    game.run(1.15f);
    EXPECT_EQ(game->activeScene().name(), "Menu");
    game.run(0.1f);
    EXPECT_EQ(game->activeScene().name(), "1") << "the button's own level";
    EXPECT_TRUE(game.logged("Delayedshowing"));
}

TEST_F(LevelButtons, BtnCtrlVeskShowsTheLoadingPanelAndLoadsAtOnce) {
    game.prepareSave(8, true, 1);
    start();
    game.click(std::string(levels) + "8");
    EXPECT_TRUE(game.object("Canvas/Loading").activeSelf());
    game.frames(1);  // the frame that shows the panel
    EXPECT_EQ(game->activeScene().name(), "Menu");
    game.frames(1);
    EXPECT_EQ(game->activeScene().name(), "8");
}

TEST_F(LevelButtons, LoadCurrentSceneReloadsTheCurrentSceneNotItsOwn) {
    start();
    auto& button = game.object(std::string(levels) + "1").requireComponent<BtnCtrl>();
    button.LoadCurrentScene();
    game.frames(1);
    EXPECT_EQ(game->activeScene().name(), "Menu");
    EXPECT_FALSE(game.object("Canvas/LevelSelect").activeSelf()) << "a fresh copy of the menu";
    game.run(2);
    EXPECT_EQ(game->activeScene().name(), "Menu") << "the reload ended the pending load";
    EXPECT_TRUE(game.logged("LOadingAdsOnRefresh"));
}

// A star count outside 0 to 3 (a hand-edited save) leaves the stars as the scene placed them.
TEST_F(LevelButtons, AStarCountOutsideZeroToThreeLeavesTheStarsAsPlaced) {
    for (const int stars : {4, -1}) {
        MenuGame game;
        game.prepareSave(1, true, stars);
        game->loadScene("Menu");
        const std::string button = std::string(levels) + "1";
        game.object(button + "/Star2").setActive(false);
        game.frames(1);
        game.click("Canvas/Play");
        game.frames(1);
        EXPECT_TRUE(game.object(button + "/Star1").activeSelf()) << stars;
        EXPECT_FALSE(game.object(button + "/Star2").activeSelf()) << stars;
        EXPECT_TRUE(game.object(button + "/Star3").activeSelf()) << stars;
    }
}

// Buttons named after no level, or after one the save has no record of, are refused when the
// scene starts and look locked; the others are not disturbed.
TEST_F(LevelButtons, AButtonThatNamesNoLevelOfTheSaveIsRefusedAndStaysLocked) {
    game->loadScene("Menu");
    auto& content = game.object(std::string(levels) + "30");
    content.setName("Secret");
    game.object(std::string(levels) + "29").setName("31");
    game.frames(1);
    game.click("Canvas/Play");
    game.frames(1);
    EXPECT_TRUE(game.logged("Level button 'Secret' refused: its name is not a level number"));
    EXPECT_TRUE(game.logged(
        "Level button '31' refused: the save has no level 31 (it has 31 level records)"));
    for (const char* name : {"Secret", "31"}) {
        auto& image = game.object(std::string(levels) + name).requireComponent<engine::Image>();
        EXPECT_TRUE(image.overrideSprite()) << name;
    }
    EXPECT_EQ(game.errors(), 0);
}

}  // namespace
