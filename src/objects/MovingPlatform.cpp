/*
 * Aims the platform at its start twice before travelling, then takes one step each frame.
 */
#include "objects/MovingPlatform.h"

void MovingPlatform::onCreate() {
    aimAtStart();
}

void MovingPlatform::onFirstFrame() {
    aimAtStart();
}

void MovingPlatform::onFrame() {
    travel();
}

void MovingPlatform::describe(engine::Describer<MovingPlatform>& d) {
    describeShuttle(d);
}
