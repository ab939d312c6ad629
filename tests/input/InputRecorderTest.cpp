#include <gtest/gtest.h>

#include <vector>

#include "platform/input/Input.h"
#include "platform/input/InputRecorder.h"
#include "platform/input/InputScript.h"
#include "support/ShippedGame.h"
#include "support/TempFolder.h"

namespace {

/// The hero's place after each frame of a run.
using Path = std::vector<engine::Vec3>;

engine::Vec3 heroAt(engine::Engine& engine) {
    return engine.find("Cat")->transform().position();
}

// A session in the window: real frames of uneven length, keys pressed and released (one of
// them within a single frame), the pointer held on the pause button and let go.
TEST(InputRecorder, ATrackRecordedInTheWindowReplaysTheRunToTheFrame) {
    TempFolder folder;
    const std::string track = (folder / "session.track").string();
    Path played;
    {
        ShippedGame game;
        game->loadScene("Sandbox");
        engine::Input& input = engine::Input::of(*game);
        game->addSystem(
            std::make_unique<engine::InputRecorder>(input, game->time(), track, "Sandbox"));
        for (int frame = 1; frame <= 240; ++frame) {
            if (frame == 10) input.setKey(engine::Key::Right, true);
            if (frame == 40) input.setKey(engine::Key::Space, true);
            if (frame == 41) input.setKey(engine::Key::Space, false);
            if (frame == 70) {  // pressed and let go between two frames
                input.setKey(engine::Key::Space, true);
                input.setKey(engine::Key::Space, false);
            }
            if (frame == 150) input.setKey(engine::Key::Right, false);
            game->runFrame(1.0f / 60 + 0.004f * static_cast<float>(frame % 5));
            played.push_back(heroAt(*game));
        }
    }
    const engine::InputScript script = engine::InputScript::load(track);
    ShippedGame replay;
    replay->loadScene("Sandbox");
    engine::Input::of(*replay).playScript(script);
    Path replayed;
    for (long frame = 1; frame <= 240; ++frame) {
        replay->runFrame(script.stepOf(frame, 1.0f / 60));
        replayed.push_back(heroAt(*replay));
    }
    ASSERT_EQ(replayed.size(), played.size());
    for (size_t i = 0; i < played.size(); ++i)
        ASSERT_EQ(replayed[i], played[i]) << "frame " << i + 1;
    EXPECT_GT(played.back().x, played.front().x + 3) << "the hero ran";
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
