#include <gtest/gtest.h>

#include "menus/MenuGame.h"
#include "platform/input/Input.h"
#include "platform/ui/FocusGroup.h"
#include "platform/ui/FocusNavigator.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/UiElement.h"
#include "platform/ui/UiSystem.h"

namespace {

/// The keyboard on the shipped menu.
class FocusNavigation : public testing::Test {
  protected:
    FocusNavigation() {
        game->loadScene("Menu");
        game.frames(20);  // the menu settles: a panel takes presses after 0.3 s
    }
    std::string focused() {
        return game.focus().focused() ? game.focus().focused()->gameObject().name() : "(none)";
    }
    MenuGame game;
};

TEST_F(FocusNavigation, TheMenuShowsItsFocusAtOnceArrowsMoveItAndReturnPresses) {
    EXPECT_TRUE(game.focus().visible()) << "shown as the menu opens";
    EXPECT_EQ(focused(), "Play");
    game.tap(engine::Key::Down);
    EXPECT_EQ(focused(), "WorldMap");
    game.tap(engine::Key::Tab);
    EXPECT_EQ(focused(), "Challenges");
    game.tap(engine::Key::Up);
    game.tap(engine::Key::Up);
    EXPECT_EQ(focused(), "Play");
    game.tap(engine::Key::Return);
    EXPECT_TRUE(game.object("Canvas/LevelSelect").activeSelf());
    EXPECT_EQ(focused(), "1") << "the panel on top takes the focus";
    EXPECT_TRUE(game.focus().visible());
}

/// A panel that has just come up takes no press for 0.3 s (a jump or a key still meant for the
/// scene below); Space presses as Return does.
TEST_F(FocusNavigation, APanelJustOpenedTakesNoPressThenSpacePresses) {
    game.click("Canvas/Play");
    game.frames(2);
    game.tap(engine::Key::Escape);
    ASSERT_FALSE(game.object("Canvas/LevelSelect").activeSelf());
    game.tap(engine::Key::Space);
    EXPECT_FALSE(game.object("Canvas/LevelSelect").activeSelf()) << "the menu came back just now";
    game.frames(18);
    game.tap(engine::Key::Space);
    EXPECT_TRUE(game.object("Canvas/LevelSelect").activeSelf());
}

/// After a pointer press the next panel keeps its focus hidden: the first key only shows it.
TEST_F(FocusNavigation, AfterThePointerAPanelShowsItsFocusOnlyAtTheFirstKey) {
    auto& input = engine::Input::of(*game);
    input.setPointerButton(true);
    game.frames(1);
    input.setPointerButton(false);
    game.click("Canvas/Play");
    game.frames(2);
    EXPECT_FALSE(game.focus().visible());
    game.tap(engine::Key::Down);
    EXPECT_TRUE(game.focus().visible());
    EXPECT_EQ(focused(), "1") << "the first key only shows it";
}

TEST_F(FocusNavigation, EscapePressesTheBackButtonAndAPointerHidesTheFocus) {
    game.click("Canvas/Play");
    game.frames(1);
    game.tap(engine::Key::Right);
    ASSERT_EQ(game.focus().group()->gameObject().name(), "LevelSelect");
    game.tap(engine::Key::Escape);
    EXPECT_FALSE(game.object("Canvas/LevelSelect").activeSelf());
    EXPECT_EQ(focused(), "Play");
    engine::Input::of(*game).setPointerButton(true);
    game.frames(1);
    EXPECT_FALSE(game.focus().visible());
}

TEST_F(FocusNavigation, AFocusedButtonBelowTheScrollViewIsScrolledIntoSight) {
    game.click("Canvas/Play");
    // A view lower than two rows, so that the third row of levels lies below it.
    game.object("Canvas/LevelSelect/LevelScroll")
        .requireComponent<engine::UiElement>()
        .setSize({920, 250});
    game.frames(1);
    // The panel takes the focus as it opens, on level 1; two rows down is level 13.
    for (int row = 0; row < 2; ++row) game.tap(engine::Key::Down);
    EXPECT_EQ(focused(), "13");
    auto& ui = *game->system<engine::UiSystem>();
    const engine::Rect view = ui.screenRect(game.object("Canvas/LevelSelect/LevelScroll"));
    const engine::Rect button = ui.screenRect(game.focus().focused()->gameObject());
    EXPECT_GE(button.y, view.y);
    EXPECT_LE(button.top(), view.top() + 0.5f);
}

}  // namespace
