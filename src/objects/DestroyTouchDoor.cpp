/*
 * Sends trigger entries and solid contacts through the same tag check, so an enemy is removed
 * whichever way it reaches the door, and objects with other tags stay.
 */
#include "objects/DestroyTouchDoor.h"

#include "platform/core/GameObject.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Contact.h"

void DestroyTouchDoor::onTriggerEnter(engine::Collider& other) {
    removeEnemy(other.gameObject());
}

void DestroyTouchDoor::onContactBegin(const engine::Contact& contact) {
    removeEnemy(contact.otherObject());
}

void DestroyTouchDoor::removeEnemy(engine::GameObject& object) const {
    if (object.tag() == "Enemy") destroy(object);
}
