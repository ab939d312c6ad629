/*
 * Destroys its own object when the hero enters its trigger.
 */
#include "objects/SignDestroy.h"

#include "platform/physics/Collider.h"

void SignDestroy::onTriggerEnter(engine::Collider& other) {
    if (other.tag() == "Player") destroy(gameObject());
}
