#pragma once
#include "enemies/Spawner.h"

/// Makes a copy of `enemy` at its own position at start and then every `spawnDelay` seconds.
class EnemySpawner : public Spawner {
  public:
    EnemySpawner() : Spawner("SpawnEnemy") {}

    engine::ObjectTemplate enemy;

    engine::Routine SpawnEnemy();

    static void describe(engine::Describer<EnemySpawner>& d);
};
