/*
 * Starts the named routine from the frame step whenever canSpawn is set.
 */
#include "enemies/Spawner.h"

#include "platform/core/Transform.h"

void Spawner::onFirstFrame() {
    canSpawn = true;
}

void Spawner::onFrame() {
    if (canSpawn) startRoutine(routineName_);
}

engine::Routine Spawner::spawn(const engine::ObjectTemplate& what) {
    instantiate(what, transform().position());
    // Cleared before the wait, so frames passing meanwhile start no further routine.
    canSpawn = false;
    co_await wait(spawnDelay);
    canSpawn = true;
}
