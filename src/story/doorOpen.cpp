/*
 * Switches the animator on directly, so unlike startPointing it logs nothing.
 */
#include "story/doorOpen.h"

void doorOpen::heroArrived() {
    anim->setEnabled(true);
    checkPoint->play();
}

void doorOpen::describe(engine::Describer<doorOpen>& d) {
    d.field("anim", &doorOpen::anim).field("checkPoint", &doorOpen::checkPoint);
}
