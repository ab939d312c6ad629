/*
 * Activates two objects in order; both references must be set.
 */
#include "objects/DoorKey.h"

#include "platform/core/GameObject.h"

void DoorKey::openDoor(const engine::Ref<engine::GameObject>& taken) {
    taken->setActive(true);
    ActivateDoor->setActive(true);
}
