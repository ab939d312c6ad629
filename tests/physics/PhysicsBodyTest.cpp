/*
 * Checks how bodies answer to forces, impulses, gravity and velocity, and how they stay in line
 * with their objects when code or a parent moves them. Most tests build boxes, give some of them a
 * body, run fixed steps of 0.02 s and compare the result with a value worked out by hand. Gravity
 * is off unless a test sets it, so any other motion comes from what the test applies.
 */
#include <gmock/gmock.h>

#include "PhysicsFixture.h"
#include "platform/physics/CircleCollider.h"

namespace physics_test {
namespace {

using engine::BodyType;
using engine::Vec2;
using engine::Vec3;

// The first step gives 10 * 0.02 / 2 = 0.1 across and 0.3 up. Later steps keep that speed without
// adding to it. The distance counts all four steps, 0.008, so velocity is updated before position
// within a step.
TEST_F(PhysicsTest, AForceActsForOneStepOnly) {
    engine::PhysicsBody& crate = body(box("Crate", {0, 0}).gameObject());
    crate.setMass(2);
    crate.addForce({10, 0});
    crate.addForce({0, 30});  // forces of one step add up
    steps(1);
    EXPECT_NEAR(crate.velocity().x, 10 * 0.02f / 2, 1e-6);
    EXPECT_NEAR(crate.velocity().y, 30 * 0.02f / 2, 1e-6);
    steps(3);
    EXPECT_NEAR(crate.velocity().x, 0.1f, 1e-6);
    EXPECT_NEAR(crate.transform().position().x, 4 * 0.02f * 0.1f, 1e-5);
}

// Two frames of 0.01 s make up one step. The force must survive the first frame and then act for
// the full step: 50 * 0.02 = 1 at the default mass.
TEST_F(PhysicsTest, AForceWaitsForTheNextStepWhenAFrameHasNone) {
    engine::PhysicsBody& crate = body(box("Crate", {0, 0}).gameObject());
    crate.addForce({50, 0});
    engine.runFrame(0.01f);  // no physics step yet
    EXPECT_EQ(crate.velocity().x, 0);
    engine.runFrame(0.01f);
    EXPECT_NEAR(crate.velocity().x, 1, 1e-6);
}

// No step is run: 8 / 4 = 2 must be readable straight after the call.
TEST_F(PhysicsTest, AnImpulseChangesVelocityAtOnceByItsMomentum) {
    engine::PhysicsBody& crate = body(box("Crate", {0, 0}).gameObject());
    crate.setMass(4);
    crate.addImpulse({8, 0});
    EXPECT_NEAR(crate.velocity().x, 2, 1e-6);
}

// The 3 × 3 box and the extra circle would give a larger mass if it came from area. With the mass
// set to 0.5 the speed is 0.02 / 0.5 = 0.04.
TEST_F(PhysicsTest, MassIsTheBodysOwnWhateverItsShapes) {
    engine::GameObject& o = box("Big", {0, 0}, false, {3, 3}).gameObject();
    o.addComponent<engine::CircleCollider>();
    engine::PhysicsBody& b = body(o);
    b.setMass(0.5f);
    b.addForce({1, 0});
    steps(1);
    EXPECT_NEAR(b.velocity().x, 1 * 0.02f / 0.5f, 1e-6);
}

TEST_F(PhysicsTest, GravityScaleAndAKinematicBodyThatBecomesDynamic) {
    world.setGravity({0, -10});
    engine::PhysicsBody& platform = body(box("Platform", {0, 0}).gameObject(), BodyType::Kinematic);
    engine::PhysicsBody& feather = body(box("Feather", {5, 0}).gameObject());
    feather.setGravityScale(0.5f);
    // Ten steps are 0.2 s, so the feather at half gravity reaches -1. The platform must not move
    // until it becomes dynamic, and then reaches -2 in the same time.
    steps(10);
    EXPECT_EQ(platform.transform().position().y, 0);
    EXPECT_NEAR(feather.velocity().y, -10 * 0.5f * 0.2f, 1e-4);
    platform.setKinematic(false);
    steps(10);
    EXPECT_NEAR(platform.velocity().y, -2, 1e-4);
    EXPECT_LT(platform.transform().position().y, -0.1f);
}

TEST_F(PhysicsTest, AKinematicBodyMovesByItsVelocityAndPushesItsObject) {
    engine::PhysicsBody& lift = body(box("Lift", {0, 0}).gameObject(), BodyType::Kinematic);
    lift.setVelocity({0, 1});
    // Fifty steps make one second, so a speed of 1 lifts the object by 1.
    steps(50);
    EXPECT_NEAR(lift.transform().position().y, 1, 1e-4);
}

TEST_F(PhysicsTest, MovingOrRotatingAnObjectByCodeMovesItsBody) {
    engine::GameObject& plank = box("Plank", {0, 0}, false, {4, 0.2f}).gameObject();
    engine::GameObject& wall = box("Wall", {0, 10}, false, {1, 1}).gameObject();
    body(plank, BodyType::Kinematic);
    steps(1);
    const engine::LayerMask all{~0u};
    ASSERT_EQ(world.overlapBox({1.5f, 0}, {0.1f, 0.1f}, 0, all),
              &plank.requireComponent<engine::BoxCollider>());
    // The plank reaches from -2 to 2 along x. Turned upright it covers that range along y instead,
    // so the probe at (1.5, 0) misses and the one at (0, 1.5) hits. The queries come after a step,
    // which carries the new transforms over to the physics world.
    plank.transform().setRotation(90);
    wall.transform().setPosition({20, 0, 0});  // a static collider moved by code
    steps(1);
    EXPECT_EQ(world.overlapBox({1.5f, 0}, {0.1f, 0.1f}, 0, all), nullptr);
    EXPECT_NE(world.overlapBox({0, 1.5f}, {0.1f, 0.1f}, 0, all), nullptr);
    EXPECT_NE(world.overlapBox({20, 0}, {0.1f, 0.1f}, 0, all), nullptr);
    EXPECT_EQ(plank.transform().rotation(), 90);
}

/// A hero body standing still, made the child of a platform.
class RidingTest : public PhysicsTest {
  protected:
    // The hero's lower edge is at 0.5 and the platform's top at 0.25, so they never touch and the
    // ride comes from the parent link, not from friction. The platform gets no body here; a test
    // adds one if it needs it.
    RidingTest() {
        hero = &box("Hero", {0, 1}).gameObject();
        heroBody = &body(*hero);
        platform = &box("Platform", {0, 0}, false, {3, 0.5f}).gameObject();
        hero->transform().setParent(&platform->transform());
    }
    engine::GameObject* hero;
    engine::PhysicsBody* heroBody;
    engine::GameObject* platform;
};

TEST_F(RidingTest, AChildBodyRidesAParentMovedByItsVelocity) {
    body(*platform, BodyType::Kinematic).setVelocity({2, 0});
    steps(25);
    EXPECT_NEAR(platform->transform().position().x, 1, 1e-4);
    EXPECT_NEAR(hero->transform().position().x, 1, 1e-3);
    EXPECT_NEAR(hero->transform().localPosition().x, 0, 1e-3);
    // Once released, the hero stays at 1 while the platform moves on, so riding leaves no velocity
    // behind in its body.
    hero->transform().setParent(nullptr);
    steps(25);
    EXPECT_NEAR(hero->transform().position().x, 1, 1e-3);
}

// The platform's ten moves of 0.1 add 1 to x, while the hero's own speed adds 10 * 0.02 = 0.2 to
// y; neither may cancel the other.
TEST_F(RidingTest, AChildBodyRidesAParentMovedByCodeAndKeepsItsOwnMotion) {
    heroBody->setVelocity({0, 1});
    for (int i = 1; i <= 10; ++i) {
        platform->transform().setPosition({0.1f * static_cast<float>(i), 0, 0});
        steps(1);
    }
    EXPECT_NEAR(hero->transform().position().x, 1, 1e-3);
    EXPECT_NEAR(hero->transform().position().y, 1.2f, 1e-3);
    // The body is where the object is: a query finds it there.
    EXPECT_NE(world.overlapBox({1, 1.2f}, {0.1f, 0.1f}, 0, {1u << hero->layer()}), nullptr);
}

TEST_F(PhysicsTest, AChildColliderIsPartOfItsAncestorsBodyAndMovesWithIt) {
    engine::GameObject& hero = box("Hero", {0, 0}).gameObject();
    engine::PhysicsBody& heroBody = body(hero);
    // The feet reach down to -0.9 and the ground's top is at -0.85, so they overlap by 0.05, while
    // the hero's own box ends at -0.5 and stays clear. After 25 steps at speed 10 the feet are at
    // x = 5, right over the ground.
    engine::BoxCollider& feet = box("Feet", {0, -0.8f}, true, {0.5f, 0.2f});
    feet.gameObject().transform().setParent(&hero.transform());
    box("Ground", {5, -1.1f}, true, {1, 0.5f});  // below the hero, within reach of its feet
    heroBody.setVelocity({10, 0});
    steps(25);
    EXPECT_EQ(feet.attachedBody(), &heroBody);
    EXPECT_NEAR(feet.transform().position().x, 5, 1e-3);
    // The feet trigger's events go to the feet object, not to the hero.
    EXPECT_THAT(events(), ::testing::IsSupersetOf({"Feet enter Ground", "Ground enter Feet"}));
    EXPECT_THAT(events(), ::testing::Each(::testing::Not(::testing::HasSubstr("Hero"))));
    hero.requireComponent<engine::PhysicsBody>().setEnabled(false);
    EXPECT_EQ(feet.attachedBody(), nullptr);  // static world geometry now
    EXPECT_EQ(feet.shapeCount(), 1);
}

TEST_F(PhysicsTest, ACodeMoveOfAChildColliderMovesItOnItsBody) {
    engine::GameObject& hero = box("Hero", {0, 0}).gameObject();
    body(hero, BodyType::Kinematic);
    engine::BoxCollider& head = box("Head", {0, 1}, true, {0.5f, 0.5f});
    head.gameObject().transform().setParent(&hero.transform());
    // The parent is at the origin, so local (0, 3) is also the world position where the query
    // looks.
    head.gameObject().transform().setLocalPosition({0, 3, 0});
    steps(1);
    const engine::LayerMask all{~0u};
    // The head is a trigger, so the query has to ask for triggers explicitly.
    EXPECT_EQ(world.overlapBox({0, 3}, {0.1f, 0.1f}, 0, all, engine::QueryTriggers::Include),
              &head);
}

}  // namespace
}  // namespace physics_test
