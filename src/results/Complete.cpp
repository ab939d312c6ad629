/*
 * Shows the referenced object when a collider tagged "Player" or "Dragons" enters the trigger;
 * other tags are ignored.
 */
#include "results/Complete.h"

#include "platform/core/GameObject.h"
#include "platform/physics/Collider.h"

void Complete::onTriggerEnter(engine::Collider& other) {
    if (other.tag() == "Player" || other.tag() == "Dragons") levelcomplete->setActive(true);
}

void Complete::describe(engine::Describer<Complete>& d) {
    d.field("levelcomplete", &Complete::levelcomplete);
}
