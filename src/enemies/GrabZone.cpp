/*
 * Pushes the physics body behind an entering collider; a collider without one is ignored.
 */
#include "enemies/GrabZone.h"

#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsBody.h"

void GrabZone::onTriggerEnter(engine::Collider& other) {
    if (engine::PhysicsBody* body = other.attachedBody()) body->addForce(fling_);
}
