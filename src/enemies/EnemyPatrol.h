#pragma once
#include "platform/core/Behaviour.h"
#include "platform/core/ClassRegistry.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "platform/physics/PhysicsBody.h"
#include "platform/render/Animator.h"
#include "platform/render/SpriteRenderer.h"

/// A ground enemy that walks between two bound markers. When it has passed the bound it faces,
/// it stops, stands idle for a random time between `minDelay` and `maxDelay` seconds (the
/// animator's bool "isIdle" is true meanwhile) and walks back the other way at the same speed.
/// An enemy that faces away from the bound it stands beyond simply walks away from it.
///
/// Needs a PhysicsBody, a SpriteRenderer (the picture faces left; flipped, right) and an Animator
/// with "isIdle" on its own object; a missing one ends every frame step in an error.
class EnemyPatrol : public engine::Behaviour {
  public:
    /// Only their x counts: the walk's left and right limits.
    engine::Ref<engine::GameObject> leftBound;
    engine::Ref<engine::GameObject> rightBound;
    /// The horizontal velocity in units per second; its sign is the direction (positive: right).
    /// 0 while it pauses at a bound.
    float speed = 0;
    /// The range of a pause at a bound, in seconds of game time (both ends possible).
    float maxDelay = 0;
    float minDelay = 0;

    void onFirstFrame() override;
    void onFrame() override;

    /// Walks at `speed`, keeping the vertical velocity.
    void Move();
    /// Faces the way `speed` points; a speed of 0 keeps the placed facing.
    void SetStartingDirection();
    /// Starts a pause and turn once the enemy has reached the bound it faces, unless one is
    /// already under way.
    void FlipOnEdges();
    /// The pause at the right bound, then the walk left at −originalSpeed.
    engine::Routine TurnLeft(float originalSpeed);
    /// The pause at the left bound, then the walk right at −originalSpeed.
    engine::Routine TurnRight(float originalSpeed);

    static void describe(engine::Describer<EnemyPatrol>& d);

  private:
    engine::Routine pauseAndTurn(float speedBefore, bool faceRight);

    /// No turn is under way.
    bool canTurn = false;
    /// The speed before the current pause.
    float originalSpeed = 0;
    engine::Ref<engine::PhysicsBody> rb;
    engine::Ref<engine::SpriteRenderer> sr;
    engine::Ref<engine::Animator> anim;
};
