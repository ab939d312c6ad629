/*
 * Lets a mover fall freely and steers it with the keys, reading the velocity of its physics body.
 * The arrows set the horizontal speed without touching the fall, and each press of Space adds a
 * push with no ground needed.
 */
#include <gtest/gtest.h>

#include "platform/physics/PhysicsBody.h"
#include "support/SmallWorld.h"

namespace {

using engine::Key;

/// The bare mover in the open air, falling: no ground anywhere.
class PlayerTest : public testing::Test {
  protected:
    PlayerTest() {
        world.load(nlohmann::json::parse(R"([{"name": "Mover", "position": [0, 10, 0],
            "components": [{"class": "PhysicsBody"},
                           {"class": "BoxCollider"},
                           {"class": "Player", "fields": {"speedBoost": 4, "jumpSpeed": 500}}]}])"));
        // Gives the fall time to build up speed, so that the test below can show that releasing a
        // key leaves it alone.
        world.frames(30);
    }
    engine::Vec2 velocity() { return world.component<engine::PhysicsBody>("Mover").velocity(); }

    SmallWorld world;
};

TEST_F(PlayerTest, TheAxisRunsItAndLettingGoStopsTheRunButNotTheFall) {
    world.press(Key::Right);
    world.frames(5);
    EXPECT_FLOAT_EQ(velocity().x, 4);
    world.release(Key::Right);
    world.press(Key::Left);
    world.frames(5);
    EXPECT_FLOAT_EQ(velocity().x, -4);
    world.release(Key::Left);
    world.frames(1);
    EXPECT_EQ(velocity().x, 0);
    EXPECT_LT(velocity().y, -4);
}

TEST_F(PlayerTest, EveryJumpPressPushesEvenInTheAir) {
    for (int press = 0; press < 2; ++press) {
        const float before = velocity().y;
        world.press(Key::Space);
        world.frames(1);
        world.release(Key::Space);
        world.frames(2);
        // A force of 500 over one 0.02 s step adds 10; the 0.7 covers what gravity takes away
        // during the three frames.
        EXPECT_NEAR(velocity().y - before, 10, 0.7) << "press " << press;
    }
}

}  // namespace
