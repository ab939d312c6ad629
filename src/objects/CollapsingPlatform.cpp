/*
 * Turns a landing into a delayed fall by freeing the body fetched at the first frame.
 */
#include "objects/CollapsingPlatform.h"

#include "platform/core/GameObject.h"
#include "platform/physics/Collider.h"

void CollapsingPlatform::onFirstFrame() {
    rb = gameObject().getComponent<engine::PhysicsBody>();
}

void CollapsingPlatform::onTriggerEnter(engine::Collider& other) {
    // The text must match the operation name registered in describePlatform.
    if (other.tag() == "PlayerFeet") invoke("StartDropping", droppingDelay);
}

void CollapsingPlatform::StartDropping() {
    rb->setKinematic(false);
}
