/*
 * Runs the real Sandbox level without a window and checks what a player would see. The fixture
 * loads the level once per test; the tests then alternate between an action (a button's click(), a
 * scripted input track, a setting, a direct call on a component) and run(), which lets game time
 * pass. State is read back through scene paths, tags and GameCtrl::instance. Several checks end by
 * counting logged errors, so an exception the engine caught and logged still fails them. Track
 * lines start with a frame number, so the times passed to run() must be chosen to match them.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "core/CheckPointCtrl.h"
#include "core/GameCtrl.h"
#include "objects/Shake.h"
#include "platform/core/Engine.h"
#include "platform/core/StoredSettings.h"
#include "platform/input/Input.h"
#include "platform/render/Animator.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/ScriptedPointer.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiSystem.h"
#include "player/PlayerCtrl.h"
#include "support/ShippedGame.h"

namespace {

/// The shipped Sandbox level, with the game's own assets, run headless.
class Sandbox : public testing::Test {
  protected:
    Sandbox() { game->loadScene("Sandbox"); }
    void run(float seconds) { game.run(seconds); }
    // The path must exist, because the result of findPath is dereferenced at once. Where absence
    // is the expected outcome, call findPath directly, as the LavaRock check does.
    engine::GameObject& object(const char* path) { return *game->activeScene().findPath(path); }
    void click(const char* path) { object(path).requireComponent<engine::Button>().click(); }
    std::string timer() {
        return object("Canvas/TimerPanel/Timer").requireComponent<engine::Text>().text();
    }
    int errors() {
        int n = 0;
        // rfind with position 0 can match only at the start of the line, so this counts lines that
        // begin with the prefix; the bool adds 0 or 1.
        for (const auto& line : game->log().lines()) n += line.rfind("Error in ", 0) == 0;
        return n;
    }

    /// Plays an input track through the UI as a mouse would.
    void play(const char* track) {
        // Call this once per test, since each call hands the game another ScriptedPointer. The
        // pointer is added before the script starts, so that the first events find it in place.
        auto& input = engine::Input::of(*game);
        game->addSystem(
            std::make_unique<engine::ScriptedPointer>(input, *game->system<engine::UiSystem>()));
        input.playScript(engine::InputScript::parse(track, "test"));
    }
    // Looked up by tag on each call, so it stays right after a reload and after a change of hero.
    // Don't keep the reference across loadScene.
    engine::GameObject& hero() { return *game->findWithTag("Player"); }
    PlayerCtrl& heroCtrl() { return hero().requireComponent<PlayerCtrl>(); }

    ShippedGame game;
};

TEST_F(Sandbox, IsInTheBuildListAndStartsCleanly) {
    EXPECT_THAT(game->buildList(), testing::Contains("Sandbox"));
    run(1);
    EXPECT_EQ(errors(), 0);
    EXPECT_FALSE(object("Canvas/GameOverPanel").activeSelf());
    EXPECT_FALSE(object("Canvas/BossHealth").activeSelf());
}

TEST_F(Sandbox, ThePauseButtonStopsTheTimerAndResumeRestartsIt) {
    run(1.5f);
    EXPECT_EQ(timer(), "Timer: 88");
    click("Canvas/PauseButton");
    // 1.2 s outlasts the panel's slide of about 1.1 s, after which the pause takes hold.
    run(1.2f);
    ASSERT_TRUE(GameCtrl::instance->isPaused);
    const std::string frozen = timer();
    run(3);
    EXPECT_EQ(timer(), frozen);

    click("Canvas/PausePanel/Resume");
    run(2);
    EXPECT_NE(timer(), frozen);
    EXPECT_FALSE(object("Canvas/PausePanel").activeSelf());
    EXPECT_TRUE(object("Canvas/MobileUI").activeSelf());
    EXPECT_EQ(errors(), 0);
}

TEST_F(Sandbox, TheSoundAndMusicButtonsFlipTheSwitchesAndShowThem) {
    run(0.1f);
    auto icon = [&](const char* button) {
        // click() acts on the component itself, so the pause panel need not be opened for this
        // test.
        return object(button)
            .transform()
            .findChild("Icon")
            ->gameObject()
            .requireComponent<engine::Image>()
            .sprite()
            .name();
    };
    EXPECT_EQ(icon("Canvas/PausePanel/BtnSound"), "hud:sound_on");
    EXPECT_EQ(icon("Canvas/PausePanel/BtnMusic"), "hud:music_on");
    click("Canvas/PausePanel/BtnSound");
    click("Canvas/PausePanel/BtnMusic");
    EXPECT_FALSE(GameCtrl::instance->data->playSound);
    EXPECT_FALSE(GameCtrl::instance->data->playMusic);
    EXPECT_EQ(icon("Canvas/PausePanel/BtnSound"), "hud:sound_off");
    EXPECT_EQ(icon("Canvas/PausePanel/BtnMusic"), "hud:music_off");
}

TEST_F(Sandbox, AScriptedClickOnThePauseButtonPausesAsAMouseClickWould) {
    // Frame 30 is 0.5 s at 60 frames a second, so the pause falls near 1.6 s: after the first
    // check at 1.0 s and before the second at 2.5 s.
    play("30 click 1232 47\n");
    run(1.0f);
    EXPECT_FALSE(GameCtrl::instance->isPaused);  // the panel slides in; the pause follows 1.1 s on
    run(1.5f);
    EXPECT_TRUE(GameCtrl::instance->isPaused);
    EXPECT_TRUE(object("Canvas/PausePanel").activeSelf());
}

// The on-screen controls, at the middle of each button on the 1280 × 720 view, shown to the
// mouse by the player's setting (on the desktop they wait for a touch of the screen).
TEST_F(Sandbox, TheHeldMoveButtonRunsTheHeroUntilLetGoAndTheOthersFireAndJump) {
    game->settings().setString("TouchButtons", "always");
    play(
        "10 hold 184 648\n"  // right
        "40 lift\n"
        "50 click 1096 648\n"    // fire
        "70 click 1208 648\n");  // jump
    // Six frames, so the start is measured before the hold at frame 10. The next run ends near
    // frame 39, just before the lift: about half a second of running at 5 units per second.
    run(0.1f);
    const float start = hero().transform().position().x;
    run(0.55f);
    const float held = hero().transform().position().x;
    EXPECT_NEAR(held - start, 5 * 0.5f, 0.3f) << "runs at its speed while held";
    run(0.2f);
    // Near frame 51 the button is up, and the jump at frame 70 has not come yet, so x must stay
    // exactly where it is.
    const float stopped = hero().transform().position().x;
    run(0.1f);
    EXPECT_FLOAT_EQ(hero().transform().position().x, stopped) << "let go: stands";
    EXPECT_FALSE(heroCtrl().rightPressed);
    EXPECT_NEAR(heroCtrl().CurrentHealth(), 18, 1e-4) << "firing from the button costs 2";
    EXPECT_EQ(game->findAllWithTag("PlayerBullet").size(), 1u);
    run(0.3f);
    EXPECT_GT(hero().transform().position().y, -2.5f) << "the jump button jumps";
    EXPECT_EQ(errors(), 0);
}

TEST_F(Sandbox, OnASlowDeviceTheHeroRunsJumpsAndShootsTheLavaRockWithoutAnError) {
    // Tracks count frames, not seconds: at 0.05 s a frame the jump comes at 0.4 s, the release at
    // 1 s and the shot at 2.2 s.
    game.setFrameSeconds(0.05f);  // two or three physics steps a frame
    play(
        "1 press Right\n"
        "8 tap Jump\n"
        "20 release Right\n"
        "44 tap Fire1\n");  // back on the ground
    run(0.5f);
    EXPECT_GT(hero().transform().position().y, -2.5f) << "in the air";
    run(3);
    EXPECT_GT(hero().transform().position().x, -6) << "ran right";
    EXPECT_EQ(game->activeScene().findPath("LavaRock"), nullptr) << "shot";
    EXPECT_NE(game->findWithTag("BigCoin"), nullptr);
    EXPECT_EQ(errors(), 0);
}

TEST_F(Sandbox, FiringWithNoMagicLeftShowsTheNotice) {
    run(0.1f);
    auto& fire = object("Canvas/MobileUI/Fire").requireComponent<engine::Button>();
    // Ten shots at 2 each use up the pool of 20. The last one only empties it; the notice waits
    // for the next press.
    for (int shot = 0; shot < 10; ++shot) {
        fire.press();
        fire.release();
        run(0.1f);
    }
    EXPECT_FALSE(heroCtrl().canFire);
    EXPECT_FALSE(object("Canvas/NoMagickPanel").activeSelf());
    // No frame runs between this press and the check, so the notice must appear within the
    // button's own handling.
    fire.press();
    fire.release();
    EXPECT_TRUE(object("Canvas/NoMagickPanel").activeSelf());
    EXPECT_EQ(errors(), 0);
}

TEST_F(Sandbox, PlaysTheCatUnlessTheDogIsChosen) {
    EXPECT_EQ(hero().name(), "Cat");
    EXPECT_FALSE(game->settings().hasKey("SelectedPlayer")) << "only the choice screen writes it";
    game->settings().setString("SelectedPlayer", "Dog");
    // The fixture has already loaded the level with the Cat, so it is loaded again for the choice
    // to count.
    game->loadScene("Sandbox");
    run(0.2f);
    EXPECT_EQ(hero().name(), "Dog");
    EXPECT_FALSE(game->activeScene().findPath("Cat")->activeSelf());
    const float cameraX = object("Camera Rig").transform().position().x;
    EXPECT_FLOAT_EQ(cameraX, hero().transform().position().x + 3) << "the camera follows the dog";
    EXPECT_EQ(errors(), 0);
}

TEST_F(Sandbox, AShakeJoltsTheCameraUnderItsFollowAndSettlesBack) {
    run(0.1f);
    engine::Transform& view = object("Camera Rig/Main Camera").transform();
    object("Camera Rig").requireComponent<Shake>().Camshake();
    // The largest offset is gathered frame by frame, because by the end of the 20 frames the
    // camera is back at rest. Positions are local to the rig, so its follow movement does not
    // count.
    float furthest = 0;
    for (int frame = 0; frame < 20; ++frame) {
        run(1.0f / 60);
        furthest = std::max(furthest, std::abs(view.localPosition().x));
    }
    EXPECT_GT(furthest, 0.1f);
    EXPECT_NEAR(view.localPosition().x, 0, 1e-5);
    EXPECT_NEAR(view.localPosition().y, 0, 1e-5);
}

TEST_F(Sandbox, TheHeroLandsFromAJumpAndRunsInItsRunningPose) {
    play(
        "10 axis Horizontal 1\n"
        "20 tap Jump\n");
    // Frame 36, 16 frames after the jump: still in the air. The axis stays at 1, so the hero is
    // running when it lands.
    run(0.6f);
    EXPECT_TRUE(heroCtrl().isJumping);
    run(1.0f);
    EXPECT_FALSE(heroCtrl().isJumping) << "the feet landed it";
    EXPECT_EQ(hero().requireComponent<engine::Animator>().integer("State"), 1);
    EXPECT_EQ(errors(), 0);
}

TEST_F(Sandbox, RestartsInARowLeaveNothingBehind) {
    const auto objects = [&] {
        std::size_t n = 0;
        game->forEachObject([&](const engine::GameObject&) { ++n; });
        return n;
    };
    run(0.5f);
    GameCtrl::instance->RestartLevel();
    run(0.05f);
    // The baseline is taken after one restart rather than after the first load, so both counts
    // describe a level reached in the same way.
    const std::size_t afterOne = objects();
    for (int i = 0; i < 300; ++i) {
        GameCtrl::instance->RestartLevel();
        run(0.05f);
    }
    EXPECT_EQ(objects(), afterOne) << "no object outlives its level, none is kept twice";
    EXPECT_LE(game->log().lines().size(), 2 * engine::Log::keptLines);
    EXPECT_EQ(errors(), 0);
}

TEST_F(Sandbox, ACheckpointsFlagGoesUpWhenTheHeroReachesIt) {
    run(0.2f);
    std::vector<engine::GameObject*> flags;
    for (const auto& owned : game->activeScene().objects())
        if (owned->getComponent<CheckPointCtrl>()) flags.push_back(owned.get());
    ASSERT_FALSE(flags.empty());
    const auto state = [](const engine::GameObject* flag) {
        return flag->requireComponent<engine::Animator>().currentState();
    };
    for (const auto* flag : flags) EXPECT_EQ(state(flag), "idle");
    // Puts the hero right on the first flag instead of running there; only that flag is checked
    // afterwards.
    hero().transform().setPosition(flags.front()->transform().position());
    run(0.2f);
    EXPECT_EQ(state(flags.front()), "waving");
    EXPECT_EQ(errors(), 0);
}

}  // namespace
