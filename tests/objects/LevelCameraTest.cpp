#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "platform/input/Input.h"
#include "platform/input/InputScript.h"
#include "platform/render/Camera.h"
#include "support/ShippedGame.h"

namespace {

struct DoubleJump {
    const char* level;
    int secondPressFrame;  ///< frames after the first press
};

class LevelCameraDuringADoubleJump : public testing::TestWithParam<DoubleJump> {};

// The level camera follows the hero rigidly, so its height above the hero decides whether the
// ground the hero will land on stays on screen while the hero is high in the air. The hero
// jumps on the spot at the level's start, so the landing ground is the ground it left.
TEST_P(LevelCameraDuringADoubleJump, KeepsTheLandingGroundInView) {
    const auto [level, secondPress] = GetParam();
    ShippedGame game;
    game->loadScene(level);
    // Frames count from the run's first: the hero stands for a second, then jumps.
    constexpr int firstPress = 61;
    engine::Input::of(*game).playScript(
        engine::InputScript::parse(std::to_string(firstPress) + " tap Jump\n" +
                                       std::to_string(firstPress + secondPress) + " tap Jump\n",
                                   "double jump"));
    game.run(1.0f);
    const engine::GameObject& cat = *game->find("Cat");
    const float restY = cat.transform().position().y;
    const float groundTop = restY - 0.55f;  // the hero's feet

    float highest = restY, lowestMargin = 100;
    for (int frame = 0; frame < 200; ++frame) {
        game.run(1.0f / 60);
        const engine::Camera& camera = *engine::Camera::main(*game);
        const float viewBottom = camera.gameObject().transform().position().y - camera.size();
        highest = std::max(highest, cat.transform().position().y);
        lowestMargin = std::min(lowestMargin, groundTop - viewBottom);
    }
    EXPECT_GT(highest - restY, 5.0f) << "the second jump carried the hero high";
    EXPECT_NEAR(cat.transform().position().y, restY, 0.05f) << "landed where it jumped";
    // A strip of the ground's grass, some ten pixels high, stays at the bottom of the view.
    EXPECT_GE(lowestMargin, 0.15f);
}

INSTANTIATE_TEST_SUITE_P(QuickAtTheTopAndLate, LevelCameraDuringADoubleJump,
                         testing::Values(DoubleJump{"1", 14}, DoubleJump{"1", 21},
                                         DoubleJump{"1", 34}, DoubleJump{"1", 54},
                                         DoubleJump{"5", 34}, DoubleJump{"7", 34}),
                         [](const auto& info) {
                             return "Level" + std::string(info.param.level) + "SecondPressAfter" +
                                    std::to_string(info.param.secondPressFrame) + "Frames";
                         });

}  // namespace
