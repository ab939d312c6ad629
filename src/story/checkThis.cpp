/*
 * Fills in the arrival step with one assigned sound; describe makes the scheduled "destroyPointer"
 * reachable by name.
 */
#include "story/checkThis.h"

void checkThis::heroArrived() {
    startPointing();
    checkPoint->play();
}

void checkThis::describe(engine::Describer<checkThis>& d) {
    d.field("anim", &checkThis::anim)
        .field("checkPoint", &checkThis::checkPoint)
        .operation("destroyPointer", &checkThis::removePointer);
}
