/*
 * Drives a walker from one signed number: each frame writes Speedz into the body's horizontal
 * velocity, and a contact with anything not tagged "Player" negates it and turns the picture.
 */
#include "enemies/SimpleMovement.h"

#include "enemies/Walking.h"
#include "platform/core/GameObject.h"
#include "platform/physics/Contact.h"

void SimpleMovement::onFirstFrame() {
    rb = gameObject().getComponent<engine::PhysicsBody>();
    sr = gameObject().getComponent<engine::SpriteRenderer>();
    // Comes after the lookups, because it dereferences sr.
    SetStartingDirection();
}

void SimpleMovement::onFrame() {
    Move();
}

void SimpleMovement::onContactBegin(const engine::Contact& contact) {
    if (contact.otherObject().tag() == "Player") return;
    FlipOnCollision();
}

void SimpleMovement::Move() {
    walking::move(*rb, Speedz);
}

void SimpleMovement::SetStartingDirection() {
    walking::faceAlong(*sr, Speedz);
}

void SimpleMovement::FlipOnCollision() {
    // A Speedz of 2 becomes -2. The picture turns at once; the body gets the new velocity at the
    // next Move.
    Speedz = -Speedz;
    SetStartingDirection();
}

void SimpleMovement::describe(engine::Describer<SimpleMovement>& d) {
    d.field("Speedz", &SimpleMovement::Speedz)
        .operation("Move", &SimpleMovement::Move)
        .operation("SetStartingDirection", &SimpleMovement::SetStartingDirection)
        .operation("FlipOnCollision", &SimpleMovement::FlipOnCollision);
}
