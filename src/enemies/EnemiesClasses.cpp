/*
 * Enters each concrete enemy and hazard component in the engine's class registry, one add call per
 * class, under a string spelled exactly like the C++ class, lower-case "food" included.
 */
#include "enemies/EnemiesClasses.h"

#include "enemies/BeeActivator.h"
#include "enemies/BomberBeeAI.h"
#include "enemies/BossKeyDrop.h"
#include "enemies/BossONs.h"
#include "enemies/BossOneAI.h"
#include "enemies/BossRockAI.h"
#include "enemies/EnemyBullet.h"
#include "enemies/EnemyHeadCtrl.h"
#include "enemies/EnemyPatrol.h"
#include "enemies/EnemySpawner.h"
#include "enemies/FishAI.h"
#include "enemies/FishSpawner.h"
#include "enemies/GarbageCtrl.h"
#include "enemies/HangThenFall.h"
#include "enemies/SimpleMovement.h"
#include "enemies/SpawnWarning.h"
#include "enemies/Zombiegrab.h"
#include "enemies/ZombiegrabRightSide.h"
#include "enemies/food.h"
#include "platform/core/ClassRegistry.h"

void registerEnemiesClasses(engine::ClassRegistry& registry) {
    registry.add<BeeActivator>("BeeActivator");
    registry.add<BomberBeeAI>("BomberBeeAI");
    registry.add<BossKeyDrop>("BossKeyDrop");
    registry.add<BossOneAI>("BossOneAI");
    registry.add<BossONs>("BossONs");
    // Has no code of its own beyond FishAI, yet needs its own entry to be found by this name;
    // FishAI's templated describe serves both.
    registry.add<BossRockAI>("BossRockAI");
    registry.add<SpawnWarning>("SpawnWarning");
    registry.add<EnemyBullet>("EnemyBullet");
    registry.add<EnemyHeadCtrl>("EnemyHeadCtrl");
    registry.add<EnemyPatrol>("EnemyPatrol");
    // The base Spawner has no entry, as its constructor is protected; only the spawners derived
    // from it are registered.
    registry.add<EnemySpawner>("EnemySpawner");
    registry.add<FishAI>("FishAI");
    registry.add<FishSpawner>("FishSpawner");
    registry.add<food>("food");
    registry.add<GarbageCtrl>("GarbageCtrl");
    registry.add<HangThenFall>("HangThenFall");
    registry.add<SimpleMovement>("SimpleMovement");
    // The two grab zones share GrabZone's logic and differ only in the sign of the sideways force,
    // -1850 here and 1850 for the right side.
    registry.add<Zombiegrab>("Zombiegrab");
    registry.add<ZombiegrabRightSide>("ZombiegrabRightSide");
}
