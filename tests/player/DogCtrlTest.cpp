#include <gtest/gtest.h>

#include <string>

#include "platform/physics/PhysicsBody.h"
#include "platform/render/Animator.h"
#include "platform/render/SpriteRenderer.h"
#include "support/SmallWorld.h"

namespace {

using engine::Key;
using nlohmann::json;

/// One push of the jump force: 500 N on 1 kg for one 0.02 s step.
constexpr float jumpPush = 10;

json ground() {
    return json::parse(R"({"name": "Ground", "tag": "Ground", "layer": "Ground",
        "components": [{"class": "BoxCollider", "fields": {"size": [40, 1]}}]})");
}

/// A 1 × 1 dog of 1 kg standing on the ground (its feet at y 0.5), its ground ray 0.6 long.
json dog(float y, float doubleJumpDelay) {
    json d = json::parse(R"({"name": "Dog", "tag": "Player", "layer": "Player",
        "components": [
            {"class": "PhysicsBody", "fields": {"fixedRotation": true}},
            {"class": "BoxCollider", "fields": {"size": [1, 1], "friction": 0}},
            {"class": "SpriteRenderer"},
            {"class": "Animator", "fields": {"controller":
                {"parameters": {"State": 0}, "states": [{"name": "any"}]}}},
            {"class": "DogCtrl", "fields": {"moveSpeed": 3, "jumpForceY": 500,
                                             "groundCheck": "Dog/GroundCheck"}}],
        "children": [{"name": "GroundCheck", "position": [0, -0.6, 0]}]})");
    d["position"] = {0, y, 0};
    d["components"][4]["fields"]["doubleJumpDelay"] = doubleJumpDelay;
    return d;
}

class DogCtrlTest : public testing::Test {
  protected:
    void start(float y = 1, float doubleJumpDelay = 0.3f) {
        world.load({ground(), dog(y, doubleJumpDelay)});
        world.frames(5);
    }
    engine::Vec2 velocity() { return world.component<engine::PhysicsBody>("Dog").velocity(); }
    int state() { return world.component<engine::Animator>("Dog").integer("State"); }
    bool facesLeft() { return world.component<engine::SpriteRenderer>("Dog").flipX(); }
    /// Presses Up for one frame.
    void tapUp() {
        world.press(Key::Up);
        world.frames(1);
        world.release(Key::Up);
    }

    SmallWorld world;
};

TEST_F(DogCtrlTest, ArrowKeysRunAndTurnTheDogAndLettingGoStopsIt) {
    start();
    world.press(Key::Left);
    world.frames(10);
    EXPECT_FLOAT_EQ(velocity().x, -3);
    EXPECT_EQ(state(), 1);
    EXPECT_TRUE(facesLeft());

    world.release(Key::Left);
    world.press(Key::Right);
    world.frames(10);
    EXPECT_FLOAT_EQ(velocity().x, 3);
    EXPECT_FALSE(facesLeft());

    world.release(Key::Right);
    world.frames(1);
    EXPECT_EQ(velocity().x, 0);
    EXPECT_EQ(state(), 0);
}

TEST_F(DogCtrlTest, AJumpRisesThenFallsThenStandsAgain) {
    start();
    tapUp();
    world.run(0.5f);
    EXPECT_EQ(state(), 2);
    world.run(1.0f);
    EXPECT_EQ(state(), 3);
    world.run(1.5f);
    EXPECT_EQ(state(), 0);
    EXPECT_NEAR(world.object("Dog").transform().position().y, 1, 0.05);
}

TEST_F(DogCtrlTest, LettingGoOfAnArrowInMidAirStopsTheFallForThatFrame) {
    start(6);
    world.press(Key::Right);
    world.run(0.5f);
    ASSERT_LT(velocity().y, -1);

    world.release(Key::Right);
    world.frames(1);
    EXPECT_EQ(velocity().x, 0);
    EXPECT_EQ(velocity().y, 0);
}

/// A second press of Up some time after a jump from the ground.
struct SecondJump {
    const char* name;
    float doubleJumpDelay;
    float secondsBetween;
    /// How many pushes of the jump force the second press gives; 1 in the air also means the
    /// fall was cleared first.
    int pushes;
};

class DogSecondJump : public DogCtrlTest, public testing::WithParamInterface<SecondJump> {};

TEST_P(DogSecondJump, PushesAsOftenAsTheAirJumpAllows) {
    start(1, GetParam().doubleJumpDelay);
    tapUp();
    world.run(GetParam().secondsBetween);
    tapUp();
    world.frames(1);  // two frames hold one or two steps, the push acts in the first
    EXPECT_NEAR(velocity().y, GetParam().pushes * jumpPush, 0.5);
}

INSTANTIATE_TEST_SUITE_P(
    Table, DogSecondJump,
    testing::Values(
        // Armed and still rising at about 5 m/s: the rise is replaced by one push.
        SecondJump{"InTheAirOnceArmed", 0.3f, 0.5f, 1},
        // Armed in the air; landing on the ground disarmed it: a plain jump.
        SecondJump{"AfterLandingArmed", 0.3f, 3.0f, 1},
        // Landed (after about 2 s) before the delay; armed on the ground at 2.5 s: both halves.
        SecondJump{"AfterLandingBeforeTheDelay", 2.5f, 3.0f, 2}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(DogCtrlTest, WithoutAGroundLayerTheDogSaysSoAndNeverJumps) {
    world.load({ground(), dog(1, 0.3f)});
    world.engine().layers().setName(8, "Floor");
    world.frames(5);
    EXPECT_TRUE(
        world.logged("Error in DogCtrl.onFirstFrame on 'Dog': no physics layer is named 'Ground'"));
    tapUp();
    world.frames(1);
    EXPECT_NEAR(velocity().y, 0, 0.01);
}

}  // namespace
