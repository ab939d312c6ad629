/*
 * Hands the fish template to the spawn routine that the Spawner base class supplies.
 */
#include "enemies/FishSpawner.h"

#include "platform/core/Templates.h"

engine::Routine FishSpawner::SpawnFish() {
    return spawn(fish);
}

void FishSpawner::describe(engine::Describer<FishSpawner>& d) {
    d.field("fish", &FishSpawner::fish).operation("SpawnFish", &FishSpawner::SpawnFish);
    describeRhythm(d);
}
