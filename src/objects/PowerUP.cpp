/*
 * Wraps the shared pickup show around the start of a music source, with its own volume and removal
 * delay.
 */
#include "objects/PowerUP.h"

#include "platform/physics/Collider.h"

namespace {

// Seconds from pickup to removal.
constexpr float removalDelay = 0.8f;

}  // namespace

void PowerUP::onTriggerEnter(engine::Collider& other) {
    if (other.tag() != "Player") return;
    startShow();
    music8->play();
    endShow(volume, removalDelay);
}

void PowerUP::describe(engine::Describer<PowerUP>& d) {
    describePickup(d);
    d.field("music8", &PowerUP::music8).field("volume", &PowerUP::volume);
}
