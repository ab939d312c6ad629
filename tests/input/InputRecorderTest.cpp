#include <gtest/gtest.h>

#include <fstream>
#include <functional>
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
    // The pointer system takes the game's input and UI by reference, so both must already exist in
    // the game when it is added.
    game->addSystem(std::make_unique<engine::ScriptedPointer>(engine::Input::of(*game),
                                                              *game->system<engine::UiSystem>()));
    game->loadScene("Sandbox");
}

/// A recorder on the game, for a game view of viewSize pixels.
void record(ShippedGame& game, const std::string& track, engine::Vec2 viewSize) {
    // The view size is handed over as a function the recorder can call later, so the lambda keeps
    // its own copy of it. The last argument is the picture size to which pointer positions are
    // converted.
    game->addSystem(std::make_unique<engine::InputRecorder>(
        engine::Input::of(*game), game->time(), track, "Sandbox", [viewSize] { return viewSize; },
        engine::Vec2{1280, 720}));
}

// A file that cannot be opened gives an empty string, so the searches of the caller then fail and
// show it.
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

/// What a session left: the hero's place after each frame, and whether the game ended paused.
struct Session {
    Path path;
    bool paused = false;
};

/// The Sandbox played as in the window, on real frames of uneven length, with act working the
/// devices before each frame, and recorded to track.
Session playRecorded(const std::string& track, int frames,
                     const std::function<void(engine::Input&, int frame)>& act) {
    ShippedGame game;
    startSandbox(game);
    record(game, track, {1280, 720});
    engine::Input& input = engine::Input::of(*game);
    Session played;
    for (int frame = 1; frame <= frames; ++frame) {
        act(input, frame);
        game->runFrame(1.0f / 60 + 0.004f * static_cast<float>(frame % 5));
        played.path.push_back(heroAt(*game));
    }
    played.paused = GameCtrl::instance->isPaused;
    return played;
}

/// The recorded track played headless, on its own frame steps.
Session replayed(const std::string& track, int frames) {
    const engine::InputScript script = engine::InputScript::load(track);
    ShippedGame replay;
    startSandbox(replay);
    engine::Input::of(*replay).playScript(script);
    Session again;
    for (long frame = 1; frame <= frames; ++frame) {
        replay->runFrame(script.stepOf(frame, 1.0f / 60));
        again.path.push_back(heroAt(*replay));
    }
    again.paused = GameCtrl::instance->isPaused;
    return again;
}

void expectTheSamePath(const Path& replayed, const Path& played) {
    ASSERT_EQ(replayed.size(), played.size());
    for (size_t i = 0; i < played.size(); ++i)
        ASSERT_EQ(replayed[i], played[i]) << "frame " << i + 1;
}

// A session in the window: keys pressed and released (one of them within a single frame), the
// pointer held on the pause button and let go.
TEST(InputRecorder, ATrackRecordedInTheWindowReplaysTheRunToTheFrame) {
    TempFolder folder;
    const std::string track = (folder / "session.track").string();
    constexpr int frames = 300;
    const Session played = playRecorded(track, frames, [](engine::Input& input, int frame) {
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
    });
    EXPECT_TRUE(played.paused) << "the tap on the pause button paused";
    const Session again = replayed(track, frames);
    expectTheSamePath(again.path, played.path);
    EXPECT_GT(played.path.back().x, played.path.front().x + 3) << "the hero ran";
    EXPECT_TRUE(again.paused) << "the recorded tap on the pause button paused";
}

// The same kind of run played with a pad, its buttons and its stick: both are in the track, so
// the track replays it.
TEST(InputRecorder, ASessionPlayedWithAPadReplaysToTheFrame) {
    TempFolder folder;
    const std::string track = (folder / "pad.track").string();
    constexpr int frames = 200;
    const Session played = playRecorded(track, frames, [](engine::Input& input, int frame) {
        using engine::GamepadButton;
        if (frame == 10) input.setGamepadButton(GamepadButton::DpadRight, true);
        if (frame == 40) input.setGamepadButton(GamepadButton::South, true);
        if (frame == 41) input.setGamepadButton(GamepadButton::South, false);
        if (frame == 100) input.setGamepadButton(GamepadButton::DpadRight, false);
        if (frame == 120) input.setGamepadAxis(engine::GamepadAxis::LeftX, 0.8f);
        if (frame == 160) input.setGamepadAxis(engine::GamepadAxis::LeftX, 0.1f);  // let go
    });
    EXPECT_NE(readAll(track).find("10 press PadDpadRight"), std::string::npos) << readAll(track);
    expectTheSamePath(replayed(track, frames).path, played.path);
    EXPECT_GT(played.path.back().x, played.path.front().x + 3) << "the hero ran on the pad";
    EXPECT_GT(played.path[159].x, played.path[119].x + 1) << "and on the stick";
}

TEST(InputRecorder, KeepsThePointerInThePixelsOfTheHeadlessPictureWhateverTheWindowsSize) {
    TempFolder folder;
    const std::string track = (folder / "big.track").string();
    {
        ShippedGame game;
        game->loadScene("Sandbox");
        record(game, track, {2560, 1440});
        engine::Input& input = engine::Input::of(*game);
        // The view is twice the size of the 1280 by 720 picture, so (2460, 94) must be written as
        // (1230, 47).
        input.setPointerPosition({2460, 94});
        input.setPointerButton(true);
        game->runFrame(1.0f / 60);
        input.setPointerButton(false);
        game->runFrame(1.0f / 60);
    }
    const std::string written = readAll(track);
    // The line breaks around the text make it match a whole line, so frame 11 or a longer
    // coordinate cannot pass for it.
    EXPECT_NE(written.find("\n1 hold 1230 47\n"), std::string::npos) << written;
    EXPECT_NE(written.find("\n2 lift\n"), std::string::npos) << written;
}

TEST(InputRecorder, AStepOnlyBelongsToAFrameAndLastsAtMostASecond) {
    // The cases are a step tied to a time instead of a frame, a length of zero, one above a second
    // and a missing length.
    for (const char* bad : {"1s step 0.02", "3 step 0", "3 step 1.5", "3 step"}) {
        EXPECT_THROW(engine::InputScript::parse(bad, "t"), engine::InputScriptError) << bad;
    }
    const auto script = engine::InputScript::parse("2 step 0.025\n", "t");
    EXPECT_EQ(script.stepOf(2, 0.5f), 0.025f);
    // Frame 3 has no step of its own, so the caller's fallback comes back; the step of frame 2
    // does not carry over.
    EXPECT_EQ(script.stepOf(3, 0.5f), 0.5f);
}

}  // namespace
