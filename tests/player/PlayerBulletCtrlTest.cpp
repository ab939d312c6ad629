/*
 * Flies bullets from the level's templates into tagged boxes and checks what the tag decides: an
 * "Enemy" or "LavaRock" is destroyed with the bullet and leaves a big coin, while other tags let
 * it through. The fixture builds the same shot for both outcomes, and each tag runs at two frame
 * lengths, since a long frame packs several physics steps together. Two separate tests cover a
 * bullet activated in the middle of a frame and one pushed by outside forces.
 */
#include <gtest/gtest.h>

#include <string>
#include <tuple>

#include "core/TestLevel.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsBody.h"
#include "platform/render/Animator.h"

namespace {

/// A tag of the object in the bullet's way, and the length of the frames played: 1/60 s, or
/// 0.05 s as on a slow device (two or three physics steps a frame).
using BulletCase = std::tuple<const char*, float>;

std::string caseName(const testing::TestParamInfo<BulletCase>& info) {
    // The limit lies between 1/60 (about 0.017) and 0.05, so the two runs of one tag get different
    // names, such as "Enemy" and "EnemySlowFrames".
    const float frame = std::get<1>(info.param);
    return std::string(std::get<0>(info.param)) + (frame > 0.03f ? "SlowFrames" : "");
}

/// The test level with a right-flying bullet at (1, 3), three units left of a solid object
/// tagged as the case says.
class BulletHit : public testing::TestWithParam<BulletCase> {
  protected:
    BulletHit() {
        level.test().setFrameSeconds(std::get<1>(GetParam()));
        level.load();
        level.frames(1);
        target = &level.engine().createObject("Target");
        target->setTag(std::get<0>(GetParam()));
        target->transform().setPosition({4, 3, 0});
        target->addComponent<engine::BoxCollider>();
        bullet =
            &level.engine().instantiate(level.engine().templates().get("bullet_right"), {1, 3, 0});
    }
    bool shaken() {
        return level.object("Shake").requireComponent<engine::Animator>().boolean("shake");
    }

    TestLevel level;
    engine::Ref<engine::GameObject> target;
    engine::Ref<engine::GameObject> bullet;
};

using BulletKill = BulletHit;
using BulletPass = BulletHit;

TEST_P(BulletKill, EndsTheTargetAndItselfAndDropsABigCoin) {
    // At 10 units a second, the speed checked for the left bullet below, 0.4 s covers four units,
    // more than the three to the target.
    level.run(0.4f);
    // A Ref turns false once its object is destroyed, so both can still be asked here.
    EXPECT_FALSE(target);
    EXPECT_FALSE(bullet);
    EXPECT_EQ(level.times("playerHIt"), 1);
    EXPECT_TRUE(shaken());
    ASSERT_EQ(level.copies("BigCoin").size(), 1u);
    // The coin keeps the target's x and y but lies at a z of 20.
    EXPECT_EQ(level.copies("BigCoin")[0]->transform().position(), (engine::Vec3{4, 3, 20}));
    // The kill itself adds nothing to the score.
    EXPECT_EQ(level.progress().score, TestLevel::placedRecord().score);
}

TEST_P(BulletPass, FliesOnThroughAnythingElse) {
    // Longer than in the kill test: from x = 1 the bullet needs over four units to be seen beyond
    // x = 5, past the target.
    level.run(0.6f);
    EXPECT_TRUE(target);
    ASSERT_TRUE(bullet);
    EXPECT_GT(bullet->transform().position().x, 5);
    EXPECT_FALSE(level.logged("playerHIt"));
    EXPECT_FALSE(shaken());
    EXPECT_TRUE(level.copies("BigCoin").empty());
}

const auto frameLengths = testing::Values(1.0f / 60, 0.05f);
INSTANTIATE_TEST_SUITE_P(Targets, BulletKill,
                         testing::Combine(testing::Values("Enemy", "LavaRock"), frameLengths),
                         caseName);
// Tags are compared with their case, so "enemy" belongs here and not with the targets.
INSTANTIATE_TEST_SUITE_P(Others, BulletPass,
                         testing::Combine(testing::Values("enemy", "Player", "Ground", "BossBullet",
                                                          "Untagged"),
                                          frameLengths),
                         caseName);

/// Switches an object on in its first physics step, as a trigger handler might in mid-frame.
class SwitchOnInAStep : public engine::Behaviour {
  public:
    engine::Ref<engine::GameObject> target;
    void onPhysicsStep() override {
        // The null check covers the steps before a target is assigned, and the active check makes
        // the switch act once.
        if (target && !target->activeSelf()) target->setActive(true);
    }
};

TEST(Bullet, SwitchedOnOverAnEnemyInASlowFrameItStartsFirstAndHits) {
    TestLevel level;
    level.test().registry().add<SwitchOnInAStep>("SwitchOnInAStep");
    level.test().setFrameSeconds(0.05f);  // three physics steps a frame
    level.load();
    level.frames(1);
    engine::GameObject& enemy = level.engine().createObject("Enemy nearby");
    enemy.setTag("Enemy");
    enemy.transform().setPosition({4, 3, 0});
    enemy.addComponent<engine::BoxCollider>();
    engine::GameObject& bullet =
        level.engine().instantiate(level.engine().templates().get("bullet_right"), {4, 3, 0});
    // Switched off before it has played a frame, so its start is still due when the physics step
    // switches it on.
    bullet.setActive(false);
    level.engine().createObject("Switch").addComponent<SwitchOnInAStep>().target = bullet;
    level.frames(2);
    // Exactly one hit, although more steps follow in the same frame with the two boxes
    // overlapping.
    EXPECT_EQ(level.times("playerHIt"), 1);
    EXPECT_EQ(level.errors(), 0) << "the bullet found its screen shake before the hit";
    EXPECT_EQ(level.copies("BigCoin").size(), 1u);
}

TEST(Bullet, KeepsItsOwnVelocityWhateverPushesIt) {
    TestLevel level;
    level.load();
    level.frames(1);
    engine::GameObject& bullet =
        level.engine().instantiate(level.engine().templates().get("bullet_left"), {0, 3, 0});
    auto& body = bullet.requireComponent<engine::PhysicsBody>();
    level.frames(1);
    // Gravity, a set velocity and an impulse all act on the body at once; one frame later the
    // exact flight velocity must be back, with nothing of them left.
    body.setGravityScale(1);
    body.setVelocity({3, -7});
    body.addImpulse({0, 50});
    level.frames(1);
    EXPECT_EQ(body.velocity(), (engine::Vec2{-10, 0}));
}

}  // namespace
