#pragma once
#include "enemies/Spawner.h"

/// Makes a copy of `fish` (a leaping FishAI, usually) at its own position at start and then every
/// `spawnDelay` seconds.
class FishSpawner : public Spawner {
  public:
    FishSpawner() : Spawner("SpawnFish") {}

    engine::ObjectTemplate fish;

    engine::Routine SpawnFish();

    static void describe(engine::Describer<FishSpawner>& d);
};
