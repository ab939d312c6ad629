/*
 * Passes touch-button presses straight on to the hero: onFirstFrame resolves the controller once,
 * and each handler then makes a single call through that stored reference. It keeps no press
 * state; a held direction lives in PlayerCtrl until MobileStop.
 */
#include "player/MobileUICtrl.h"

#include "platform/core/GameObject.h"
#include "player/PlayerCtrl.h"

void MobileUICtrl::onFirstFrame() {
    // Looked up once, so a hero switched on later is not picked up.
    playerCtrl = requireWithTag("Player").getComponent<PlayerCtrl>();
}

void MobileUICtrl::MobileMoveLeft() {
    playerCtrl->MobileMoveLeft();
}

void MobileUICtrl::MobileMoveRight() {
    playerCtrl->MobileMoveRight();
}

void MobileUICtrl::MobileStop() {
    playerCtrl->MobileStop();
}

void MobileUICtrl::MobileFireBullets() {
    playerCtrl->MobileFireBullets();
}

void MobileUICtrl::MobileJump() {
    playerCtrl->MobileJump();
}

void MobileUICtrl::describe(engine::Describer<MobileUICtrl>& d) {
    d.operation("MobileMoveLeft", &MobileUICtrl::MobileMoveLeft)
        .operation("MobileMoveRight", &MobileUICtrl::MobileMoveRight)
        .operation("MobileStop", &MobileUICtrl::MobileStop)
        .operation("MobileFireBullets", &MobileUICtrl::MobileFireBullets)
        .operation("MobileJump", &MobileUICtrl::MobileJump);
}
