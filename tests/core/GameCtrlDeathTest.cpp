/*
 * Drives a loaded level through deaths, pauses and checkpoints and checks what the game controller
 * leaves in memory, in the save file and on the screen. The base fixture prepares settings and a
 * save, loads the scene and plants a marker object in it; reloading the scene destroys the marker,
 * which is how a restart is noticed. Time moves on through run and frames, so timed checks sit
 * just before and just after a delay. Two further fixtures build on the same started level, one
 * for pause requests and one for checkpoint triggers.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "core/CheckPointCtrl.h"
#include "core/TestLevel.h"
#include "objects/Parallax.h"
#include "platform/core/FileAccess.h"
#include "platform/input/Input.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CircleCollider.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsBody.h"
#include "platform/ui/Notices.h"
#include "platform/ui/UiElement.h"
#include "player/PlayerCtrl.h"

namespace {

/// A level started with the cat chosen and a file holding the placed record; restartDelay 0.5 s.
class GameCtrlDeath : public testing::Test {
  protected:
    // The hero choice and the save have to be in place before start(), because loading the level
    // reads them.
    GameCtrlDeath() {
        level.engine().settings().setString("SelectedPlayer", "Cat");
        level.writeSave(TestLevel::placedRecord());
        start();
    }
    // The marker is created after the load, so it belongs to the running scene and goes away with
    // it at the next one.
    void start() {
        level.load();
        marker = level.engine().createObject("Marker of this run of the scene");
        level.frames(1);
    }
    /// The scene has been loaded again since start().
    bool restarted() const { return !marker; }
    engine::Ref<engine::GameObject> cat() { return level.object("Cat"); }

    TestLevel level;
    // Turns null when its object is destroyed. Declared after the level, so it is released before
    // the engine it points into.
    engine::Ref<engine::GameObject> marker;
};

// Lives go 3, 2, 1: the first two deaths reload the scene, the third ends the game and writes a
// fresh count of lives.
TEST_F(GameCtrlDeath, ThreeDeathsGiveRestartRestartGameOver) {
    for (int death = 1; death <= 2; ++death) {
        level.ctrl().PlayerDied(cat());
        EXPECT_FALSE(cat()->activeSelf());
        EXPECT_EQ(level.readSave().lives, 3 - death);
        // 0.45 s is still inside the restart delay of 0.5 s; the further 0.1 s below makes 0.55 s
        // and passes it.
        level.run(0.45f);
        EXPECT_FALSE(restarted());
        level.run(0.1f);
        ASSERT_TRUE(restarted()) << "death " << death;
        // The old marker is null by now, so without a new one restarted() would stay true in the
        // next round.
        marker = level.engine().createObject("Marker");
        level.frames(1);
        EXPECT_EQ(level.progress().lives, 3 - death);
    }
    // Sets the key flags in memory alone, so the checks below can tell what the third death saves
    // from what the game over clears later.
    level.progress().keyFound = GameData::KeyFlags{true, true, true};
    level.engine().settings().setFloat("CPX", 4);
    level.ctrl().PlayerDied(cat());

    // Read before any time passes: the file already holds the values for a new game, 3 lives and
    // no score or coins, while the key flags are still the ones found.
    const GameData file = level.readSave();
    EXPECT_EQ(file.lives, 3);
    EXPECT_EQ(file.score, 0);
    EXPECT_EQ(file.coinCount, 0);
    EXPECT_EQ(file.keyFound, (GameData::KeyFlags{true, true, true}));
    // The same 0.55 s that brought a restart after the earlier deaths now brings the game over
    // panel and leaves the scene standing.
    level.run(0.55f);
    EXPECT_FALSE(restarted());
    EXPECT_TRUE(level.object("Canvas/GameOver").activeSelf());
    EXPECT_EQ(level.progress().keyFound, (GameData::KeyFlags{false, false, false}));
    EXPECT_FALSE(level.ctrl().timerOn);
    EXPECT_FALSE(level.engine().settings().hasKey("CPX"));
    // Clearing the flags in memory is not followed by another save, so the file keeps them as they
    // were at the moment of death.
    EXPECT_EQ(level.readSave().keyFound, (GameData::KeyFlags{true, true, true}));
}

TEST_F(GameCtrlDeath, ADeathWhoseSaveFailsStillRestartsTheLevelAndTellsThePlayer) {
    const auto before = engine::FileAccess::readAllBytes(level.savePath());
    // A folder where the temporary file must go makes every write fail, even for root.
    std::filesystem::create_directories(level.savePath().string() + ".tmp-" +
                                        std::to_string(::getpid()));
    // The life is taken in memory even though the write fails; the file must stay the same byte
    // for byte.
    level.ctrl().PlayerDied(cat());
    EXPECT_EQ(level.progress().lives, 2);
    EXPECT_EQ(engine::FileAccess::readAllBytes(level.savePath()), before);
    EXPECT_EQ(level.engine().system<engine::Notices>()->showing(),
              (std::vector<std::string>{"Progress could not be saved"}));
    // The restart does not depend on the save: it comes after the usual delay, and the failure
    // shows as a notice to the player, not as a logged error.
    level.run(0.6f);
    EXPECT_TRUE(restarted());
    EXPECT_EQ(level.errors(), 0);
}

// With the file left as it was, each restart read the three lives back: the game never ended.
TEST_F(GameCtrlDeath, WhileSavesFailDeathsStillCountAndGameOverComes) {
    // Blocks the writes before the first death, so the file says 3 lives throughout the test.
    std::filesystem::create_directories(level.savePath().string() + ".tmp-" +
                                        std::to_string(::getpid()));
    for (int death = 1; death <= 2; ++death) {
        level.ctrl().PlayerDied(cat());
        level.run(0.6f);
        ASSERT_TRUE(restarted()) << "death " << death;
        marker = level.engine().createObject("Marker");
        level.frames(1);
        // 2 after the first death and 1 after the second, although a fresh read of the file would
        // give 3 both times.
        EXPECT_EQ(level.progress().lives, 3 - death) << "kept in memory";
        EXPECT_TRUE(level.logged("Data kept in memory: the last save failed"));
    }
    level.ctrl().PlayerDied(cat());
    level.run(0.6f);
    EXPECT_FALSE(restarted());
    EXPECT_TRUE(level.object("Canvas/GameOver").activeSelf());
    EXPECT_EQ(level.engine().system<engine::Notices>()->showing().back(),
              "Progress could not be saved")
        << "the notice stays";
    EXPECT_EQ(level.readSave().lives, 3) << "the file is as it was";
}

// CheckLives is called directly with 0 lives: it counts down to -1, saves that and restarts. Game
// over belongs to the step from 1 to 0, as the test of three deaths shows.
TEST_F(GameCtrlDeath, LivesBelowZeroCountDownAndRestart) {
    level.progress().lives = 0;
    level.ctrl().CheckLives();
    EXPECT_EQ(level.readSave().lives, -1);
    level.run(0.55f);
    EXPECT_TRUE(restarted());
}

// The throw switches off the parts that would move the hero or the view, but the hero itself stays
// active so that it can be seen flying off.
TEST_F(GameCtrlDeath, TheDeathThrowStopsTheHeroAndTheWorldAroundIt) {
    level.ctrl().PlayerDiedAnimation(cat());
    EXPECT_FALSE(level.object("Far hills").requireComponent<Parallax>().enabled());
    EXPECT_FALSE(level.object("Camera").componentByClass("CameraCtrl")->enabled());
    EXPECT_FALSE(cat()->requireComponent<PlayerCtrl>().enabled());
    // The hero has more than one collider; one left on would let the thrown body still hit the
    // world.
    for (auto* collider : cat()->getComponents<engine::Collider>())
        EXPECT_FALSE(collider->enabled());
    for (auto* child : cat()->transform().children())
        EXPECT_FALSE(child->gameObject().activeSelf());
    EXPECT_FLOAT_EQ(cat()->transform().rotation(), 45);
    EXPECT_TRUE(cat()->activeSelf());

    level.frames(2);  // one physics step: the throw's force still acts on the stopped body
    const engine::Vec2 velocity = cat()->requireComponent<engine::PhysicsBody>().velocity();
    // The force (-150, 400) acting for one step of 0.02 s gives a velocity of (-3, 8), with
    // nothing left of an earlier movement.
    EXPECT_NEAR(velocity.x, -150 * 0.02f, 1e-3);
    EXPECT_NEAR(velocity.y, 400 * 0.02f, 1e-3);
}

// Two waits follow each other: 1.5 s for the throw, then 0.5 s for the restart. The checks fall at
// 1.45, 1.55, 1.95 and 2.05 s, on either side of both limits.
TEST_F(GameCtrlDeath, DeathByHealthLossRestartsAfterTheThrowAndTheRestartDelay) {
    level.ctrl().PlayerDiedAnimation(cat());
    level.run(1.45f);
    EXPECT_TRUE(cat()->activeSelf());
    // No life is taken while the throw lasts; the count changes when the hero disappears.
    EXPECT_EQ(level.progress().lives, 3);
    level.run(0.1f);
    EXPECT_FALSE(cat()->activeSelf());
    EXPECT_EQ(level.readSave().lives, 2);
    level.run(0.4f);
    EXPECT_FALSE(restarted());
    level.run(0.1f);
    EXPECT_TRUE(restarted());
}

TEST_F(GameCtrlDeath, DrowningStopsTheControlsAndCountsALife) {
    // Taken while the hero is active. The reference stays good afterwards because the hero is
    // switched off, not destroyed.
    auto& controls = cat()->requireComponent<PlayerCtrl>();
    level.ctrl().PlayerDrowned(cat());
    EXPECT_FALSE(controls.enabled());
    EXPECT_FALSE(cat()->activeSelf());
    EXPECT_EQ(level.readSave().lives, 2);
}

// The panel first slides in and the pause takes hold after that, so the test waits 1.15 s before
// it looks at stopped time.
TEST_F(GameCtrlDeath, PauseStopsTimersRoutinesAndPhysics) {
    auto& body = cat()->requireComponent<engine::PhysicsBody>();
    // Gives the hero a speed, so that a physics step that still ran would show as a change of x.
    body.setVelocity({1, 0});
    level.ctrl().ShowPausePanel();
    EXPECT_FALSE(level.object("Canvas/MobileUI").activeSelf());
    EXPECT_TRUE(level.object("Canvas/Pause").activeSelf());
    level.run(1.15f);
    ASSERT_TRUE(level.ctrl().isPaused);
    EXPECT_EQ(
        level.object("Canvas/Pause").requireComponent<engine::UiElement>().anchoredPosition().y, 0);

    // Both values are taken after the pause has taken hold; earlier ones would still be changing.
    const std::string timer = level.text("Canvas/Timer");
    const float x = cat()->transform().position().x;
    level.ctrl().PlayerDiedAnimation(cat());  // its routine waits 1.5 s of game time
    // Twice as long as the routine's wait, so the hero would be gone by now if game time were
    // running.
    level.run(3);
    EXPECT_EQ(level.text("Canvas/Timer"), timer);
    EXPECT_FLOAT_EQ(cat()->transform().position().x, x);
    EXPECT_TRUE(cat()->activeSelf());

    level.ctrl().HidePausePanel();
    EXPECT_TRUE(level.object("Canvas/MobileUI").activeSelf());
    EXPECT_FALSE(level.object("Canvas/Pause").activeSelf());
    // None of the 1.5 s was used up during the pause, so the whole wait has to pass after
    // resuming.
    level.run(1.6f);
    EXPECT_FALSE(cat()->activeSelf());
}

TEST_F(GameCtrlDeath, ResumingBeforeThePauseTookHoldCancelsIt) {
    level.ctrl().ShowPausePanel();
    level.run(0.5f);
    level.ctrl().HidePausePanel();
    level.run(1);
    EXPECT_FALSE(level.ctrl().isPaused);
    EXPECT_EQ(level.engine().time().timeScale, 1);
    // Leaves time for the panel to slide back to its hidden place at y = 600; the shown place is y
    // = 0.
    level.run(1);
    EXPECT_EQ(
        level.object("Canvas/Pause").requireComponent<engine::UiElement>().anchoredPosition().y,
        600);
}

// The time scale belongs to the engine and not to the scene, so a level left while paused has to
// put it back or the next scene would stand still.
TEST_F(GameCtrlDeath, LeavingAPausedLevelGivesTheNextSceneRunningTime) {
    level.ctrl().ShowPausePanel();
    level.run(1.2f);
    // Must hold first, or the final check would pass without any pause having happened.
    ASSERT_EQ(level.engine().time().timeScale, 0);
    // A scene with no objects: nothing in it could set the time scale back, so the leaving level
    // must have done it.
    level.engine().loadSceneData({{"objects", nlohmann::json::array()}}, "Elsewhere");
    level.frames(1);
    EXPECT_EQ(level.engine().time().timeScale, 1);
}

/// A way for the player to ask for the pause panel: a key or pad button pressed for a frame,
/// or the game losing the focus.
struct PauseAsk {
    // Becomes the last part of the test's name, so it may hold only letters and digits.
    const char* name;
    std::function<void(TestLevel&)> ask;
    bool closesToo;  // asking again closes the panel
};

class PauseAsks : public GameCtrlDeath, public testing::WithParamInterface<PauseAsk> {
  protected:
    // Makes one complete request: press or lose the focus, run a frame so the game sees it, then
    // undo it. Both buttons are released and the focus given back whichever way was used, so that
    // a second call counts as a new request.
    void ask() {
        GetParam().ask(level);
        level.frames(1);
        engine::Input& input = engine::Input::of(level.engine());
        input.setKey(engine::Key::P, false);
        input.setGamepadButton(engine::GamepadButton::Start, false);
        level.engine().setApplicationFocus(true);
    }
    bool panelShown() { return level.object("Canvas/Pause").activeSelf(); }
};

TEST_P(PauseAsks, OpenThePausePanelAndKeepTheCheckpoint) {
    // Stands for a checkpoint reached earlier. Pausing must leave it alone, unlike the back key,
    // which deletes it.
    level.engine().settings().setFloat("CPX", 4);
    ask();
    EXPECT_TRUE(panelShown());
    level.run(1.15f);
    EXPECT_TRUE(level.ctrl().isPaused);
    EXPECT_TRUE(level.engine().settings().hasKey("CPX"));
    // The second request arrives while paused. The key and the pad button close the panel and
    // resume; losing the focus again leaves both as they are.
    ask();
    EXPECT_EQ(panelShown(), !GetParam().closesToo);
    EXPECT_EQ(level.ctrl().isPaused, !GetParam().closesToo);
}

TEST_P(PauseAsks, DoNotOpenItOverTheGameOverPanel) {
    // Shown by hand, without a death, so the panel alone is what must hold the pause back.
    level.object("Canvas/GameOver").setActive(true);
    ask();
    EXPECT_FALSE(panelShown());
    EXPECT_EQ(level.errors(), 0);
}

// The last argument names the runs after the cases, as in
// Ways/PauseAsks.DoNotOpenItOverTheGameOverPanel/PKey.
INSTANTIATE_TEST_SUITE_P(
    Ways, PauseAsks,
    testing::Values(
        PauseAsk{"PKey",
                 [](TestLevel& l) { engine::Input::of(l.engine()).setKey(engine::Key::P, true); },
                 true},
        PauseAsk{
            "PadStart",
            [](TestLevel& l) {
                engine::Input::of(l.engine()).setGamepadButton(engine::GamepadButton::Start, true);
            },
            true},
        PauseAsk{"FocusLost", [](TestLevel& l) { l.engine().setApplicationFocus(false); }, false}),
    [](const auto& info) { return std::string(info.param.name); });

/// Checkpoint triggers placed in code; the hero enters with its box alone (each collider of
/// the hero makes an entry of its own).
class Checkpoints : public GameCtrlDeath {
  protected:
    // The base constructor has already started the level, so the cat exists here.
    Checkpoints() { cat()->requireComponent<engine::CircleCollider>().setEnabled(false); }
    void addCheckpoint(const std::string& name, float x) {
        auto& checkpoint = level.engine().createObject(name);
        checkpoint.transform().setPosition({x, 0, 0});
        checkpoint.addComponent<CheckPointCtrl>();
        auto& area = checkpoint.addComponent<engine::BoxCollider>();
        // As a trigger the area reports the hero without blocking its way.
        area.setTrigger(true);
        // Reaches 1 unit to each side of x: a checkpoint at 20 covers 19 to 21, which is why 19.5
        // counts as inside.
        area.setSize({2, 2});
    }
    // Sets the hero down at the place without passing what lies between. Three frames of 1/60 s
    // make 0.05 s, enough for physics steps of 0.02 s to notice an entry or an exit.
    void walkTo(float x, float y = 0) {
        cat()->transform().setPosition({x, y, 0});
        level.frames(3);
    }
    float stored(const char* key) { return level.engine().settings().getFloat(key); }
};

// What gets stored is the hero's own position on entry, such as (10.5, 0.25), and not the
// checkpoint's centre at (10, 0).
TEST_F(Checkpoints, TheLastEntryIsStoredAndOutlivesTheLevel) {
    addCheckpoint("First", 10);
    addCheckpoint("Second", 20);
    walkTo(10.5f, 0.25f);
    EXPECT_TRUE(level.logged("Checkpoint Reached"));
    EXPECT_FLOAT_EQ(stored("CPX"), 10.5f);
    EXPECT_FLOAT_EQ(stored("CPY"), 0.25f);

    walkTo(20);
    EXPECT_FLOAT_EQ(stored("CPX"), 20);
    // Leaves the second area, so that coming back to 19.5 is a new entry, the third one logged.
    walkTo(0);
    walkTo(19.5f);
    EXPECT_FLOAT_EQ(stored("CPX"), 19.5f);
    EXPECT_EQ(level.times("Checkpoint Reached"), 3);

    // The position is kept in the settings and not in the scene, so the restart does not lose it.
    level.test().restart();
    EXPECT_FLOAT_EQ(level.engine().settings().getFloat("CPX"), 19.5f);
}

// A settings file edited by hand put the hero at (inf, -inf) on every restart.
TEST_F(Checkpoints, OneOutsideTheWorldIsDroppedAndTheLevelStartsAtItsStart) {
    const engine::Vec3 start = cat()->transform().position();
    // Both values are finite, and x = 3 is acceptable in itself: one coordinate out of range is
    // enough to drop the pair.
    for (const float far : {1e30f, -2e6f}) {
        level.engine().settings().setFloat("CPX", 3);
        level.engine().settings().setFloat("CPY", far);
        level.load();
        level.frames(1);
        EXPECT_EQ(cat()->transform().position().x, start.x) << far;
        EXPECT_FALSE(level.engine().settings().hasKey("CPX"));
        EXPECT_FALSE(level.engine().settings().hasKey("CPY"));
        // The message contains the value, so each round looks for a text of its own and finds it
        // once.
        EXPECT_EQ(level.times("Stored checkpoint (3.000000, " + std::to_string(far) +
                              ") lies outside the world: dropped, the level starts at its start"),
                  1);
    }
    // The opposite case: the same x with y = 0.5 is accepted, so the limit does not reject
    // ordinary places.
    level.engine().settings().setFloat("CPX", 3);
    level.engine().settings().setFloat("CPY", 0.5f);
    level.load();
    EXPECT_FLOAT_EQ(cat()->transform().position().x, 3) << "a checkpoint inside it is kept";
}

TEST_F(Checkpoints, OnlyTheHeroReachesThem) {
    addCheckpoint("First", 10);
    // The checkpoint knows the hero by its tag, so the same cat without it passes through
    // unnoticed.
    cat()->setTag("Untagged");
    walkTo(10);
    EXPECT_FALSE(level.engine().settings().hasKey("CPX"));
}

// The checkpoint, the timer and the controls go at once, while the panel waits 2.5 s: still hidden
// at 2.45 s, shown at 2.55 s.
TEST_F(Checkpoints, LevelCompleteForgetsTheCheckpointAndShowsThePanelLater) {
    addCheckpoint("First", 10);
    walkTo(10);
    level.ctrl().LevelComplete();
    EXPECT_FALSE(level.engine().settings().hasKey("CPX"));
    EXPECT_FALSE(level.engine().settings().hasKey("CPY"));
    EXPECT_FALSE(level.ctrl().timerOn);
    EXPECT_FALSE(level.object("Canvas/MobileUI").activeSelf());
    level.run(2.45f);
    EXPECT_FALSE(level.object("Canvas/LevelComplete").activeSelf());
    level.run(0.1f);
    EXPECT_TRUE(level.object("Canvas/LevelComplete").activeSelf());
}

TEST_F(Checkpoints, TheBackKeyForgetsTheCheckpoint) {
    addCheckpoint("First", 10);
    walkTo(10);
    engine::Input::of(level.engine()).setKey(engine::Key::Escape, true);
    level.frames(1);
    EXPECT_FALSE(level.engine().settings().hasKey("CPX"));
    EXPECT_FALSE(level.engine().settings().hasKey("CPY"));
    EXPECT_TRUE(level.logged("Checkpoint Coordinated Deleted"));
    // The key is still held down in this frame; the count stays at 1 because holding it is not a
    // second press.
    level.frames(1);
    EXPECT_EQ(level.times("Checkpoint Coordinated Deleted"), 1);
}

}  // namespace
