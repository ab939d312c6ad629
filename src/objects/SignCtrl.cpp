/*
 * Switches on the boss and its health read-out when the base class opens the fight.
 */
#include "objects/SignCtrl.h"

void SignCtrl::wakeBoss() {
    bossOn->setActive(true);
    bossHealthText->setActive(true);
}

void SignCtrl::describe(engine::Describer<SignCtrl>& d) {
    SignCtrlNoBoss::describe(d);
    d.field("bossOn", &SignCtrl::bossOn).field("bossHealthText", &SignCtrl::bossHealthText);
}
