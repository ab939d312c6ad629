/*
 * Walks an enemy between two markers with a frame loop and a routine that share speed and canTurn.
 * onFrame applies the speed, then checks the bound; reaching it clears canTurn, sets speed to 0
 * and starts pauseAndTurn, which later restores both with the direction reversed. Meanwhile the
 * loop keeps running and holds the enemy still.
 */
#include "enemies/EnemyPatrol.h"

#include "enemies/Walking.h"
#include "platform/core/Engine.h"
#include "platform/core/Transform.h"

void EnemyPatrol::onFirstFrame() {
    rb = gameObject().getComponent<engine::PhysicsBody>();
    sr = gameObject().getComponent<engine::SpriteRenderer>();
    anim = gameObject().getComponent<engine::Animator>();
    SetStartingDirection();
    canTurn = true;
}

void EnemyPatrol::onFrame() {
    Move();
    FlipOnEdges();
}

void EnemyPatrol::Move() {
    walking::move(*rb, speed);
}

void EnemyPatrol::SetStartingDirection() {
    walking::faceAlong(*sr, speed);
}

void EnemyPatrol::FlipOnEdges() {
    const float x = transform().position().x;
    // The sprite's flip, not the sign of speed, tells which bound counts, since speed is 0 during
    // a pause.
    const bool facingRight = sr->flipX();
    const bool atFacedBound = facingRight ? x >= rightBound->transform().position().x
                                          : x <= leftBound->transform().position().x;
    if (!atFacedBound || !canTurn) return;
    canTurn = false;
    originalSpeed = speed;
    speed = 0;
    // The old speed travels as an argument because speed is already 0 here: an enemy that walked
    // right at 2 resumes at -2.
    startRoutine(facingRight ? TurnLeft(originalSpeed) : TurnRight(originalSpeed));
}

engine::Routine EnemyPatrol::TurnLeft(float speedBefore) {
    return pauseAndTurn(speedBefore, false);
}

engine::Routine EnemyPatrol::TurnRight(float speedBefore) {
    return pauseAndTurn(speedBefore, true);
}

engine::Routine EnemyPatrol::pauseAndTurn(float speedBefore, bool faceRight) {
    anim->setBool("isIdle", true);
    co_await wait(engine().random().range(minDelay, maxDelay));
    anim->setBool("isIdle", false);
    sr->setFlipX(faceRight);
    // Set after the flip, so the next check looks at the opposite bound and the one just reached
    // does not start another pause.
    canTurn = true;
    speed = -speedBefore;
}

void EnemyPatrol::describe(engine::Describer<EnemyPatrol>& d) {
    d.field("leftBound", &EnemyPatrol::leftBound)
        .field("rightBound", &EnemyPatrol::rightBound)
        .field("speed", &EnemyPatrol::speed)
        .field("maxDelay", &EnemyPatrol::maxDelay)
        .field("minDelay", &EnemyPatrol::minDelay)
        .operation("Move", &EnemyPatrol::Move)
        .operation("SetStartingDirection", &EnemyPatrol::SetStartingDirection)
        .operation("FlipOnEdges", &EnemyPatrol::FlipOnEdges)
        .operation("TurnLeft", &EnemyPatrol::TurnLeft)
        .operation("TurnRight", &EnemyPatrol::TurnRight);
}
