// Values that would stop Box2D (a NaN, an infinity, a number beyond the world) are refused on
// their way in: the step that gave them ends with one log line, and the world plays on.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "PhysicsFixture.h"

namespace physics_test {
namespace {

// Velocity cases use it with a minus sign too, and the expected line must then read -inf.
constexpr float inf = std::numeric_limits<float>::infinity();
// Every ordered comparison with a NaN is false, so a check like "greater than the limit" would let
// it through. The NaN cases therefore expect the message about a finite number, not the one about
// a range.
constexpr float nan = std::numeric_limits<float>::quiet_NaN();

// One bad call made from game code. The test hands `set` the world, the crate's body and the
// crate's collider, and each case uses the one it needs.
struct RefusedValue {
    // Becomes the suffix of the test's name, so it must be unique in the table and hold only
    // letters, digits or underscores.
    const char* name;
    std::function<void(engine::PhysicsWorld&, engine::PhysicsBody&, engine::BoxCollider&)> set;
    const char* error;  // the log line
};

class RefusedValues : public PhysicsTest, public ::testing::WithParamInterface<RefusedValue> {};

// The bad value is given inside a frame hook, so the refusal has to surface as a logged error of
// that hook, or of the later physics step for a moved transform. It must not escape from steps().
TEST_P(RefusedValues, EndTheStepThatGaveThemAndTheWorldPlaysOn) {
    engine::BoxCollider& collider = box("Crate", {0, 0});
    engine::PhysicsBody& crate = body(collider.gameObject());
    // The ball is the witness that the world still steps: it stands 5 m off, touches nothing, and
    // moves at a known speed.
    engine::PhysicsBody& ball = body(box("Ball", {5, 0}).gameObject());
    ball.setVelocity({1, 0});
    // RunOnce empties its action before running it, so a refusal is raised once and not again in
    // the next two frames. Capturing locals by reference works because the frames run inside this
    // test body.
    collider.gameObject().addComponent<RunOnce>().action = [&] {
        GetParam().set(world, crate, collider);
    };
    steps(3);

    const auto& log = engine.log().lines();
    ASSERT_EQ(log.size(), 1u) << "one line for the refusal, nothing else";
    EXPECT_EQ(log[0], GetParam().error);
    // In the two Moved cases the transform itself was given the bad position, so this also demands
    // that it reads the origin again afterwards.
    EXPECT_EQ(crate.transform().position(), (engine::Vec3{0, 0, 0})) << "the crate is unharmed";
    // Three steps of 0.02 s at 1 m/s bring the ball from 5 to 5.06. A step lost to the refusal
    // would leave it 0.02 short, far outside the tolerance.
    EXPECT_NEAR(ball.transform().position().x, 5 + 3 * 0.02f, 1e-5) << "the world goes on";
}

// The expected lines are compared whole, so they fix the order of the checks as well: an infinite
// velocity is also beyond any range, yet it has to be reported as not finite.
INSTANTIATE_TEST_SUITE_P(
    FromCode, RefusedValues,
    ::testing::Values(
        RefusedValue{"InfiniteForce",
                     [](auto&, auto& body, auto&) {
                         // An infinite force is named as given, before it is turned into a change
                         // of velocity.
                         body.addForce({inf, 0});
                     },
                     "Error in RunOnce.onFrame on 'Crate': PhysicsBody on 'Crate': force (inf, 0) "
                     "is not a finite number"},
        RefusedValue{"ForceBeyondAnySpeed",
                     [](auto&, auto& body, auto&) {
                         // A finite force is judged by the speed it would add in one step: 1e30 N
                         // for 0.02 s on 1 kg gives the 2e28 in the message, far beyond 100000.
                         body.addForce({1e30f, 0});
                     },
                     "Error in RunOnce.onFrame on 'Crate': PhysicsBody on 'Crate': change of "
                     "velocity by the force (2e+28, 0) lies beyond ±100000"},
        RefusedValue{"NaNImpulse",
                     [](auto&, auto& body, auto&) {
                         body.addImpulse({0, nan});
                     },
                     "Error in RunOnce.onFrame on 'Crate': PhysicsBody on 'Crate': impulse (0, "
                     "nan) is not a finite number"},
        RefusedValue{"InfiniteVelocity",
                     [](auto&, auto& body, auto&) {
                         body.setVelocity({0, -inf});
                     },
                     "Error in RunOnce.onFrame on 'Crate': PhysicsBody on 'Crate': velocity (0, "
                     "-inf) is not a finite number"},
        RefusedValue{"NaNAngularVelocity",
                     [](auto&, auto& body, auto&) { body.setAngularVelocity(nan); },
                     "Error in RunOnce.onFrame on 'Crate': PhysicsBody on 'Crate': angular "
                     "velocity nan is not a finite number"},
        RefusedValue{"NaNMass", [](auto&, auto& body, auto&) { body.setMass(nan); },
                     "Error in RunOnce.onFrame on 'Crate': PhysicsBody on 'Crate': mass nan is "
                     "not a finite number"},
        RefusedValue{"HugeGravityScale",
                     [](auto&, auto& body, auto&) { body.setGravityScale(1e30f); },
                     "Error in RunOnce.onFrame on 'Crate': PhysicsBody on 'Crate': gravityScale "
                     "1e+30 lies beyond ±10000"},
        RefusedValue{"InfiniteBoxSize",
                     [](auto&, auto&, auto& collider) {
                         // One bad component is enough to refuse the pair.
                         collider.setSize({inf, 1});
                     },
                     "Error in RunOnce.onFrame on 'Crate': BoxCollider on 'Crate': size (inf, 1) "
                     "is not a finite number"},
        RefusedValue{"ShapeReachingBeyondTheWorld",
                     [](auto&, auto&, auto& collider) {
                         // Each setting is within ±1e6 by itself, and only together do they reach
                         // too far: half the width is 1.5e5, and 9e5 + 1.5e5 = 1.05e6. The -0.5 in
                         // the message is the lower edge of the box, 1 high.
                         collider.setSize({3e5f, 1});
                         collider.setOffset({9e5f, 0});
                     },
                     "Error in RunOnce.onFrame on 'Crate': BoxCollider on 'Crate': shape point "
                     "(1.05e+06, -0.5) lies beyond ±1e+06"},
        RefusedValue{"NegativeFriction",
                     [](auto&, auto&, auto& collider) { collider.setFriction(-1); },
                     "Error in RunOnce.onFrame on 'Crate': BoxCollider on 'Crate': friction -1 "
                     "is negative"},
        RefusedValue{"NaNLineCast",
                     [](auto& world, auto&, auto&) {
                         // The mask has every layer bit set, so the cast is refused for its start
                         // point and not for having nothing to look for. The message names no
                         // object because the call is made on the world.
                         world.lineCast({nan, 0}, {1, 0}, engine::LayerMask{~0u});
                     },
                     "Error in RunOnce.onFrame on 'Crate': lineCast: from (nan, 0) is not a "
                     "finite number"},
        RefusedValue{"MovedToNaN",
                     [](auto&, auto& body, auto&) {
                         // The transform takes the position without complaint. The refusal comes
                         // when the body's physics step reads it, which is why this line names
                         // PhysicsBody.physicsStep and not RunOnce.onFrame.
                         body.transform().setPosition({nan, 0, 0});
                     },
                     "Error in PhysicsBody.physicsStep on 'Crate': 'Crate': position (nan, 0) is "
                     "not a finite number"},
        RefusedValue{"MovedOutOfTheWorld",
                     [](auto&, auto& body, auto&) {
                         // Finite, but twice the limit of 1e6, so it is refused by range in the
                         // same physics step as the NaN position.
                         body.transform().setPosition({0, -2e6f, 0});
                     },
                     "Error in PhysicsBody.physicsStep on 'Crate': 'Crate': position (0, -2e+06) "
                     "lies beyond ±1e+06"}),
    [](const auto& info) { return std::string(info.param.name); });

struct RefusedSetting {
    const char* name;
    // Holds the class name and its fields in the form the scene loader reads.
    nlohmann::json component;  // on the object "Crate", beside a PhysicsBody when not one itself
    const char* error;         // the log line
};

class RefusedSettings : public PhysicsTest, public ::testing::WithParamInterface<RefusedSetting> {};

TEST_P(RefusedSettings, AreLoggedAsTheSceneGoesLiveAndNameTheirField) {
    // The braces wrap the component in an array of one, which push_back can then extend.
    nlohmann::json components = {GetParam().component};
    // A case that tests PhysicsBody itself gets no second body beside it.
    if (GetParam().component["class"] != "PhysicsBody")
        components.push_back({{"class", "PhysicsBody"}});
    // No frame is run after loading: the error has to be in the log by the time the load returns.
    engine.loadSceneData({{"objects", {{{"name", "Crate"}, {"components", components}}}}},
                         "Settings");
    const auto& log = engine.log().lines();
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(log[0], GetParam().error);
}

// The bevel case sits exactly on its limit: half of the smaller side, 0.8, is 0.4, and a bevel
// must be less than that. The other cases are negative or well past their range.
INSTANTIATE_TEST_SUITE_P(
    FromScenes, RefusedSettings,
    ::testing::Values(
        RefusedSetting{"NegativeFriction",
                       {{"class", "BoxCollider"}, {"fields", {{"friction", -1}}}},
                       "Error in BoxCollider.onEnable on 'Crate': BoxCollider on 'Crate': friction "
                       "-1 is negative"},
        RefusedSetting{"HugeBounciness",
                       {{"class", "CircleCollider"}, {"fields", {{"bounciness", 1e9}}}},
                       "Error in CircleCollider.onEnable on 'Crate': CircleCollider on 'Crate': "
                       "bounciness 1e+09 lies beyond ±10000"},
        RefusedSetting{"OffsetBeyondTheWorld",
                       {{"class", "BoxCollider"}, {"fields", {{"offset", {0, 2e6}}}}},
                       "Error in BoxCollider.onEnable on 'Crate': BoxCollider on 'Crate': offset "
                       "(0, 2e+06) lies beyond ±1e+06"},
        RefusedSetting{"BoxWiderThanTheWorld",
                       {{"class", "BoxCollider"}, {"fields", {{"size", {3e6, 1}}}}},
                       "Error in BoxCollider.onEnable on 'Crate': BoxCollider on 'Crate': size "
                       "(3e+06, 1) lies beyond ±1e+06"},
        RefusedSetting{
            "BevelPastTheMiddle",
            {{"class", "BoxCollider"}, {"fields", {{"size", {0.8, 1.1}}, {"bevel", 0.4}}}},
            "Error in BoxCollider.onEnable on 'Crate': BoxCollider on 'Crate': bevel "
            "must be at least 0 and less than half of the smaller side"},
        RefusedSetting{"HugeRadius",
                       {{"class", "CircleCollider"}, {"fields", {{"radius", 3e6}}}},
                       "Error in CircleCollider.onEnable on 'Crate': CircleCollider on 'Crate': "
                       "radius 3e+06 lies beyond ±1e+06"},
        RefusedSetting{"NegativeLinearDamping",
                       {{"class", "PhysicsBody"}, {"fields", {{"linearDamping", -0.5}}}},
                       "Error in PhysicsBody.onEnable on 'Crate': PhysicsBody on 'Crate': "
                       "linearDamping -0.5 is negative"},
        RefusedSetting{"HugeAngularDamping",
                       {{"class", "PhysicsBody"}, {"fields", {{"angularDamping", 1e5}}}},
                       "Error in PhysicsBody.onEnable on 'Crate': PhysicsBody on 'Crate': "
                       "angularDamping 100000 lies beyond ±10000"},
        RefusedSetting{"HugeGravityScale",
                       {{"class", "PhysicsBody"}, {"fields", {{"gravityScale", -2e4}}}},
                       "Error in PhysicsBody.onEnable on 'Crate': PhysicsBody on 'Crate': "
                       "gravityScale -20000 lies beyond ±10000"}),
    [](const auto& info) { return std::string(info.param.name); });

// Far from its body's origin a small shape's own inertia is lost in float rounding (Box2D keeps
// the inertia about the origin and subtracts the far larger mass × distance² from it); the body
// still turns and falls, with the inertia rounded up to what float can hold.
class FarShapes : public PhysicsTest, public ::testing::WithParamInterface<float> {};

// The offset is changed while the world is running, so the body has to take on the new inertia
// between steps.
TEST_P(FarShapes, StillMakeABodyThatTurnsAndFalls) {
    world.setGravity({0, -10});
    engine::BoxCollider& collider = box("Crate", {0, 0});
    engine::PhysicsBody& crate = body(collider.gameObject());
    collider.gameObject().addComponent<RunOnce>().action = [&] {
        collider.setOffset({GetParam(), 0});
        crate.setAngularVelocity(90);
    };
    steps(3);

    // The streamed front() is evaluated only when the check fails, so it is never called on an
    // empty log.
    EXPECT_TRUE(engine.log().lines().empty()) << engine.log().lines().front();
    EXPECT_LT(crate.transform().position().y, 0) << "it falls";
    EXPECT_NE(crate.transform().rotation(), 0) << "it turns";
    // Needed beside the check above, because a NaN also compares unequal to 0 and would pass as
    // "it turns".
    EXPECT_TRUE(std::isfinite(crate.transform().rotation()));
    // Locking the rotation and freeing it again must not bring a refusal either; the step that
    // follows would log one.
    crate.setFixedRotation(true);
    crate.setFixedRotation(false);
    steps(1);
    EXPECT_TRUE(engine.log().lines().empty());
}

// For a box 1 × 1 of 1 kg the own inertia is 1/6. At 0.5 the distance squared is 0.25 and float
// holds both. At 3e3 it is 9e6, where neighbouring floats lie 1 apart, and at 9e5 it is 8.1e11,
// where they lie 65536 apart, so the 1/6 vanishes. The last offset still keeps the box within 1e6.
INSTANTIATE_TEST_SUITE_P(Offsets, FarShapes, ::testing::Values(0.5f, 3e3f, 9e5f));

}  // namespace
}  // namespace physics_test
