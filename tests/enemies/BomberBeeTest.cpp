/*
 * Follows a bee from hovering through its glide to the explosion and its disappearance. The
 * fixture places bee and trigger zone apart and hands the bee to the zone's activator, so a glide
 * starts either when the hero enters the zone or by a direct ActivateBee call. The tests then step
 * the level and read the bee's position, the explosion copies and the bee reference, which turns
 * false once the object is gone.
 */
#include <gtest/gtest.h>

#include "enemies/BeeActivator.h"
#include "enemies/EnemyLevel.h"

namespace {

/// A bee hovering at (8, 6) and its activator zone around the hero's place at (2, 1).
class Bee : public testing::Test {
  protected:
    Bee() {
        bee = enemies.place({{"name", "Bee"},
                             {"tag", "Enemy"},
                             {"components",
                              {{{"class", "PhysicsBody"}, {"fields", {{"gravityScale", 0}}}},
                               {{"class", "CircleCollider"}, {"fields", {{"radius", 0.4}}}},
                               {{"class", "BomberBeeAI"},
                                {"fields", {{"destroyBeeDelay", 0.5}, {"beeSpeed", 1}}}}}}},
                            {8, 6, 0});
        // The zone is 3 × 3 around (20, 1), so it spans x 18.5 to 21.5 and y -0.5 to 2.5: (20, 1)
        // and (21, 2) lie inside, (30, 1) outside.
        engine::GameObject& zone = enemies.place(
            {{"name", "Zone"},
             {"components",
              {{{"class", "BoxCollider"}, {"fields", {{"size", {3, 3}}, {"isTrigger", true}}}},
               {{"class", "BeeActivator"}}}}},
            {20, 1, 0});
        zone.requireComponent<BeeActivator>().bee = bee;
        enemies.level.frames(1);
        activator = &zone;
    }
    /// Moves the hero into the zone (or out of it) before the next physics step.
    void heroTo(engine::Vec3 place) { enemies.hero().transform().setPosition(place); }
    engine::Vec3 beeAt() { return bee->transform().position(); }

    EnemyLevel enemies;
    engine::Ref<engine::GameObject> bee;
    engine::GameObject* activator = nullptr;
};

TEST_F(Bee, TheHeroEnteringItsZoneSendsItGlidingToWhereTheHeroStood) {
    heroTo({20, 1, 0});
    enemies.level.frames(1);
    heroTo({30, 1, 0});  // the target does not follow
    // The way from (8, 6) to (20, 1) is 13 units long, yet it must be over after about 1.05 s at
    // beeSpeed 1, so that field is not in units per second.
    enemies.level.run(0.5f);
    EXPECT_GT(beeAt().x, 8);
    EXPECT_LT(beeAt().x, 20);
    enemies.level.run(0.55f);
    EXPECT_NEAR(beeAt().x, 20, 0.01f);
    EXPECT_NEAR(beeAt().y, 1, 0.01f);
}

TEST_F(Bee, OthersInTheZoneLeaveItHovering) {
    enemies.wall("Enemy", {20, 1, 0}).addComponent<engine::PhysicsBody>().setGravityScale(0);
    enemies.level.run(1);
    EXPECT_EQ(beeAt(), (engine::Vec3{8, 6, 0}));
}

TEST_F(Bee, EnteringAgainDuringTheGlideRetargetsIt) {
    heroTo({20, 1, 0});
    enemies.level.frames(1);
    heroTo({30, 1, 0});
    enemies.level.run(0.3f);
    heroTo({21, 2, 0});
    enemies.level.frames(1);
    heroTo({30, 1, 0});
    enemies.level.run(1.1f);
    EXPECT_NEAR(beeAt().x, 21, 0.01f);
    EXPECT_NEAR(beeAt().y, 2, 0.01f);
}

TEST_F(Bee, ExplodesAtTheGroundsOriginAndVanishesAfterItsDelay) {
    // A long floor whose origin lies far from where the bee comes down on it.
    enemies.wall("Ground", {0, 3, 0}, {40, 1});
    // The post stands in the bee's way down, so the bee meets it before the floor, whose top is at
    // 3.5.
    enemies.wall("Untagged", {8, 4.5f, 0}, {0.2f, 0.2f});
    bee->requireComponent<BomberBeeAI>().ActivateBee({8, 3.6f, 0});
    enemies.secondsUntil([&] { return !enemies.level.copies("sfx_enemy_explosion").empty(); }, 2);
    enemies.level.run(0.2f);
    ASSERT_EQ(enemies.level.copies("sfx_enemy_explosion").size(), 1u) << "the post is no ground";
    EXPECT_EQ(enemies.level.copies("sfx_enemy_explosion")[0]->transform().position(),
              (engine::Vec3{0, 3, 0}));
    // 0.2 + 0.25 = 0.45 s after the explosion the bee is still there; 0.1 s more passes its delay
    // of 0.5 s.
    enemies.level.run(0.25f);
    EXPECT_TRUE(bee);
    enemies.level.run(0.1f);
    EXPECT_FALSE(bee);
}

TEST_F(Bee, ExplodesOnMeetingTheHeroAndVanishesAfterItsDelay) {
    bee->requireComponent<BomberBeeAI>().ActivateBee(enemies.hero().transform().position());
    enemies.secondsUntil([&] { return !enemies.level.copies("sfx_enemy_explosion").empty(); }, 2);
    ASSERT_EQ(enemies.level.copies("sfx_enemy_explosion").size(), 1u);
    enemies.level.run(0.55f);
    EXPECT_FALSE(bee);
}

}  // namespace
