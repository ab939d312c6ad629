/*
 * Turns the hero's entry into a trigger zone into a dive order for the linked bee, whose component
 * is looked up once beforehand.
 */
#include "enemies/BeeActivator.h"

#include "platform/core/Transform.h"
#include "platform/physics/Collider.h"

void BeeActivator::onFirstFrame() {
    bbai = bee->getComponent<BomberBeeAI>();
}

void BeeActivator::onTriggerEnter(engine::Collider& other) {
    if (other.tag() != "Player") return;
    bbai->ActivateBee(other.gameObject().transform().position());
}

void BeeActivator::describe(engine::Describer<BeeActivator>& d) {
    d.field("bee", &BeeActivator::bee);
}
