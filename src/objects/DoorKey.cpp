#include "objects/DoorKey.h"

#include "platform/core/GameObject.h"
#include "platform/physics/Collider.h"

bool DoorKey::isHero(const engine::Collider& other) {
    return other.tag() == "Player";
}

void DoorKey::openDoor(const engine::Ref<engine::GameObject>& taken) {
    taken->setActive(true);
    ActivateDoor->setActive(true);
}
