/*
 * Runs the shared pickup show with no music source of its own, at full volume and with its own
 * removal delay.
 */
#include "objects/Powerups.h"

#include "platform/physics/Collider.h"

namespace {

constexpr float removalDelay = 0.9f;
constexpr float fullVolume = 1;

}  // namespace

void Powerups::onTriggerEnter(engine::Collider& other) {
    if (other.tag() != "Player") return;
    startShow();
    endShow(fullVolume, removalDelay);
}

void Powerups::describe(engine::Describer<Powerups>& d) {
    describePickup(d);
}
