/*
 * Lets the feet's trigger end the hero's jump on ground or platforms, while SFXOn is set, and
 * makes the player ride a platform until the trigger leaves it.
 */
#include "player/FeetCtrl.h"

#include "platform/core/Errors.h"
#include "platform/core/GameObject.h"
#include "platform/physics/Collider.h"
#include "player/PlayerCtrl.h"

void FeetCtrl::onFirstFrame() {
    engine::GameObject* hero = gameObject().parent();
    if (!hero) throw engine::MissingReference("'" + gameObject().name() + "' has no parent hero");
    playerCtrl = hero->requireComponent<PlayerCtrl>();
}

void FeetCtrl::onTriggerEnter(engine::Collider& other) {
    const std::string& tag = other.tag();
    if (tag == "Ground" && playerCtrl->SFXOn) playerCtrl->isJumping = false;
    if (tag == "Platform") {
        if (playerCtrl->SFXOn) playerCtrl->isJumping = false;
        player->transform().rideOn(other.gameObject().transform());
    }
}

void FeetCtrl::onTriggerExit(engine::Collider& other) {
    // Leaves the player without a parent; one it had before the platform is not restored.
    if (other.tag() == "Platform") player->transform().setParent(nullptr);
}

void FeetCtrl::describe(engine::Describer<FeetCtrl>& d) {
    d.field("player", &FeetCtrl::player).field("dustParticlePos", &FeetCtrl::dustParticlePos);
}
