#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <vector>

#include "challenges/ChallengeCtrl.h"
#include "core/GameCtrl.h"
#include "platform/input/Input.h"
#include "platform/input/InputRecorder.h"
#include "platform/input/InputScript.h"
#include "platform/input/RunRecorder.h"
#include "platform/ui/ScriptedPointer.h"
#include "platform/ui/UiSystem.h"
#include "support/ShippedGame.h"
#include "support/TempFolder.h"

namespace {

/// The hero's place after each frame of a run.
using Path = std::vector<engine::Vec3>;

engine::Vec3 heroAt(engine::Engine& engine) {
    return engine.find("Cat")->transform().position();
}

/// The Sandbox with the pointer reaching the UI through the input, as it does in the window.
void startSandbox(ShippedGame& game) {
    game->addSystem(std::make_unique<engine::ScriptedPointer>(engine::Input::of(*game),
                                                              *game->system<engine::UiSystem>()));
    game->loadScene("Sandbox");
}

/// A recorder on the game, for a game view of viewSize pixels.
void record(ShippedGame& game, const std::string& track, engine::Vec2 viewSize) {
    game->addSystem(std::make_unique<engine::InputRecorder>(
        engine::Input::of(*game), game->time(), track, "Sandbox", [viewSize] { return viewSize; },
        engine::Vec2{1280, 720}));
}

std::string readAll(const std::string& path) {
    std::ifstream in(path);
    return {std::istreambuf_iterator<char>(in), {}};
}

// Return on the challenge card's Go is taken by the panel (claimed for the rest of its frame, so
// it is no jump), yet it is part of the run: the run's track holds it, and the track played
// again starts the challenge too.
TEST(RunRecorder, KeepsTheKeyThatWorkedAPanelsButton) {
    constexpr int frames = 90;
    std::string track;
    {
        ShippedGame game;
        engine::Input& input = engine::Input::of(*game);
        const auto& recorder = game->addSystem(std::make_unique<engine::RunRecorder>(
            input, game->time(),
            [] {
                return engine::Vec2{1280, 720};
            },
            engine::Vec2{1280, 720}));
        game->loadScene("1Game");
        for (int frame = 1; frame <= frames; ++frame) {
            input.setKey(engine::Key::Return, frame == 60);  // the card has settled
            game->runFrame(1.0f / 60 + 0.004f * static_cast<float>(frame % 3));
        }
        ASSERT_TRUE(ChallengeCtrl::instance->running()) << "Go was pressed";
        track = recorder.track();
    }
    EXPECT_NE(track.find("60 press Return"), std::string::npos) << track;
    const engine::InputScript script = engine::InputScript::parse(track, "run");
    ShippedGame replay;
    engine::Input::of(*replay).playScript(script);
    replay->loadScene("1Game");
    for (long frame = 1; frame <= frames; ++frame)
        replay->runFrame(script.stepOf(frame, 1.0f / 60));
    EXPECT_TRUE(ChallengeCtrl::instance->running()) << "the replay pressed Go too";
}

// A session in the window: real frames of uneven length, keys pressed and released (one of
// them within a single frame), the pointer held on the pause button and let go.
TEST(InputRecorder, ATrackRecordedInTheWindowReplaysTheRunToTheFrame) {
    TempFolder folder;
    const std::string track = (folder / "session.track").string();
    constexpr int frames = 300;
    Path played;
    {
        ShippedGame game;
        startSandbox(game);
        record(game, track, {1280, 720});
        engine::Input& input = engine::Input::of(*game);
        for (int frame = 1; frame <= frames; ++frame) {
            if (frame == 10) input.setKey(engine::Key::Right, true);
            if (frame == 40) input.setKey(engine::Key::Space, true);
            if (frame == 41) input.setKey(engine::Key::Space, false);
            if (frame == 70) {  // pressed and let go between two frames
                input.setKey(engine::Key::Space, true);
                input.setKey(engine::Key::Space, false);
            }
            if (frame == 100) input.setKey(engine::Key::Right, false);
            if (frame == 150) {  // on the pause button
                input.setPointerPosition({1232, 47});
                input.setPointerButton(true);
            }
            if (frame == 153) input.setPointerButton(false);
            game->runFrame(1.0f / 60 + 0.004f * static_cast<float>(frame % 5));
            played.push_back(heroAt(*game));
        }
        EXPECT_TRUE(GameCtrl::instance->isPaused) << "the tap on the pause button paused";
    }
    const engine::InputScript script = engine::InputScript::load(track);
    ShippedGame replay;
    startSandbox(replay);
    engine::Input::of(*replay).playScript(script);
    Path replayed;
    for (long frame = 1; frame <= frames; ++frame) {
        replay->runFrame(script.stepOf(frame, 1.0f / 60));
        replayed.push_back(heroAt(*replay));
    }
    ASSERT_EQ(replayed.size(), played.size());
    for (size_t i = 0; i < played.size(); ++i)
        ASSERT_EQ(replayed[i], played[i]) << "frame " << i + 1;
    EXPECT_GT(played.back().x, played.front().x + 3) << "the hero ran";
    EXPECT_TRUE(GameCtrl::instance->isPaused) << "the recorded tap on the pause button paused";
}

// The same run played with a pad: its buttons are in the track, so the track replays it.
TEST(InputRecorder, ASessionPlayedWithAPadReplaysToTheFrame) {
    TempFolder folder;
    const std::string track = (folder / "pad.track").string();
    constexpr int frames = 200;
    Path played;
    {
        ShippedGame game;
        startSandbox(game);
        record(game, track, {1280, 720});
        engine::Input& input = engine::Input::of(*game);
        for (int frame = 1; frame <= frames; ++frame) {
            if (frame == 10) input.setGamepadButton(engine::GamepadButton::DpadRight, true);
            if (frame == 40) input.setGamepadButton(engine::GamepadButton::South, true);
            if (frame == 41) input.setGamepadButton(engine::GamepadButton::South, false);
            if (frame == 100) input.setGamepadButton(engine::GamepadButton::DpadRight, false);
            game->runFrame(1.0f / 60 + 0.004f * static_cast<float>(frame % 5));
            played.push_back(heroAt(*game));
        }
    }
    EXPECT_NE(readAll(track).find("10 press PadDpadRight"), std::string::npos) << readAll(track);
    const engine::InputScript script = engine::InputScript::load(track);
    ShippedGame replay;
    startSandbox(replay);
    engine::Input::of(*replay).playScript(script);
    for (long frame = 1; frame <= frames; ++frame) {
        replay->runFrame(script.stepOf(frame, 1.0f / 60));
        ASSERT_EQ(heroAt(*replay), played[static_cast<size_t>(frame - 1)]) << "frame " << frame;
    }
    EXPECT_GT(played.back().x, played.front().x + 3) << "the hero ran on the pad";
}

TEST(InputRecorder, KeepsThePointerInThePixelsOfTheHeadlessPictureWhateverTheWindowsSize) {
    TempFolder folder;
    const std::string track = (folder / "big.track").string();
    {
        ShippedGame game;
        game->loadScene("Sandbox");
        record(game, track, {2560, 1440});
        engine::Input& input = engine::Input::of(*game);
        input.setPointerPosition({2460, 94});
        input.setPointerButton(true);
        game->runFrame(1.0f / 60);
        input.setPointerButton(false);
        game->runFrame(1.0f / 60);
    }
    const std::string written = readAll(track);
    EXPECT_NE(written.find("\n1 hold 1230 47\n"), std::string::npos) << written;
    EXPECT_NE(written.find("\n2 lift\n"), std::string::npos) << written;
}

TEST(InputRecorder, AStepOnlyBelongsToAFrameAndLastsAtMostASecond) {
    for (const char* bad : {"1s step 0.02", "3 step 0", "3 step 1.5", "3 step"}) {
        EXPECT_THROW(engine::InputScript::parse(bad, "t"), engine::InputScriptError) << bad;
    }
    const auto script = engine::InputScript::parse("2 step 0.025\n", "t");
    EXPECT_EQ(script.stepOf(2, 0.5f), 0.025f);
    EXPECT_EQ(script.stepOf(3, 0.5f), 0.5f);
}

}  // namespace
