/*
 * These tests check components that act on whatever touches their collider: a zone that kills the
 * hero and destroys most other things, two zones that fling bodies sideways, and a component whose
 * owner vanishes on touching food. The zone tests put a trigger box at (10, 1) first, then bring a
 * body or the hero to the same point and let frames run before reading the result. Results are
 * read from the scene, the saved progress and the log. An object that may have been destroyed is
 * looked up again by name, because an earlier reference to it may be dead.
 */
#include <gtest/gtest.h>

#include <string>

#include "enemies/GarbageCtrl.h"
#include "enemies/Zombiegrab.h"
#include "enemies/ZombiegrabRightSide.h"
#include "enemies/food.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CircleCollider.h"
#include "platform/physics/PhysicsBody.h"
#include "player/HeroLevel.h"

namespace {

/// The test level with a zone at (10, 1) and a way to drop things into it.
class Hazards : public HeroLevel {
  protected:
    // One body collider, as the shipped heroes have.
    Hazards() { cat().requireComponent<engine::CircleCollider>().setEnabled(false); }

    // The component under test is the type argument. It goes on last, when the object already has
    // its place and its trigger box. As a trigger the box reports overlaps without pushing things
    // out.
    template <class Zone>
    engine::GameObject& zone() {
        engine::GameObject& zone = level.engine().createObject("Zone");
        zone.transform().setPosition({10, 1, 0});
        auto& box = zone.addComponent<engine::BoxCollider>();
        box.setSize({4, 2});
        box.setTrigger(true);
        zone.addComponent<Zone>();
        return zone;
    }
    /// A weightless body tagged `tag`, put into the zone.
    engine::GameObject& drop(const std::string& tag, const std::string& name = "Thing") {
        engine::GameObject& thing = level.engine().createObject(name);
        thing.setTag(tag);
        thing.transform().setPosition({10, 1, 0});
        // Without weight the thing moves only if something acts on it, so a speed measured
        // afterwards comes from the zone.
        thing.addComponent<engine::PhysicsBody>().setGravityScale(0);
        thing.addComponent<engine::BoxCollider>().setSize({0.5f, 0.5f});
        // Contacts are found while frames run, and a destroyed object must be gone before a test
        // looks for it. The returned reference is of no use if the zone destroyed the thing.
        level.frames(3);
        return thing;
    }
    // The hero is set straight into the zone, without walking there, and the frames let the
    // overlap take effect.
    void heroInto() {
        cat().transform().setPosition({10, 1, 0});
        level.frames(3);
    }
};

TEST_F(Hazards, TheKillZoneTakesALifeFromAHeroAtFullHealth) {
    zone<GarbageCtrl>();
    heroInto();
    EXPECT_FALSE(cat().activeSelf());
    EXPECT_EQ(level.progress().lives, 2);
    EXPECT_TRUE(level.logged("Data Saved"));
    // The life goes from 3 to 2 while health still reads 20: this death does not need the health
    // to run out.
    EXPECT_EQ(hero().CurrentHealth(), 20);
}

// The shipped hero's feet are a trigger tagged "PlayerFeet" below its body, so a fall into a pit
// brings them into the zone a step before the body.
TEST_F(Hazards, AHeroFallingFeetFirstIntoTheKillZoneDiesWholeWithoutAnError) {
    zone<GarbageCtrl>();
    engine::GameObject& feet = level.object("Cat/Feet");
    feet.setTag("PlayerFeet");
    auto& sole = feet.addComponent<engine::BoxCollider>();
    sole.setSize({0.8f, 0.1f});
    sole.setTrigger(true);
    // The hero starts above the zone, and its weight is switched on so that it really falls in.
    cat().transform().setPosition({10, 3.2f, 0});
    body().setGravityScale(1);
    // Up to the frame the hero dies: after it the level starts the life again with a new hero.
    for (int frame = 0; frame < 120 && cat().activeSelf(); ++frame) level.frames(1);
    // This also tells a death from a loop that merely used up its 120 frames.
    EXPECT_FALSE(cat().activeSelf());
    EXPECT_EQ(level.progress().lives, 2);
    EXPECT_NO_THROW(level.object("Cat/Feet")) << "the feet go with the hero, not before it";
    EXPECT_EQ(level.errors(), 0);
}

// One tag, and whether the kill zone destroys a thing that carries it.
struct ErasedCase {
    const char* tag;
    bool erased;
};

class KillZoneErases : public Hazards, public testing::WithParamInterface<ErasedCase> {};

TEST_P(KillZoneErases, AllButTheProtectedTags) {
    zone<GarbageCtrl>();
    drop(GetParam().tag);
    // Comparing two truth values lets one body serve both kinds of case: an erased thing is gone
    // and leaves no "NotErased" in the log, a protected one is still there and does.
    EXPECT_EQ(level.engine().find("Thing") == nullptr, GetParam().erased);
    EXPECT_EQ(level.logged("NotErased"), !GetParam().erased);
}

// The tag becomes the test's name, so each tag may appear once and may hold only letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(Tags, KillZoneErases,
                         testing::Values(ErasedCase{"Enemy", true},
                                         ErasedCase{"PlayerBullet", true}, ErasedCase{"Coin", true},
                                         ErasedCase{"Untagged", true},
                                         ErasedCase{"Level_1_Captive", false},
                                         ErasedCase{"LevelOneBoss", false},
                                         ErasedCase{"Ground", false}),
                         [](const auto& info) { return std::string(info.param.tag); });

TEST_F(Hazards, ASwitchedOffKillZoneKillsAndRemovesNothing) {
    // Switched off before anything enters, so no contact is made with an active zone.
    zone<GarbageCtrl>().setActive(false);
    drop("Enemy");
    heroInto();
    EXPECT_NE(level.engine().find("Thing"), nullptr);
    EXPECT_TRUE(cat().activeSelf());
    EXPECT_EQ(level.progress().lives, 3);
}

TEST_F(Hazards, GrabZonesFlingEnemiesAndTheHeroAlike) {
    zone<Zombiegrab>();
    engine::GameObject& enemy = drop("Enemy");
    const engine::Vec2 v = enemy.requireComponent<engine::PhysicsBody>().velocity();
    // A force of 1850 to the left during one 0.02 s step gives a unit mass a speed of 37; the
    // upward 105 gives 2.1.
    EXPECT_NEAR(v.x, -1850 * 0.02f, 0.5f);
    EXPECT_NEAR(v.y, 105 * 0.02f, 0.5f);

    heroInto();  // the hero's own running takes over its speed in the next frame step
    EXPECT_LT(cat().transform().position().x, 10 - 0.5f);
    EXPECT_NEAR(body().velocity().y, 105 * 0.02f, 0.5f);
}

TEST_F(Hazards, TheRightHandGrabZoneFlingsToTheRightAndPassesOverBodilessColliders) {
    zone<ZombiegrabRightSide>();
    // The post stands in the zone before the enemy comes. It has no PhysicsBody whose speed could
    // change, and the error count at the end must still be 0.
    engine::GameObject& post = level.engine().createObject("Post");  // static, no body
    post.transform().setPosition({10, 1, 0});
    post.addComponent<engine::BoxCollider>();
    engine::GameObject& enemy = drop("Enemy");
    const engine::Vec2 v = enemy.requireComponent<engine::PhysicsBody>().velocity();
    EXPECT_NEAR(v.x, 1850 * 0.02f, 0.5f);
    EXPECT_NEAR(v.y, 105 * 0.02f, 0.2f) << "and a little upwards";
    EXPECT_EQ(level.errors(), 0);
}

TEST_F(Hazards, AnEaterGoesWithTheFoodItTouches) {
    engine::GameObject& eater = drop("Enemy", "Eater");
    eater.addComponent<food>();
    // The stone touches the eater at the same spot as the fish does later, so touching alone is
    // ruled out as the cause. The tag "Food" decides, not the name "Fish".
    drop("Stone", "Stone");
    EXPECT_NE(level.engine().find("Eater"), nullptr) << "only food counts";
    drop("Food", "Fish");
    EXPECT_EQ(level.engine().find("Eater"), nullptr);
}

}  // namespace
