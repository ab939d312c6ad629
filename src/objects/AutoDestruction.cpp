/*
 * Looks the particle system up once, then polls it on each frame until it is no longer alive.
 */
#include "objects/AutoDestruction.h"

#include "platform/core/GameObject.h"

void AutoDestruction::onFirstFrame() {
    ps = gameObject().getComponent<engine::ParticleSystem>();
}

void AutoDestruction::onFrame() {
    if (ps && !ps->isAlive()) destroy(gameObject());
}
