/*
 * Answers the hero's arrival with the panel, the pointer and a sound.
 */
#include "story/HeroSenses.h"

#include "core/GameCtrl.h"

void HeroSenses::heroArrived() {
    GameCtrl::instance->HeroSenses();
    startPointing();
    checkPoint->play();
}

// The constructor's PointerRemoval uses "destroyPointer", so the name registered here has to
// match.
void HeroSenses::describe(engine::Describer<HeroSenses>& d) {
    d.field("anim", &HeroSenses::anim)
        .field("checkPoint", &HeroSenses::checkPoint)
        .operation("destroyPointer", &HeroSenses::removePointer);
}
