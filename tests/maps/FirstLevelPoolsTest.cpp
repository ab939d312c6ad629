#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "platform/input/Input.h"
#include "platform/input/InputScript.h"
#include "support/ShippedGame.h"

namespace {

// Level 1 teaches the double jump over its early pools: a first-timer's double jump carries
// whether the second press comes quickly or late in the first jump.
struct PoolCrossing {
    const char* pool;
    float nearEdge, farEdge;  ///< world x of the water's ends
    int secondPress;          ///< frames after the first press
};

class FirstLevelEarlyPool : public testing::TestWithParam<PoolCrossing> {};

TEST_P(FirstLevelEarlyPool, IsCrossedByADoubleJumpTimedAnyWay) {
    const PoolCrossing crossing = GetParam();
    ShippedGame game;
    // The hero starts 4 units before the pool (as from a checkpoint), runs at 5 units a second
    // and takes off half a unit before the water, as a player does who jumps at the edge.
    constexpr float runUp = 4, takeOffBefore = 0.5f, speed = 5;
    constexpr float standingY = -2.435f;  // on the meadow, whose top is at y -3
    game->settings().setFloat("CPX", crossing.nearEdge - runUp);
    game->settings().setFloat("CPY", standingY);
    game->loadScene("1");
    const int firstPress = 61 + static_cast<int>(std::lround((runUp - takeOffBefore) / speed * 60));
    engine::Input::of(*game).playScript(engine::InputScript::parse(
        "61 axis Horizontal 1\n" + std::to_string(firstPress) + " tap Jump\n" +
            std::to_string(firstPress + crossing.secondPress) + " tap Jump\n" +
            std::to_string(firstPress + 150) + " axis Horizontal 0\n",
        "pool crossing"));
    game.run(4.0f);
    const engine::GameObject* cat = game->find("Cat");
    ASSERT_NE(cat, nullptr);
    const engine::Vec3 at = cat->transform().position();
    EXPECT_GT(at.x, crossing.farEdge) << "beyond the water";
    EXPECT_NEAR(at.y, standingY, 0.05f) << "standing on the far bank, not in the pool";
}

INSTANTIATE_TEST_SUITE_P(
    QuickToLate, FirstLevelEarlyPool,
    testing::Values(PoolCrossing{"Second", 53, 59, 14}, PoolCrossing{"Second", 53, 59, 30},
                    PoolCrossing{"Second", 53, 59, 60}, PoolCrossing{"Fourth", 136, 143, 14},
                    PoolCrossing{"Fourth", 136, 143, 30}, PoolCrossing{"Fourth", 136, 143, 60}),
    [](const auto& info) {
        return std::string(info.param.pool) + "PoolSecondPressAfter" +
               std::to_string(info.param.secondPress) + "Frames";
    });

}  // namespace
