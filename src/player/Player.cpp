/*
 * Drives a physics body from polled input: onFrame turns the axis into a horizontal velocity, then
 * adds the jump force on a press. All three movers work on rb, which onFirstFrame must have
 * fetched.
 */
#include "player/Player.h"

#include "platform/core/GameObject.h"
#include "platform/input/Input.h"

void Player::onFirstFrame() {
    rb = gameObject().getComponent<engine::PhysicsBody>();
}

void Player::onFrame() {
    const engine::Input& input = engine::Input::of(engine());
    // With speedBoost 5, a raw axis of −1 gives −5, and 0 takes the StopMoving branch.
    const float speed = input.axisRaw("Horizontal") * static_cast<float>(speedBoost);
    if (speed != 0)
        MoveHorizontal(speed);
    else
        StopMoving();
    if (input.buttonDown("Jump")) Jump();
}

void Player::MoveHorizontal(float playerSpeed) {
    rb->setVelocity({playerSpeed, rb->velocity().y});
}

void Player::StopMoving() {
    rb->setVelocity({0, rb->velocity().y});
}

void Player::Jump() {
    rb->addForce({0, jumpSpeed});
}

void Player::describe(engine::Describer<Player>& d) {
    d.field("speedBoost", &Player::speedBoost)
        .field("jumpSpeed", &Player::jumpSpeed)
        .operation("MoveHorizontal", &Player::MoveHorizontal)
        .operation("StopMoving", &Player::StopMoving)
        .operation("Jump", &Player::Jump);
}
