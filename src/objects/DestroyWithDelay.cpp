/*
 * Requests the removal once, at the first frame, with the delay set by then.
 */
#include "objects/DestroyWithDelay.h"

void DestroyWithDelay::onFirstFrame() {
    destroy(gameObject(), delay);
}

void DestroyWithDelay::describe(engine::Describer<DestroyWithDelay>& d) {
    d.field("delay", &DestroyWithDelay::delay);
}
