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

// The view keeps to the ground the hero left, so the landing stays on screen while the hero is
// high in the air, and the hero stays on screen too. The hero jumps on the spot at the level's
// start, so the landing ground is the ground it left.
TEST_P(LevelCameraDuringADoubleJump, KeepsTheLandingGroundAndTheHeroInView) {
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

    float highest = restY, groundMargin = 100, headMargin = 100;
    for (int frame = 0; frame < 200; ++frame) {
        game.run(1.0f / 60);
        const engine::Camera& camera = *engine::Camera::main(*game);
        const float middle = camera.gameObject().transform().position().y;
        const float hero = cat.transform().position().y;
        highest = std::max(highest, hero);
        groundMargin = std::min(groundMargin, groundTop - (middle - camera.size()));
        headMargin = std::min(headMargin, middle + camera.size() - (hero + 0.55f));
    }
    EXPECT_GT(highest - restY, 5.0f) << "the second jump carried the hero high";
    EXPECT_NEAR(cat.transform().position().y, restY, 0.05f) << "landed where it jumped";
    // A band of the ground, a tile and more, stays at the bottom of the view.
    EXPECT_GE(groundMargin, 1.0f);
    EXPECT_GE(headMargin, 0.3f) << "the hero's head stays in view, with room above it";
}

// At rest the view shows what a double jump reaches: a ledge 6 units above the hero's feet,
// with room for the hero on it, lies under the view's top edge. The hero stands 55–65 % down.
TEST(LevelCameraAtRest, ShowsALedgeADoubleJumpReachesAboveTheHero) {
    ShippedGame game;
    game->loadScene("1");
    game.run(1.0f);
    const engine::Camera& camera = *engine::Camera::main(*game);
    const float middle = camera.gameObject().transform().position().y;
    const float feet = game->find("Cat")->transform().position().y - 0.55f;
    EXPECT_GE(middle + camera.size(), feet + 6.0f + 0.5f) << "the ledge and a coin on it";
    const float down = (middle + camera.size() - (feet + 0.55f)) / (2 * camera.size());
    EXPECT_GE(down, 0.55f);
    EXPECT_LE(down, 0.65f);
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
