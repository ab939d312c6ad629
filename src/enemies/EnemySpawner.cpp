/*
 * Feeds one enemy template to the spawn routine inherited from Spawner and describes its scene
 * fields.
 */
#include "enemies/EnemySpawner.h"

#include "platform/core/Templates.h"

engine::Routine EnemySpawner::SpawnEnemy() {
    return spawn(enemy);
}

void EnemySpawner::describe(engine::Describer<EnemySpawner>& d) {
    d.field("enemy", &EnemySpawner::enemy).operation("SpawnEnemy", &EnemySpawner::SpawnEnemy);
    describeRhythm(d);
}
