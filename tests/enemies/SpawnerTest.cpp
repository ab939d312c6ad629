/*
 * Pairs of classes that must behave alike share one set of tests here: two spawners that copy a
 * template at a steady rhythm, and two leapers that are pushed up, turn over when they stop rising
 * and vanish after a delay. The class name is the test parameter and goes into the JSON from which
 * the object is built. Each test then moves game time forward in frames or seconds and checks the
 * state just before and just after a change is due.
 */
#include <gtest/gtest.h>

#include <string>

#include "enemies/EnemyLevel.h"

namespace {

// The two spawner classes take their template's name under different field names, so the field
// travels with the class.
struct SpawnerKind {
    const char* spawner;
    const char* templateField;
};

/// A spawner of the case's class that makes a bare "Thing" every 2 seconds.
class SpawnRhythm : public testing::TestWithParam<SpawnerKind> {
  protected:
    // The template file is written before the spawner that names it is placed, so it is there when
    // the first copy is made.
    SpawnRhythm() {
        enemies.level.test().writeAsset("templates/Thing.json", R"({"name": "Thing"})");
        enemies.place({{"name", "Spawner"},
                       {"components",
                        {{{"class", GetParam().spawner},
                          {"fields", {{GetParam().templateField, "Thing"}, {"spawnDelay", 2}}}}}}},
                      {5, 6, 0});
    }
    std::size_t things() { return enemies.level.copies("Thing").size(); }
    EnemyLevel enemies;
};

TEST_P(SpawnRhythm, MakesOneAtOnceAndThenOneEveryDelay) {
    enemies.level.frames(1);
    ASSERT_EQ(things(), 1u);
    EXPECT_EQ(enemies.level.copies("Thing")[0]->transform().position(), (engine::Vec3{5, 6, 0}));
    // Copies are due 0, 2, 4 and 6 s after the first. The checks fall at about 1.95 s (one), 2.05
    // s (two) and 6.05 s (four), which leaves 0.05 s on either side of the second.
    enemies.level.run(1.95f);
    EXPECT_EQ(things(), 1u);
    enemies.level.run(0.1f);
    EXPECT_EQ(things(), 2u);
    enemies.level.run(4);
    EXPECT_EQ(things(), 4u);
}

TEST_P(SpawnRhythm, StopsWhileGameTimeStandsStill) {
    enemies.level.frames(1);
    enemies.level.ctrl().SetPause();
    // Unpaused, these 5 s would bring two more copies, at 2 and 4 s.
    enemies.level.run(5);
    EXPECT_EQ(things(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Classes, SpawnRhythm,
                         testing::Values(SpawnerKind{"EnemySpawner", "enemy"},
                                         SpawnerKind{"FishSpawner", "fish"}),
                         [](const auto& info) { return std::string(info.param.spawner); });

/// A leaper of the case's class (the fish, or the rock boss's rock) pushed up by jumpSpeed.
class Leap : public testing::TestWithParam<const char*> {
  protected:
    // The collider is a trigger, so nothing solid stops the leap. The delay of 3 is the leaper's
    // lifetime in seconds.
    engine::GameObject& leaper(float jumpSpeed) {
        return enemies.place(
            {{"name", "Leaper"},
             {"tag", "Enemy"},
             {"components",
              {{{"class", "SpriteRenderer"}},
               {{"class", "PhysicsBody"}},
               {{"class", "CircleCollider"}, {"fields", {{"radius", 0.3}, {"isTrigger", true}}}},
               {{"class", GetParam()}, {"fields", {{"jumpSpeed", jumpSpeed}, {"delay", 3}}}}}}},
            {-5, 0, 0});
    }
    bool upsideDown(engine::GameObject& leaper) {
        return leaper.requireComponent<engine::SpriteRenderer>().flipY();
    }
    EnemyLevel enemies;
};

TEST_P(Leap, RisesHeadUpFallsUpsideDownAndVanishesAfterItsDelay) {
    // A Ref tests false once its object is destroyed, which the last check needs; a plain
    // reference could not tell.
    engine::Ref<engine::GameObject> fish = leaper(500);
    enemies.level.frames(3);
    const auto& body = fish->requireComponent<engine::PhysicsBody>();
    // 500 * 0.02 gives 10 upwards, and two steps of gravity take off about 0.39, leaving about
    // 9.6.
    EXPECT_NEAR(body.velocity().y, 10 - 9.81f * 0.04f, 0.3f) << "one push of 500 N for 0.02 s";
    EXPECT_FALSE(upsideDown(*fish));
    // A rise at 10 against 9.81 ends after about 1.02 s, so by now it is falling.
    enemies.level.run(1.2f);
    EXPECT_LT(body.velocity().y, 0);
    EXPECT_TRUE(upsideDown(*fish));
    // Three frames, 1.2 s and 1.7 s make 2.95 s, just short of the delay; the next 0.1 s passes
    // it.
    enemies.level.run(1.7f);
    EXPECT_TRUE(fish);
    enemies.level.run(0.1f);
    EXPECT_FALSE(fish);
}

TEST_P(Leap, WithNoPushItDropsAtOnceUpsideDown) {
    engine::GameObject& fish = leaper(0);
    enemies.level.frames(1);
    EXPECT_TRUE(upsideDown(fish)) << "from its first frame, still at rest";
    enemies.level.frames(1);
    EXPECT_TRUE(upsideDown(fish));
    EXPECT_LT(fish.transform().position().y, 0);
}

// Not rising is falling: at rest (no push, no weight) it is shown upside down.
TEST_P(Leap, AtRestItIsShownUpsideDown) {
    engine::GameObject& fish = leaper(0);
    // Weight is taken away before the first frame, so the speed stays exactly 0.
    fish.requireComponent<engine::PhysicsBody>().setGravityScale(0);
    enemies.level.frames(2);
    EXPECT_EQ(fish.requireComponent<engine::PhysicsBody>().velocity().y, 0);
    EXPECT_TRUE(upsideDown(fish));
}

// No name function is given, so the cases are numbered: 0 is FishAI, 1 is BossRockAI.
INSTANTIATE_TEST_SUITE_P(Classes, Leap, testing::Values("FishAI", "BossRockAI"));

}  // namespace
