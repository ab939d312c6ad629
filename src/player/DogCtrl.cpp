/*
 * Turns arrow keys into velocity and jump forces on the dog's body, and shows the result through
 * the animator's state. Each frame tests the ground, reads the keys, then corrects the state in
 * the air. isGrounded and canDoubleJump carry the jump rules between these steps, the contact
 * callback and the delayed arming.
 */
#include "player/DogCtrl.h"

#include <stdexcept>

#include "platform/core/Engine.h"
#include "platform/input/Input.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Contact.h"
#include "platform/physics/PhysicsWorld.h"

namespace {

constexpr int standing = 0;
constexpr int running = 1;
constexpr int rising = 2;
constexpr int falling = 3;

/// The single physics layer the ground ray looks for; throws when the project names none so.
engine::LayerMask groundLayer(const engine::Layers& layers) {
    const int index = layers.indexOf("Ground");
    if (index < 0) throw std::runtime_error("no physics layer is named 'Ground'");
    // A mask has one bit per layer: index 3 gives 8.
    return engine::LayerMask{1u << index};
}

engine::Vec2 flat(engine::Vec3 position) {
    return {position.x, position.y};
}

}  // namespace

void DogCtrl::onFirstFrame() {
    rb = gameObject().getComponent<engine::PhysicsBody>();
    anim = gameObject().getComponent<engine::Animator>();
    sr = gameObject().getComponent<engine::SpriteRenderer>();
    ground = groundLayer(engine().layers());
}

// The order matters: Jump relies on a fresh isGrounded, and rising or falling must come last to
// replace the running state set by a held key.
void DogCtrl::onFrame() {
    testGround();
    readArrowKeys();
    HandleJumpAndFall();
}

void DogCtrl::testGround() {
    const auto hit = engine::PhysicsWorld::of(engine()).lineCast(
        flat(transform().position()), flat(groundCheck->transform().position()), ground);
    isGrounded = hit.has_value();
    // Only without sideways speed, so a running dog is not reset to standing.
    if (isGrounded && rb->velocity().x == 0) setState(standing);
}

void DogCtrl::readArrowKeys() {
    const engine::Input& input = engine::Input::of(engine());
    if (input.key(engine::Key::Left)) MoveLeft();
    if (input.keyUp(engine::Key::Left)) StopMoving();
    if (input.key(engine::Key::Right)) MoveRight();
    if (input.keyUp(engine::Key::Right)) StopMoving();
    const bool jumpPressed = input.keyDown(engine::Key::Up);
    if (jumpPressed && isGrounded) Jump();
    // No second air jump follows from one press: if the call above found the air jump armed, it
    // has already used and disarmed it.
    if (jumpPressed && canDoubleJump) Jump();
}

void DogCtrl::onContactBegin(const engine::Contact& contact) {
    if (contact.other.tag() == "Ground") canDoubleJump = false;
}

void DogCtrl::MoveLeft() {
    rb->setVelocity({-moveSpeed, rb->velocity().y});
    setState(running);
    sr->setFlipX(true);
}

void DogCtrl::MoveRight() {
    rb->setVelocity({moveSpeed, rb->velocity().y});
    setState(running);
    sr->setFlipX(false);
}

void DogCtrl::StopMoving() {
    rb->setVelocity({0, 0});
    setState(standing);
}

void DogCtrl::Jump() {
    if (isGrounded) {
        rb->addForce({0, jumpForceY});
        // Cleared at once, without waiting for the next ground test, so HandleJumpAndFall already
        // treats the dog as airborne in this frame.
        isGrounded = false;
        setState(rising);
        invoke("EnableDoubleJump", doubleJumpDelay);
    }
    if (canDoubleJump) {
        // Clears the fall speed so that it does not eat into the new jump; sideways speed goes
        // too, until a run key sets it again.
        rb->setVelocity({0, 0});
        rb->addForce({0, jumpForceY});
        setState(rising);
        canDoubleJump = false;
    }
}

void DogCtrl::HandleJumpAndFall() {
    if (isGrounded) return;
    const float vertical = rb->velocity().y;
    // At exactly zero neither test holds, and the state stays as it was.
    if (vertical > 0) setState(rising);
    if (vertical < 0) setState(falling);
}

void DogCtrl::EnableDoubleJump() {
    canDoubleJump = true;
}

void DogCtrl::ActivateDoubleJump() {
    EnableDoubleJump();
}

void DogCtrl::setState(int state) {
    anim->setInteger("State", state);
}

void DogCtrl::describe(engine::Describer<DogCtrl>& d) {
    d.field("moveSpeed", &DogCtrl::moveSpeed)
        .field("jumpForceY", &DogCtrl::jumpForceY)
        .field("groundCheck", &DogCtrl::groundCheck)
        .field("doubleJumpDelay", &DogCtrl::doubleJumpDelay)
        .operation("MoveLeft", &DogCtrl::MoveLeft)
        .operation("MoveRight", &DogCtrl::MoveRight)
        .operation("StopMoving", &DogCtrl::StopMoving)
        .operation("Jump", &DogCtrl::Jump)
        .operation("HandleJumpAndFall", &DogCtrl::HandleJumpAndFall)
        .operation("EnableDoubleJump", &DogCtrl::EnableDoubleJump)
        .operation("ActivateDoubleJump", &DogCtrl::ActivateDoubleJump);
}
