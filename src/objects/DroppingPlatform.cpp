/*
 * Adds a timed removal to the shared fall, scheduled by name once the body is free.
 */
#include "objects/DroppingPlatform.h"

#include "platform/core/GameObject.h"

namespace {

constexpr float lifeAfterFall = 1.5f;

}  // namespace

void DroppingPlatform::StartDropping() {
    CollapsingPlatform::StartDropping();
    // Counted from the fall, not the landing: with droppingDelay 0.5 the platform goes 2 s after
    // the feet touch it.
    invoke("DestroyPlatform", lifeAfterFall);
}

void DroppingPlatform::DestroyPlatform() {
    destroy(gameObject());
}

void DroppingPlatform::describe(engine::Describer<DroppingPlatform>& d) {
    describePlatform(d);
    d.operation("DestroyPlatform", &DroppingPlatform::DestroyPlatform);
}
