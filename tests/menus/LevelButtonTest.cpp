#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/DataCtrl.h"
#include "menus/BtnCtrl.h"
#include "menus/MenuGame.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiElement.h"

namespace {

constexpr const char* list = "Canvas/LevelSelect/LevelScroll/Content";
// Ends in a slash so that a level number can follow directly. It is a plain char pointer, so
// adding a literal to it needs a std::string on one side.
constexpr const char* levels = "Canvas/LevelSelect/LevelScroll/Content/";

// The first two fields go into the save; the last three say which star objects must then be
// active.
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
                  std::to_string(level))
            << "locked or not, a button shows its level's number";
        EXPECT_EQ(game.object(button + "/Star1").activeSelf(), c.star1) << button;
        EXPECT_EQ(game.object(button + "/Star2").activeSelf(), c.star2) << button;
        EXPECT_EQ(game.object(button + "/Star3").activeSelf(), c.star3) << button;
        EXPECT_EQ(game.errors(), 0);
    }
}

// The last case is a locked level with three saved stars: the lock wins and no star shows.
INSTANTIATE_TEST_SUITE_P(Buttons, LevelButtonLook,
                         testing::Values(ButtonCase{true, 0, false, false, false},
                                         ButtonCase{true, 1, true, false, false},
                                         ButtonCase{true, 2, true, true, false},
                                         ButtonCase{true, 3, true, true, true},
                                         ButtonCase{false, 0, false, false, false},
                                         ButtonCase{false, 3, false, false, false}));

class LevelButtons : public testing::Test {
  protected:
    // Any prepareSave call has to come before this, since the menu is loaded here and the buttons
    // take their look when the list opens.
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
    // Two seconds is longer than the 1.2 s load delay, so a load that was merely late would show
    // up too.
    game.run(2);
    EXPECT_EQ(game->activeScene().name(), "Menu");
}

TEST_F(LevelButtons, BtnCtrlLoadsItsScene1point2SecondsAfterThePress) {
    start();
    game.click(std::string(levels) + "1");
    // The two runs bracket the delay: at 1.15 s the menu is still active, and at 1.25 s level 1
    // is.
    game.run(1.15f);
    EXPECT_EQ(game->activeScene().name(), "Menu");
    game.run(0.1f);
    EXPECT_EQ(game->activeScene().name(), "1") << "the button's own level";
    EXPECT_TRUE(game.logged("Delayedshowing"));
}

TEST_F(LevelButtons, BtnCtrlVeskShowsTheLoadingPanelAndLoadsAtOnce) {
    // Unlocked first, because a locked button ignores presses.
    game.prepareSave(8, true, 1);
    start();
    game.click(std::string(levels) + "8");
    EXPECT_TRUE(game.object("Canvas/Loading").activeSelf());
    game.frames(1);  // the frame that shows the panel
    EXPECT_EQ(game->activeScene().name(), "Menu");
    game.frames(1);
    EXPECT_EQ(game->activeScene().name(), "8");
}

// The frost peaks' buttons start their own levels once they are open.
TEST(FrostPeaksButtons, StartTheirLevels) {
    for (const int level : {10, 11, 12}) {
        MenuGame game;
        game.prepareSave(level, true, 0);
        game->loadScene("Menu");
        game.frames(2);
        game.click("Canvas/Play");
        game.frames(1);
        game.click(std::string(levels) + std::to_string(level));
        game.frames(2);
        EXPECT_EQ(game->activeScene().name(), std::to_string(level));
        EXPECT_NE(game->activeScene().findPath("Level"), nullptr) << level << " is a level";
        EXPECT_EQ(game.errors(), 0);
    }
}

TEST_F(LevelButtons, LoadCurrentSceneReloadsTheCurrentSceneNotItsOwn) {
    start();
    auto& button = game.object(std::string(levels) + "1").requireComponent<BtnCtrl>();
    // The scene is called "Menu" before and after the reload, so the name alone proves nothing;
    // the closed level list is what shows that a new copy was loaded.
    button.LoadCurrentScene();
    game.frames(1);
    EXPECT_EQ(game->activeScene().name(), "Menu");
    EXPECT_FALSE(game.object("Canvas/LevelSelect").activeSelf()) << "a fresh copy of the menu";
    // Runs past the 1.2 s delay, after which a load still pending would have replaced the menu
    // with level 1.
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
        game.frames(1);
        game.click("Canvas/Play");  // makes the buttons, which take their look in the next frame
        const std::string button = std::string(levels) + "1";
        game.object(button + "/Star2").setActive(false);
        game.frames(1);
        EXPECT_TRUE(game.object(button + "/Star1").activeSelf()) << stars;
        EXPECT_FALSE(game.object(button + "/Star2").activeSelf()) << stars;
        EXPECT_TRUE(game.object(button + "/Star3").activeSelf()) << stars;
    }
}

// The list holds the levels of the save that have a scene, in order, and nothing that would be
// refused: a save of 12 records (levels 1 to 11) shows eleven buttons, the seed's 31 every level
// up to 14, the last with a scene.
TEST_F(LevelButtons, TheListShowsEveryLevelOfTheSaveWithASceneAndNoOther) {
    struct Case {
        int records;
        std::vector<std::string> buttons;
        bool scrollHint;
    };
    const std::vector<std::string> eleven = {"1", "2", "3", "4",  "5", "6",
                                             "7", "8", "9", "10", "11"};
    std::vector<std::string> fourteen = eleven;
    fourteen.insert(fourteen.end(), {"12", "13", "14", "Coming"});  // no scene for 15 on
    for (const Case& c : {Case{12, eleven, false}, Case{31, fourteen, false},
                          Case{4, {"1", "2", "3"}, false}, Case{1, {}, false}}) {
        SCOPED_TRACE(c.records);
        MenuGame menu;
        GameData record = MenuGame::seed();
        record.levelData->resize(static_cast<size_t>(c.records));
        menu.save(record);
        menu->loadScene("Menu");
        menu.frames(1);
        menu.click("Canvas/Play");
        menu.frames(1);
        std::vector<std::string> names;
        for (const auto* child : menu.object(list).transform().children())
            names.push_back(child->gameObject().name());
        EXPECT_EQ(names, c.buttons);
        EXPECT_EQ(menu.object("Canvas/LevelSelect/Hint").activeSelf(), c.scrollHint);
        EXPECT_EQ(menu.errors(), 0);
        EXPECT_FALSE(menu.logged("refused"));
    }
}

TEST_F(LevelButtons, ALockedButtonAfterTheLastLevelSaysTheNextIsStillToCome) {
    MenuGame menu;
    menu.save(MenuGame::seed());
    menu->loadScene("Menu");
    menu.frames(1);
    menu.click("Canvas/Play");
    menu.frames(1);
    const engine::GameObject& coming = menu.object(std::string(list) + "/Coming");
    EXPECT_FALSE(coming.getComponent<engine::Button>()->interactable());
    EXPECT_EQ(coming.transform().children()[0]->gameObject().getComponent<engine::Text>()->text(),
              "15: soon");
    menu.click(std::string(list) + "/Coming");
    menu.frames(2);
    EXPECT_EQ(menu->activeScene().name(), "Menu");
    EXPECT_EQ(menu.errors(), 0);
}

// The buttons are laid out in rows of six, and the list is as tall as its rows.
TEST_F(LevelButtons, TheButtonsStandInRowsOfSix) {
    start();
    auto place = [&](const std::string& name) {
        return game.object(levels + name).requireComponent<engine::UiElement>().anchoredPosition();
    };
    EXPECT_EQ(place("1"), (engine::Vec2{95, -85}));
    EXPECT_EQ(place("6"), (engine::Vec2{845, -85}));
    EXPECT_EQ(place("7"), (engine::Vec2{95, -235}));
    EXPECT_EQ(place("13"), (engine::Vec2{95, -385}));
    EXPECT_EQ(game.object(list).requireComponent<engine::UiElement>().size().y, 470);
}

// A button named after no level, or after one the save has no record of, is refused when it
// first shows and looks locked; the others are not disturbed.
TEST_F(LevelButtons, AButtonThatNamesNoLevelOfTheSaveIsRefusedAndStaysLocked) {
    game->loadScene("Menu");
    game.frames(1);
    game.click("Canvas/Play");  // makes the buttons, which take their look in the next frame
    game.object(std::string(levels) + "14").setName("Secret");
    game.object(std::string(levels) + "13").setName("31");
    game.frames(1);
    EXPECT_TRUE(game.logged("Level button 'Secret' refused: its name is not a level number"));
    EXPECT_TRUE(game.logged(
        "Level button '31' refused: the save has no level 31 (it has 31 level records)"));
    for (const char* name : {"Secret", "31"}) {
        auto& image = game.object(std::string(levels) + name).requireComponent<engine::Image>();
        EXPECT_TRUE(image.overrideSprite()) << name;
    }
    EXPECT_FALSE(
        game.object(std::string(levels) + "1").requireComponent<engine::Image>().overrideSprite());
    EXPECT_EQ(game.errors(), 0);
}

}  // namespace
