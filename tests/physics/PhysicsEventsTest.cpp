#include <gmock/gmock.h>

#include "PhysicsFixture.h"

namespace physics_test {
namespace {

using engine::Vec2;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

/// A sleeping trigger that overlaps a body from the start, and a switch that wakes it.
class FirstFrameTest : public PhysicsTest {
  protected:
    FirstFrameTest() {
        body(box("Target", {0, 0}).gameObject());
        sleeper = &object("Sleeper", {0.2f, 0});
        sleeper->addComponent<engine::BoxCollider>().setTrigger(true);
        starter = &sleeper->addComponent<StartThenEvents>();
        sleeper->setActive(false);
    }
    engine::GameObject* sleeper;
    StartThenEvents* starter;
};

TEST_F(FirstFrameTest, AnObjectSwitchedOnInAStepStartsBeforeItsEvents) {
    object("Switch", {5, 5}).addComponent<SwitchOnInAStep>().target = "Sleeper";
    engine.runFrame(0.05f);  // a slow device: two steps in one frame
    // Step 1 switches it on and meets the target at once; step 2 includes it.
    EXPECT_THAT(events(),
                ElementsAre("Sleeper first", "Sleeper enter Target", "Target enter Sleeper",
                            "Sleeper step", "Sleeper stay Target", "Target stay Sleeper"));
}

TEST_F(FirstFrameTest, AnObjectSwitchedOnInAStepTakesPartInTheNextStepOfTheSameFrame) {
    sleeper->transform().setPosition({10, 10, 0});  // away from everything
    object("Switch", {5, 5}).addComponent<SwitchOnInAStep>().target = "Sleeper";
    engine.runFrame(0.05f);
    EXPECT_THAT(events(), ElementsAre("Sleeper first", "Sleeper step"));
}

TEST_F(FirstFrameTest, AComponentSwitchedOnBetweenFramesStartsBeforeALeaveDeliveredAtOnce) {
    starter->setEnabled(false);
    sleeper->setActive(true);
    steps(2);
    engine.log().clear();
    starter->setEnabled(true);
    engine.find("Target")->requireComponent<engine::BoxCollider>().setEnabled(false);
    EXPECT_THAT(events(),
                ElementsAre("Sleeper first", "Sleeper exit Target", "Target exit Sleeper"));
}

/// A hero body moving right at 10 m/s through a coin trigger 1 m wide: it overlaps the coin for
/// a few steps and leaves.
class TriggerTest : public PhysicsTest {
  protected:
    TriggerTest() {
        box("Coin", {0, 0}, true);
        hero = &box("Hero", {-1.5f, 0}, false, {0.5f, 0.5f});
        heroBody = &body(hero->gameObject());
        heroBody->setVelocity({10, 0});
    }
    engine::BoxCollider* hero;
    engine::PhysicsBody* heroBody;
};

TEST_F(TriggerTest, EnterStayEveryStepThenExitReachBothObjectsTriggerFirst) {
    // One word per step for what happened in it.
    std::string story;
    for (int step = 0; step < 14; ++step) {
        engine.log().clear();
        steps(1);
        const auto log = events();
        if (log.empty()) {
            story += '-';
            continue;
        }
        ASSERT_EQ(log.size(), 2u) << "one event per object and step";
        const std::string hook = log[0].substr(5, log[0].find(' ', 5) - 5);
        EXPECT_EQ(log[0], "Coin " + hook + " Hero");
        EXPECT_EQ(log[1], "Hero " + hook + " Coin");
        story += hook == "enter" ? 'E' : hook == "stay" ? 'S' : 'X';
    }
    // 1.5 m of overlapping travel at 0.2 m per step.
    EXPECT_THAT(story, ::testing::MatchesRegex("-+ES{6,8}X-+"));
}

TEST_F(TriggerTest, DisabledColliderRaisesNothing) {
    hero->setEnabled(false);
    steps(8);
    EXPECT_THAT(events(), IsEmpty());
    EXPECT_EQ(hero->shapeCount(), 0);
}

TEST_F(TriggerTest, DisablingOrDeactivatingInsideEndsThePairAtOnce) {
    steps(6);
    engine.log().clear();
    hero->setEnabled(false);
    EXPECT_THAT(events(), ElementsAre("Coin exit Hero", "Hero exit Coin"));
    engine.log().clear();
    hero->setEnabled(true);
    steps(1);
    EXPECT_THAT(events(), ElementsAre("Coin enter Hero", "Hero enter Coin"));
    engine.log().clear();
    engine.find("Coin")->setActive(false);
    // The coin's collider comes before its recorder, which still runs when the pair ends.
    EXPECT_THAT(events(), ElementsAre("Coin exit Hero", "Hero exit Coin"));
}

TEST_F(TriggerTest, DestroyedObjectStillSeesTheEventsOfItsFrameAndLeavesAtItsEnd) {
    engine.find("Coin")->addComponent<DestroyOnEnter>();
    steps(6);
    // The coin removed itself in its handler; the hero's handler of that step still saw it,
    // and the removal at the end of the frame ended the pair.
    EXPECT_THAT(events(), ElementsAre("Coin enter Hero", "Hero enter Coin", "Coin exit Hero",
                                      "Hero exit Coin"));
    EXPECT_EQ(engine.find("Coin"), nullptr);
}

TEST_F(TriggerTest, AKinematicTriggerThatStartsToFallKeepsItsPairs) {
    engine::PhysicsBody& coin = body(*engine.find("Coin"), engine::BodyType::Kinematic);
    steps(6);
    engine.log().clear();
    coin.setKinematic(false);
    steps(2);
    EXPECT_THAT(events(), ElementsAre("Coin stay Hero", "Hero stay Coin", "Coin stay Hero",
                                      "Hero stay Coin"));
}

// A bolt's flash switched on over a hero standing still: the sleeping body wakes and the two
// meet in the next step; a body elsewhere sleeps on.
TEST_F(PhysicsTest, ATriggerSwitchedOnOverASleepingBodyWakesItAndTheyMeet) {
    engine::PhysicsBody& under = body(box("Hero", {0, 0}).gameObject());
    engine::PhysicsBody& away = body(box("Far", {5, 0}).gameObject());
    engine::GameObject& flash = box("Flash", {0.2f, 0}, true).gameObject();
    flash.setActive(false);
    steps(120);
    ASSERT_FALSE(under.isAwake());
    ASSERT_FALSE(away.isAwake());
    engine.log().clear();
    flash.setActive(true);
    steps(1);
    EXPECT_THAT(events(), ElementsAre("Flash enter Hero", "Hero enter Flash"));
    EXPECT_FALSE(away.isAwake());
}

TEST_F(PhysicsTest, ContactBeginsOnceOnBothObjectsEachWithItsOwnNormal) {
    world.setGravity({0, -9.81f});
    engine::BoxCollider& ground = box("Ground", {0, 0}, false, {10, 1});
    ground.gameObject().setTag("Ground");
    engine::BoxCollider& crate = box("Crate", {0, 2});
    crate.gameObject().setTag("Crate");
    body(crate.gameObject());
    auto& onGround = ground.gameObject().addComponent<ContactProbe>();
    auto& onCrate = crate.gameObject().addComponent<ContactProbe>();
    steps(60);
    EXPECT_THAT(events(), ElementsAre("Ground contact Crate", "Crate contact Ground"));
    EXPECT_NEAR(crate.transform().position().y, 1.0f, 0.02f);
    EXPECT_EQ(onCrate.count, 1);
    EXPECT_EQ(onCrate.otherTag, "Ground");
    EXPECT_EQ(onCrate.ownCollider, &crate);
    EXPECT_NEAR(onCrate.normal.y, -1, 1e-4);
    EXPECT_EQ(onCrate.pointCount, 2);
    EXPECT_NEAR(onCrate.point.y, 0.5f, 0.02f);
    EXPECT_EQ(onGround.otherTag, "Crate");
    EXPECT_NEAR(onGround.normal.y, 1, 1e-4);
}

TEST(PhysicsClasses, BodiesAndCollidersHandleNoContactsThemselves) {
    for (const char* name : {"PhysicsBody", "BoxCollider", "CircleCollider", "EdgeCollider",
                             "Tilemap", "TilemapCollider"})
        EXPECT_FALSE(testRegistry().require(name).handlesContacts) << name;
    EXPECT_TRUE(testRegistry().require("EventRecorder").handlesContacts);
}

}  // namespace
}  // namespace physics_test
