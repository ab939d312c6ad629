/*
 * Opens a level's panels by key, click or direct call and checks what each way out leaves behind:
 * the active scene, the focused button, the stored checkpoint, the save file and the hearts. The
 * waits in frames are part of the tests, since a panel has to slide in before it takes the focus
 * and presses. GameCtrl::instance is used only after a level has been loaded and run for some
 * frames. The checkpoint lives in the game's settings, so it outlasts a change of scene unless
 * something erases it.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/GameCtrl.h"
#include "menus/MenuGame.h"
#include "platform/input/Input.h"
#include "platform/physics/PhysicsBody.h"
#include "platform/ui/FocusGroup.h"
#include "platform/ui/FocusNavigator.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace {

/// The shipped level frame's panels: their ways out, the focus on them, the pause under other
/// panels and the hearts at game over.
class LevelPanels : public testing::Test {
  protected:
    /// Level 1, entered from `hub` (the menu or the world map), with its pause panel open.
    void pauseLevelOneFrom(const std::string& hub) {
        // The hub has to be loaded before the level, because the level's way back, and the label
        // on that button, follow from the scene it was entered from.
        game->loadScene(hub);
        game.frames(2);
        game->loadScene("1");
        game.frames(30);
        game.tap(engine::Key::P);
        game.frames(70);
    }
    std::string label(const std::string& button) {
        return game.object(button + "/Label").requireComponent<engine::Text>().text();
    }
    // Gives "(none)" when nothing has the focus, so a failed check prints a word instead of
    // following a null pointer.
    std::string focused() {
        auto* button = game->system<engine::FocusNavigator>()->focused();
        return button ? button->gameObject().name() : "(none)";
    }
    // CPX alone stands for the checkpoint here; its presence counts, not its value.
    bool checkpointKept() { return game->settings().hasKey("CPX"); }

    MenuGame game;
};

TEST_F(LevelPanels, LevelSelectionLeadsToTheMenusLevelSelectionForgettingTheCheckpointAndSaving) {
    pauseLevelOneFrom("Menu");
    EXPECT_EQ(focused(), "Resume") << "the panel's first button, once it has slid in";
    EXPECT_EQ(label("Canvas/PausePanel/LevelSelection"), "Level selection");
    // Stored by hand, so that there is a checkpoint to forget.
    game->settings().setFloat("CPX", 12);
    const auto save = game->application().persistentDataPath() / "game.dat";
    // Removed while the level is paused, so a file found later can only have been written on the
    // way out.
    std::filesystem::remove(save);
    game.click("Canvas/PausePanel/LevelSelection");
    game.frames(2);
    EXPECT_EQ(game->activeScene().name(), "Menu");
    EXPECT_TRUE(game.object("Canvas/LevelSelect").activeSelf());
    EXPECT_NO_THROW(game.object("Canvas/LevelSelect/LevelScroll/Content/1"))
        << "the list holds the level buttons";
    EXPECT_FALSE(checkpointKept());
    EXPECT_TRUE(std::filesystem::exists(save)) << "saved as the level unloaded";
    // The pause must not follow the player into the menu, where a changed time scale would slow or
    // stop everything timed by it.
    EXPECT_EQ(game->time().timeScale, 1);
    EXPECT_EQ(game.errors(), 0);
}

TEST_F(LevelPanels, ALevelStartedFromTheMapLeadsBackToTheMap) {
    pauseLevelOneFrom("WorldMap");
    EXPECT_EQ(label("Canvas/PausePanel/LevelSelection"), "World map");
    game.click("Canvas/PausePanel/LevelSelection");
    game.frames(2);
    EXPECT_EQ(game->activeScene().name(), "WorldMap");
    game->loadScene("1");  // the map's level again, then its way to the menu
    game.frames(30);
    // Called directly, so the test need not lose its lives first.
    GameCtrl::instance->GameOver();
    game.frames(70);
    EXPECT_EQ(label("Canvas/GameOverPanel/LevelSelection"), "World map");
    game.click("Canvas/GameOverPanel/Menu");
    game.frames(2);
    EXPECT_EQ(game->activeScene().name(), "Menu");
    // The Menu button opens the menu plain, whereas Level selection opens it with its list
    // showing.
    EXPECT_FALSE(game.object("Canvas/LevelSelect").activeSelf()) << "the menu as it opens";
}

TEST_F(LevelPanels, TheResultsOfferNextLevelFirstAndLeftKeepsToItsRow) {
    game->loadScene("1");
    game.frames(30);
    // Called directly in place of reaching the goal. After 30 frames the panel is up but Next
    // cannot be pressed yet, so the focus falls on PlayAgain.
    GameCtrl::instance->delayLevelcomplete();
    game.frames(30);
    EXPECT_EQ(focused(), "PlayAgain") << "Next level waits for the stars";
    // Enabled by hand instead of waiting for the stars; one frame is then enough for the focus to
    // move over.
    game.object("Canvas/LevelCompletePanel/Next")
        .requireComponent<engine::Button>()
        .setInteractable(true);
    game.frames(1);
    EXPECT_EQ(focused(), "Next") << "taken as soon as it is offered";
    game.tap(engine::Key::Left);
    EXPECT_EQ(focused(), "PlayAgain") << "not the Menu button below, nearer in a straight line";
    game.tap(engine::Key::Down);
    EXPECT_EQ(focused(), "LevelSelection");
    game.tap(engine::Key::Right);
    EXPECT_EQ(focused(), "Menu");
}

/// The key that presses a panel's button is the panel's: Space on Resume is no jump, and Escape
/// as the pause panel's back keeps the checkpoint.
TEST_F(LevelPanels, TheKeyThatPressesAPanelsButtonReachesNothingBelowIt) {
    pauseLevelOneFrom("Menu");
    game->settings().setFloat("CPX", 12);
    game.tap(engine::Key::Space);
    EXPECT_FALSE(game.object("Canvas/PausePanel").activeSelf()) << "resumed";
    game.frames(5);
    // In five frames a jump that slipped through would show as upward speed. The 0.1 leaves room
    // for the small movements of a body at rest.
    EXPECT_LE(game.object("Cat").requireComponent<engine::PhysicsBody>().velocity().y, 0.1f)
        << "no jump";
    game.tap(engine::Key::P);
    game.frames(70);
    game.tap(engine::Key::Escape);
    EXPECT_FALSE(game.object("Canvas/PausePanel").activeSelf()) << "resumed by its back";
    // Leaving by Level selection erases the checkpoint, so finding it here shows that Escape
    // resumed the level and did not leave it.
    EXPECT_TRUE(checkpointKept());
}

TEST_F(LevelPanels, APausePressedUnderTheLessonsEndOpensNothing) {
    game->loadScene("FlyingLessons");
    game.frames(30);
    // Brings up the closing panel without flying the lesson.
    game.object("LessonEnd").requireComponent<engine::FocusGroup>().Show();
    game.frames(2);
    game.tap(engine::Key::P);
    EXPECT_FALSE(game.object("Canvas/PausePanel").activeSelf()) << "by its key";
    game.click("Canvas/PauseButton");
    // As long as the other tests give a pause panel to open, so its absence is not mere lateness.
    game.frames(70);
    EXPECT_FALSE(game.object("Canvas/PausePanel").activeSelf()) << "by the HUD's button";
    EXPECT_EQ(focused(), "GoOn");
}

TEST_F(LevelPanels, TheHudShowsTheLivesLeftWhenALifeIsLostAndNoneAtGameOver) {
    game->loadScene("1");
    game.frames(30);
    // Writes F for a heart with the full sprite and - for any other, from Heart1 to Heart3. Hearts
    // empty from the first, so two lives read "-FF". Everything is looked up on each call, so it
    // also works once the level has restarted.
    auto hearts = [&] {
        std::string shown;
        for (const char* heart : {"Heart1", "Heart2", "Heart3"})
            shown += game.object(std::string("Canvas/LifePanel/") + heart)
                                 .requireComponent<engine::Image>()
                                 .sprite() == GameCtrl::instance->ui.fullHeart
                         ? 'F'
                         : '-';
        return shown;
    };
    EXPECT_EQ(hearts(), "FFF");
    GameCtrl::instance->CheckLives();
    EXPECT_EQ(hearts(), "-FF") << "as the level waits to restart";
    // Half a second past the delay, so the hearts read next are those of the restarted level.
    game.run(GameCtrl::instance->restartDelay + 0.5f);
    EXPECT_EQ(hearts(), "-FF") << "restarted";
    // Leaves one life in the running game's data, so the next CheckLives takes the last and leads
    // to game over instead of a restart.
    GameCtrl::instance->data->lives = 1;
    GameCtrl::instance->CheckLives();
    EXPECT_EQ(hearts(), "---") << "the last life lost";
    game.run(GameCtrl::instance->restartDelay + 1);
    EXPECT_TRUE(game.object("Canvas/GameOverPanel").activeSelf());
    EXPECT_EQ(hearts(), "---") << "as the game-over panel shows";
}

/// A checkpoint holds only in the level that stored it (the game may close in one level and start
/// another); one stored before checkpoints named their level still holds.
TEST_F(LevelPanels, AStoredCheckpointHoldsOnlyInItsOwnLevel) {
    struct Case {
        const char* storedIn;
        bool heroThere;
    };
    for (const Case c : {Case{"1", true}, Case{"7", false}, Case{"", true}}) {
        SCOPED_TRACE(c.storedIn);
        // A new game for each case, so that no checkpoint carries over from the one before.
        MenuGame fresh;
        fresh->settings().setFloat("CPX", 12);
        fresh->settings().setFloat("CPY", 2);
        // An empty name writes no CPScene at all, which is how a checkpoint without a level looks.
        if (*c.storedIn) fresh->settings().setString("CPScene", c.storedIn);
        fresh->loadScene("1");
        fresh.frames(1);
        const float x = fresh.object("Cat").transform().position().x;
        // An exact comparison is enough: 12 has an exact float value, and after one frame the hero
        // still stands where it was placed.
        EXPECT_EQ(x == 12, c.heroThere) << "the hero stands at " << x;
        // A checkpoint of another level is erased, not just passed over: with "7" stored, CPX is
        // gone once level 1 has started.
        EXPECT_EQ(fresh->settings().hasKey("CPX"), c.heroThere);
        EXPECT_EQ(fresh.errors(), 0);
    }
}

}  // namespace
