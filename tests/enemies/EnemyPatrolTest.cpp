/*
 * Checks an enemy that walks between two bounds, stands idle for a random time on reaching the one
 * it faces, then turns and walks back. The patroller() helper builds it with its own bound
 * markers, and the tests follow it through the animator's isIdle flag, the sprite's flip and the
 * speed field. During a pause the speed field is 0, and afterwards it holds the old speed with its
 * sign reversed.
 */
#include <gtest/gtest.h>

#include <set>

#include "enemies/EnemyLevel.h"
#include "enemies/EnemyPatrol.h"
#include "platform/render/Animator.h"
#include "platform/render/SpriteRenderer.h"

namespace {

/// A patroller high above the hero, between bounds at x −5 and 1.
class Patrol : public testing::Test {
  protected:
    EnemyPatrol& patroller(float x, float speed, float minDelay, float maxDelay,
                           bool facingRight = false) {
        nlohmann::json patrol = EnemyLevel::enemy(
            "Patroller",
            {{"class", "EnemyPatrol"},
             {"fields", {{"speed", speed}, {"minDelay", minDelay}, {"maxDelay", maxDelay}}}});
        // Component 0 is the SpriteRenderer in the list that EnemyLevel::enemy builds; a new order
        // there would send flipX to another component.
        patrol["components"][0]["fields"] = {{"flipX", facingRight}};
        patrol["components"].push_back(
            {{"class", "Animator"},
             {"fields",
              {{"controller",
                {{"parameters", {{"isIdle", false}}}, {"states", {{{"name", "walk"}}}}}}}}});
        object = &enemies.place(patrol, {x, 10, 0});
        auto& ai = object->requireComponent<EnemyPatrol>();
        // The bounds are set before the enemy's first frame, which runs only with the next level
        // frame.
        ai.leftBound = enemies.marker("Left", {-5, 0, 0});
        ai.rightBound = enemies.marker("Right", {1, 0, 0});
        return ai;
    }
    bool idle() { return object->requireComponent<engine::Animator>().boolean("isIdle"); }
    bool facingRight() { return object->requireComponent<engine::SpriteRenderer>().flipX(); }
    float x() { return object->transform().position().x; }
    /// The length of the next pause, from its start to its end.
    float nextPause() {
        // Call this while the enemy walks: during a pause the first wait ends at once and only the
        // rest of that pause is measured.
        enemies.secondsUntil([&] { return idle(); });
        return enemies.secondsUntil([&] { return !idle(); });
    }

    EnemyLevel enemies;
    engine::GameObject* object = nullptr;
    static constexpr float frame = 1.0f / 60.0f;
};

TEST_F(Patrol, StandsIdleAtTheBoundItFacesThenWalksBackAtTheSameSpeed) {
    EnemyPatrol& ai = patroller(0, 2, 0.5f, 0.5f);
    enemies.level.frames(1);
    EXPECT_TRUE(facingRight()) << "walking right faces right";
    const float walk = enemies.secondsUntil([&] { return idle(); });
    // One unit to the bound at speed 2 takes 0.5 s.
    EXPECT_NEAR(walk, 0.5f, 3 * frame);
    EXPECT_GE(x(), 1);
    EXPECT_EQ(ai.speed, 0);
    enemies.level.frames(2);
    EXPECT_EQ(object->requireComponent<engine::PhysicsBody>().velocity().x, 0) << "stands still";
    // Two frames of the pause were already spent on the check above.
    EXPECT_NEAR(enemies.secondsUntil([&] { return !idle(); }), 0.5f - 2 * frame, 1.5f * frame);
    EXPECT_EQ(ai.speed, -2);
    EXPECT_FALSE(facingRight());
    const float turnedAt = x();
    enemies.level.run(0.5f);
    EXPECT_NEAR(x(), turnedAt - 1, 0.1f);
}

TEST_F(Patrol, PausesForARandomTimeWithinItsRangeAndAFixedOneWhenTheEndsMeet) {
    std::set<int> pausesInFrames;
    for (std::uint32_t seed = 1; seed <= 6; ++seed) {
        enemies.level.engine().random().setSeed(seed);
        // From 0.9 the bound at 1 is only 0.05 s away, so each round gets to its pause quickly.
        patroller(0.9f, 2, 0.2f, 0.8f);
        const float pause = nextPause();
        EXPECT_GE(pause, 0.2f - frame);
        EXPECT_LE(pause, 0.8f + frame);
        // Rounds to whole frames, 12 to 48 for this range, so that tiny float differences do not
        // count as different pauses.
        pausesInFrames.insert(static_cast<int>(pause * 60 + 0.5f));
        enemies.level.engine().destroy(*object);
    }
    EXPECT_GT(pausesInFrames.size(), 2u) << "the pauses differ";
    patroller(0.9f, 2, 0.3f, 0.3f);
    EXPECT_NEAR(nextPause(), 0.3f, 1.5f * frame);
}

TEST_F(Patrol, WithSpeedZeroItNeverMovesButStillPausesAndTurnsBeyondTheBoundItFaces) {
    // Speed 0 gives no direction, so the starting flip decides: facing right at x 3 is already
    // past the right bound. After the turn it faces the left bound at -5, which it has not
    // reached.
    EnemyPatrol& ai = patroller(3, 0, 0.25f, 0.25f, true);
    enemies.level.frames(2);
    EXPECT_TRUE(idle());
    enemies.level.run(0.4f);
    EXPECT_FALSE(idle());
    EXPECT_FALSE(facingRight()) << "turned to face left";
    EXPECT_EQ(ai.speed, 0);
    EXPECT_FLOAT_EQ(x(), 3);
    enemies.level.run(0.5f);
    EXPECT_FALSE(idle()) << "facing away from the bound it stands beyond, it stays";
}

TEST_F(Patrol, PushedFurtherPastTheBoundDuringAPauseItStartsNoSecondTurn) {
    EnemyPatrol& ai = patroller(0.9f, 2, 0.5f, 0.5f);
    enemies.secondsUntil([&] { return idle(); });
    // The enemy is still past the right bound on each of the next frames, so the running pause
    // itself has to hold off another turn.
    object->transform().setPosition({2.5f, 10, 0});
    enemies.level.frames(3);
    enemies.secondsUntil([&] { return !idle(); });
    EXPECT_EQ(ai.speed, -2) << "a second turn would have taken the paused speed of 0";
    enemies.level.run(0.3f);
    EXPECT_FALSE(idle());
    EXPECT_LT(x(), 2.5f);
}

TEST_F(Patrol, FacingAwayFromTheBoundItStandsBeyondItWalksAwayWithoutPausing) {
    patroller(3, -2, 0.5f, 0.5f);
    enemies.level.run(0.5f);
    EXPECT_FALSE(idle());
    // It starts off to the left and covers 0.5 s × 2 = 1 unit, from 3 to 2.
    EXPECT_NEAR(x(), 2, 0.1f);
}

}  // namespace
