/*
 * Plays the hero through a small level and checks jumping, poses, movement, firing, the health
 * pool, death and the starting place. Four aliases of HeroLevel name the plain suites, and the
 * parameterized ones derive from the same fixture, so each test gets a fresh level. Input arrives
 * either as simulated keys, followed by frames, or as direct calls to the hero's methods. Results
 * are read from the body, the animator's "State", the sliders, the sound counts and the log.
 * Firing by touch and taking damage draw on one pool, CurrentHealth, which starts at 20.
 */
#include <gtest/gtest.h>

#include "objects/CameraCtrl.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Slider.h"
#include "player/HeroLevel.h"

namespace {

using engine::Key;

using HeroJump = HeroLevel;

TEST_F(HeroJump, OnePressOnTheGroundIsOneJump) {
    standOnGround();
    EXPECT_EQ(state(), 0);
    tap(Key::Space);
    level.frames(2);
    EXPECT_TRUE(hero().isJumping);
    // The lift is a force that reaches the velocity in a physics step: 300 over 0.02 s gives 6 for
    // a mass of 1. The tolerance of 0.5 leaves room for gravity.
    EXPECT_NEAR(body().velocity().y, 300 * 0.02f, 0.5f);
    EXPECT_EQ(level.audio().timesPlayed("playerJump"), 1);

    tap(Key::Space);  // in the air, before the double jump is armed
    level.frames(2);
    EXPECT_EQ(level.audio().timesPlayed("playerJump"), 1);
    // Without a second lift the upward speed can only shrink, so it must now lie under the lower
    // edge of the range above, 6 - 0.5 = 5.5.
    EXPECT_LT(body().velocity().y, 300 * 0.02f - 0.5f);
}

TEST_F(HeroJump, TheArmedDoubleJumpStopsTheHeroBeforeItsNewLift) {
    standOnGround();
    hold(Key::Right);
    tap(Key::Space);
    // 0.55 s is just past the arming delay of 0.5 s and still short enough for the hero to be in
    // the air.
    level.run(0.55f);
    ASSERT_FALSE(hero().isGrounded);
    // The run speed must be there before the press, or the zero expected after it would prove
    // nothing.
    ASSERT_EQ(body().velocity().x, 5);

    tap(Key::Space);  // the run to the right in this frame comes before the jump
    EXPECT_EQ(body().velocity().x, 0);
    EXPECT_EQ(body().velocity().y, 0);
    EXPECT_EQ(state(), 2);
    EXPECT_EQ(level.audio().timesPlayed("playerJump"), 2);
    // The press only cleared the velocity; the new lift shows once a physics step has run, which
    // two frames of 1/60 s are sure to contain.
    level.frames(2);
    EXPECT_GT(body().velocity().y, 5);

    tap(Key::Space);  // the double jump is used up
    EXPECT_EQ(level.audio().timesPlayed("playerJump"), 2);
}

TEST_F(HeroJump, ADoubleJumpLeftUnusedWaitsForTheNextTimeInTheAir) {
    standOnGround();
    tap(Key::Space);
    level.run(2);  // up, down and standing again, the double jump armed
    ASSERT_TRUE(hero().isGrounded);
    // Without gravity the hero stays at height 4 and cannot land before the press, which would
    // turn it into a jump from the ground.
    body().setGravityScale(0);
    cat().transform().setPosition({2, 4, 0});  // off a ledge
    level.frames(2);
    ASSERT_FALSE(hero().isGrounded);

    tap(Key::Space);
    // One sound is from the jump off the ground, the other from the press in the air, which had no
    // ground jump right before it.
    EXPECT_EQ(level.audio().timesPlayed("playerJump"), 2);
}

/// How many frames after a grounded jump the second press comes, and whether the double jump
/// is armed by then (delayForDoubleJump is 0.5 s, 30 frames).
struct ArmingCase {
    const char* name;
    int framesBetween;
    bool armed;
};

class HeroDoubleJumpArming : public HeroLevel, public testing::WithParamInterface<ArmingCase> {};

TEST_P(HeroDoubleJumpArming, ComesWithTheDelayAndNotBefore) {
    standOnGround();
    tap(Key::Space);
    // The tap plays a frame itself, so one is taken off here: for 29, 28 frames pass and the press
    // falls in the 29th, before the 30 that arm the double jump.
    level.frames(GetParam().framesBetween - 1);
    // On the ground a press would jump whether armed or not, and the sound count could not tell
    // the cases apart.
    ASSERT_FALSE(hero().isGrounded);
    tap(Key::Space);
    EXPECT_EQ(level.audio().timesPlayed("playerJump"), GetParam().armed ? 2 : 1);
}

INSTANTIATE_TEST_SUITE_P(Cases, HeroDoubleJumpArming,
                         testing::Values(ArmingCase{"JustBefore", 29, false},
                                         ArmingCase{"JustAfter", 32, true}),
                         [](const auto& info) { return std::string(info.param.name); });

/// The pose rules of the jump flags: a move or a stop leaves "State" alone while the hero is
/// jumping (or, for a stop, falling).
struct PoseCase {
    const char* name;
    bool jumping, falling;
    bool stop;  // else a run to the right
    int stateAfter;
};

class HeroPose : public HeroLevel, public testing::WithParamInterface<PoseCase> {};

TEST_P(HeroPose, FollowsTheJumpFlags) {
    const PoseCase& c = GetParam();
    // 2 is neither the running pose (1) nor the standing pose (0), so a call that writes "State"
    // is told from one that leaves it alone.
    cat().requireComponent<engine::Animator>().setInteger("State", 2);
    // The flags are set by hand and no frame runs before the check, so the hero's own update
    // cannot change them.
    hero().isJumping = c.jumping;
    hero().isFalling = c.falling;
    if (c.stop)
        hero().StopMoving();
    else
        hero().MoveHorizontal(5);
    EXPECT_EQ(state(), c.stateAfter);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, HeroPose,
    testing::Values(PoseCase{"RunningWhileJumpingKeepsThePose", true, false, false, 2},
                    PoseCase{"RunningOtherwiseRuns", false, true, false, 1},
                    PoseCase{"StoppingWhileFallingKeepsThePose", false, true, true, 2},
                    PoseCase{"StoppingWhileJumpingKeepsThePose", true, false, true, 2},
                    PoseCase{"StoppingOtherwiseStands", false, false, true, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(HeroJump, RunningShowsOneAndFallingShowsTwo) {
    standOnGround();
    hold(Key::Right);
    level.frames(1);
    EXPECT_EQ(state(), 1);
    EXPECT_FALSE(cat().requireComponent<engine::SpriteRenderer>().flipX());
    release(Key::Right);
    hold(Key::Left);
    level.frames(1);
    EXPECT_TRUE(cat().requireComponent<engine::SpriteRenderer>().flipX());
    release(Key::Left);
    level.frames(1);
    EXPECT_EQ(state(), 0);

    cat().transform().setPosition({2, 4, 0});
    level.frames(3);
    EXPECT_TRUE(hero().isFalling);
    EXPECT_EQ(state(), 2);
}

struct MoveCase {
    const char* name;
    Key keyboard;  // Key::Count: none
    bool touchLeft, touchRight;
    float velocityX;
    bool facesLeft;
};

class HeroMoves : public HeroLevel, public testing::WithParamInterface<MoveCase> {};

TEST_P(HeroMoves, TheTouchButtonsHaveTheLastWord) {
    const MoveCase& c = GetParam();
    if (c.keyboard != Key::Count) hold(c.keyboard);
    if (c.touchLeft) hero().MobileMoveLeft();
    if (c.touchRight) hero().MobileMoveRight();
    level.frames(1);
    EXPECT_EQ(body().velocity().x, c.velocityX);
    EXPECT_EQ(cat().requireComponent<engine::SpriteRenderer>().flipX(), c.facesLeft);
    EXPECT_EQ(state(), 1);

    // The stop must act within the call: no frame follows, so a key still held from above is not
    // read again before the velocity is checked.
    hero().MobileStop();
    EXPECT_FALSE(hero().leftPressed || hero().rightPressed);
    EXPECT_EQ(body().velocity().x, 0);
}

// With both buttons down the result is the full 5 to the right, not a sum of zero.
INSTANTIATE_TEST_SUITE_P(
    Cases, HeroMoves,
    testing::Values(MoveCase{"TouchRightOverKeyLeft", Key::Left, false, true, 5, false},
                    MoveCase{"TouchLeftOverKeyRight", Key::Right, true, false, -5, true},
                    MoveCase{"BothTouchButtonsGoRight", Key::Count, true, true, 5, false}),
    [](const auto& info) { return std::string(info.param.name); });

using HeroFires = HeroLevel;

TEST_F(HeroFires, TheTouchButtonChargesTwoEvenWhenFiringIsRefused) {
    hero().canFire = false;
    hero().MobileFireBullets();
    EXPECT_EQ(hero().CurrentHealth(), 18);
    // 20 - 2 = 18, and 18 / 20 = 0.9: the bar shows the share of the pool that is left.
    EXPECT_FLOAT_EQ(level.object("Canvas/MagickBar").requireComponent<engine::Slider>().value(),
                    0.9f);
    level.frames(1);
    EXPECT_TRUE(level.copies("bullet_right").empty());
    EXPECT_EQ(level.audio().timesPlayed("fireBullets"), 0);
}

TEST_F(HeroFires, TheBulletLeavesOnTheSideTheHeroFaces) {
    hero().canFire = true;
    // Shown beforehand, so that finding it hidden afterwards is the work of the shot.
    level.object("Canvas/NoMagick").setActive(true);
    tap(Key::X);
    ASSERT_EQ(level.copies("bullet_right").size(), 1u);
    // The hero stands at (2, 1), so the bullet starts one unit to the side: x = 3 facing right, x
    // = 1 facing left.
    EXPECT_EQ(level.copies("bullet_right")[0]->transform().position(), (engine::Vec3{3, 1, 0}));
    EXPECT_FALSE(level.object("Canvas/NoMagick").activeSelf());
    EXPECT_EQ(level.audio().timesPlayed("fireBullets"), 1);
    EXPECT_EQ(hero().CurrentHealth(), 20) << "the keyboard fires for free";

    cat().requireComponent<engine::SpriteRenderer>().setFlipX(true);
    hero().MobileFireBullets();
    ASSERT_EQ(level.copies("bullet_left").size(), 1u);
    EXPECT_EQ(level.copies("bullet_left")[0]->transform().position(), (engine::Vec3{1, 1, 0}));
    EXPECT_EQ(level.copies("bullet_right").size(), 1u);
    EXPECT_EQ(hero().CurrentHealth(), 18);
}

// The shot takes the pool from 2 to 0. Reaching zero this way only clears canFire, while reaching
// it through DealDamage is death.
TEST_F(HeroFires, FiringTheLastMagicStopsFiringButNeverKills) {
    hero().canFire = true;
    hero().CurrentHealth(2);
    hero().MobileFireBullets();
    EXPECT_FALSE(hero().canFire);
    EXPECT_EQ(hero().CurrentHealth(), 0);
    EXPECT_TRUE(hero().enabled());
    EXPECT_FALSE(level.logged("you are dead"));
}

using HeroPool = HeroLevel;

TEST_F(HeroPool, StartsFullAtTwenty) {
    EXPECT_EQ(hero().CurrentHealth(), 20);
    EXPECT_EQ(hero().Maxhealth(), 20);
    EXPECT_EQ(hero().CalculateHealth(), 1);
}

TEST_F(HeroPool, HealingHasNoUpperCap) {
    hero().CurrentHealth(18);
    // DealHealth subtracts its argument, so a negative amount heals: 18 - (-5) = 23. The bar then
    // has to hold 1.15, more than a full one.
    hero().DealHealth(-5);
    EXPECT_EQ(hero().CurrentHealth(), 23);
    EXPECT_FLOAT_EQ(level.object("Canvas/HealthBar").requireComponent<engine::Slider>().value(),
                    23.0f / 20);
}

TEST_F(HeroPool, HarmThroughTheHealingPathRefillsThePool) {
    // 20 - 25 would fall below zero; on this path the pool goes back to 20 and the hero stays
    // enabled, unlike with DealDamage.
    hero().DealHealth(25);
    EXPECT_EQ(hero().CurrentHealth(), 20);
    EXPECT_TRUE(hero().enabled());
}

TEST_F(HeroPool, DamageShowsOnTheHealthBarAndPushesTheHeroBack) {
    hero().DealDamage(5);
    EXPECT_EQ(hero().CurrentHealth(), 15);
    EXPECT_FLOAT_EQ(level.object("Canvas/HealthBar").requireComponent<engine::Slider>().value(),
                    0.75f);
    level.frames(2);  // one physics step
    EXPECT_NEAR(body().velocity().y, 250 * 0.02f, 1e-3);
}

TEST_F(HeroPool, DyingHandsTheHeroToTheLevelControllerEveryTime) {
    hero().DealDamage(20);
    EXPECT_TRUE(level.logged("you are dead"));
    EXPECT_EQ(hero().CurrentHealth(), 0);
    EXPECT_FALSE(hero().enabled());
    EXPECT_FLOAT_EQ(cat().transform().rotation(), 45);
    EXPECT_EQ(level.audio().timesPlayed("playerDied"), 1);

    // A direct call still reaches the disabled hero, and death is announced again because nothing
    // remembers the first one.
    hero().DealDamage(5);
    EXPECT_EQ(level.times("you are dead"), 2);
    // Disabling the hero is immediate, but the object itself is expected to be gone only after
    // this time has run.
    level.run(1.6f);
    EXPECT_FALSE(cat().activeSelf());
}

using HeroPlace = HeroLevel;

TEST_F(HeroPlace, ARestartedLevelPutsTheHeroAtTheCheckpoint) {
    EXPECT_EQ(cat().transform().position(), (engine::Vec3{2, 1, 0}));
    level.engine().settings().setFloat("CPX", 7.5f);
    level.engine().settings().setFloat("CPY", -1);
    // The checkpoint is read in the start, so the settings must be stored before it; the first
    // start, without them, left the hero at (2, 1).
    start();
    EXPECT_EQ(cat().transform().position(), (engine::Vec3{7.5f, -1, 0}));
}

struct HeightCase {
    float y;
    bool cameraFollows;
};

class HeroHeight : public HeroLevel, public testing::WithParamInterface<HeightCase> {};

// The limit belongs to the fall: at -3.19 the camera still follows, at exactly -3.2 it is already
// off.
TEST_P(HeroHeight, TheCameraLetsAFallingHeroGoAtMinusThreePointTwo) {
    cat().transform().setPosition({2, GetParam().y, 0});
    level.frames(1);
    EXPECT_EQ(CameraCtrl::ofMainCamera(level.engine()).enabled(), GetParam().cameraFollows);
}

INSTANTIATE_TEST_SUITE_P(Heights, HeroHeight,
                         testing::Values(HeightCase{-3.19f, true}, HeightCase{-3.2f, false},
                                         HeightCase{-9, false}));

}  // namespace
