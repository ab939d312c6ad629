#include <gtest/gtest.h>

#include <string>

#include "core/TestLevel.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsBody.h"
#include "platform/render/Animator.h"

namespace {

/// The test level with a right-flying bullet at (1, 3), three units left of a solid object
/// tagged as the case says.
class BulletHit : public testing::TestWithParam<const char*> {
  protected:
    BulletHit() {
        level.load();
        level.frames(1);
        target = &level.engine().createObject("Target");
        target->setTag(GetParam());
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
    level.run(0.4f);
    EXPECT_FALSE(target);
    EXPECT_FALSE(bullet);
    EXPECT_EQ(level.times("playerHIt"), 1);
    EXPECT_TRUE(shaken());
    ASSERT_EQ(level.copies("BigCoin").size(), 1u);
    EXPECT_EQ(level.copies("BigCoin")[0]->transform().position(), (engine::Vec3{4, 3, 20}));
    EXPECT_EQ(level.progress().score, TestLevel::placedRecord().score);
}

TEST_P(BulletPass, FliesOnThroughAnythingElse) {
    level.run(0.6f);
    EXPECT_TRUE(target);
    ASSERT_TRUE(bullet);
    EXPECT_GT(bullet->transform().position().x, 5);
    EXPECT_FALSE(level.logged("playerHIt"));
    EXPECT_FALSE(shaken());
    EXPECT_TRUE(level.copies("BigCoin").empty());
}

INSTANTIATE_TEST_SUITE_P(Targets, BulletKill, testing::Values("Enemy", "LavaRock"));
INSTANTIATE_TEST_SUITE_P(Others, BulletPass,
                         testing::Values("enemy", "Player", "Ground", "BossBullet", "Untagged"));

TEST(Bullet, KeepsItsOwnVelocityWhateverPushesIt) {
    TestLevel level;
    level.load();
    level.frames(1);
    engine::GameObject& bullet =
        level.engine().instantiate(level.engine().templates().get("bullet_left"), {0, 3, 0});
    auto& body = bullet.requireComponent<engine::PhysicsBody>();
    level.frames(1);
    body.setGravityScale(1);
    body.setVelocity({3, -7});
    body.addImpulse({0, 50});
    level.frames(1);
    EXPECT_EQ(body.velocity(), (engine::Vec2{-10, 0}));
}

}  // namespace
