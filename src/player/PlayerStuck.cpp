/*
 * Holds the hero's isStuck flag up while this trigger touches something, whatever its tag, and
 * drops it on exit.
 */
#include "player/PlayerStuck.h"

#include "platform/core/GameObject.h"
#include "player/PlayerCtrl.h"

void PlayerStuck::onFirstFrame() {
    playerCtrl = player->requireComponent<PlayerCtrl>();
}

void PlayerStuck::onTriggerEnter(engine::Collider& /*other*/) {
    playerCtrl->isStuck = true;
}

void PlayerStuck::onTriggerStay(engine::Collider& /*other*/) {
    // Raises the flag again when leaving one of several touching colliders has cleared it.
    playerCtrl->isStuck = true;
}

void PlayerStuck::onTriggerExit(engine::Collider& /*other*/) {
    playerCtrl->isStuck = false;
}

void PlayerStuck::describe(engine::Describer<PlayerStuck>& d) {
    d.field("player", &PlayerStuck::player);
}
