#include "objects/BlueKeyCtrl.h"

#include "platform/core/GameObject.h"

namespace {

constexpr float removalDelay = 0.2f;

}  // namespace

void BlueKeyCtrl::onTriggerEnter(engine::Collider& other) {
    if (!isHero(other)) return;
    openDoor(Bluekey);
    destroy(gameObject(), removalDelay);
}

void BlueKeyCtrl::describe(engine::Describer<BlueKeyCtrl>& d) {
    d.field("Bluekey", &BlueKeyCtrl::Bluekey);
    describeDoor(d);
}
