/*
 * Reacts to the hero by switching on the taken marker, recording the key and switching on the
 * door.
 */
#include "objects/PurpleKeyCtrl.h"

#include "platform/core/GameObject.h"
#include "platform/physics/Collider.h"

void PurpleKeyCtrl::onFirstFrame() {
    purpleKeyOn = false;
}

void PurpleKeyCtrl::onTriggerEnter(engine::Collider& other) {
    if (other.tag() != "Player") return;
    purplekey->setActive(true);
    // Set rather than toggled, so a repeated entry leaves it true.
    Booltrack->pkey = true;
    ActivateDoor->setActive(true);
}

void PurpleKeyCtrl::describe(engine::Describer<PurpleKeyCtrl>& d) {
    d.field("purplekey", &PurpleKeyCtrl::purplekey)
        .field("purpleKeyOn", &PurpleKeyCtrl::purpleKeyOn);
    // Adds the fields inherited from DoorKey between this class's own.
    describeDoor(d);
    d.field("bkey", &PurpleKeyCtrl::bkey)
        .field("rKey", &PurpleKeyCtrl::rKey)
        .field("Booltrack", &PurpleKeyCtrl::Booltrack);
}
