/*
 * Paces copies with one flag: onFrame starts the named routine while it is set, and spawn clears
 * it until `spawnDelay` has passed.
 */
#include "enemies/Spawner.h"

#include <algorithm>

#include "platform/core/GameTime.h"
#include "platform/core/Transform.h"

void Spawner::onFirstFrame() {
    canSpawn = true;
}

void Spawner::onFrame() {
    if (canSpawn) startRoutine(routineName_);
}

engine::Routine Spawner::spawn(const engine::ObjectTemplate& what) {
    instantiate(what, transform().position());
    canSpawn = false;
    lastSpawn = time().time;
    co_await wait(spawnDelay);
    canSpawn = true;
}

float Spawner::secondsToNextSpawn() const {
    if (canSpawn) return 0;
    // With a delay of 3 and a copy made 2.5 s ago this gives 0.5; once the delay has run over it
    // stays at 0.
    return std::max(0.0f, spawnDelay - static_cast<float>(time().time - lastSpawn));
}
