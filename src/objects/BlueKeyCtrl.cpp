/*
 * Opens the door as soon as the player touches the key, then removes the key after a short delay.
 */
#include "objects/BlueKeyCtrl.h"

#include "platform/core/GameObject.h"
#include "platform/physics/Collider.h"

namespace {

constexpr float removalDelay = 0.2f;

}  // namespace

void BlueKeyCtrl::onTriggerEnter(engine::Collider& other) {
    if (other.tag() != "Player") return;
    openDoor(Bluekey);
    destroy(gameObject(), removalDelay);
}

void BlueKeyCtrl::describe(engine::Describer<BlueKeyCtrl>& d) {
    d.field("Bluekey", &BlueKeyCtrl::Bluekey);
    // Adds the inherited ActivateDoor field, so the door is described along with Bluekey.
    describeDoor(d);
}
