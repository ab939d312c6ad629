/*
 * Hands its own marker to the inherited openDoor when the hero enters the trigger.
 */
#include "objects/redKeyCtrl.h"

#include "platform/physics/Collider.h"

void redKeyCtrl::onTriggerEnter(engine::Collider& other) {
    if (other.tag() == "Player") openDoor(redkey);
}

void redKeyCtrl::describe(engine::Describer<redKeyCtrl>& d) {
    d.field("redkey", &redKeyCtrl::redkey);
    describeDoor(d);
}
