/*
 * Fills a class registry with the engine's and the game's component classes by calling one
 * register function per module. registerAllClasses works on a registry the caller owns, while
 * gameClassRegistry keeps a shared, read-only one. A new module's classes reach both through a
 * call added to registerAllClasses.
 */
#include "app/GameClasses.h"

#include "challenges/ChallengesClasses.h"
#include "core/CoreClasses.h"
#include "enemies/EnemiesClasses.h"
#include "fx/FxClasses.h"
#include "menus/MenusClasses.h"
#include "objects/ObjectsClasses.h"
#include "platform/core/ClassRegistry.h"
#include "platform/core/EngineClasses.h"
#include "player/PlayerClasses.h"
#include "replays/ReplaysClasses.h"
#include "results/ResultsClasses.h"
#include "story/StoryClasses.h"
#include "worldmap/WorldmapClasses.h"

void registerAllClasses(engine::ClassRegistry& registry) {
    engine::registerEngineClasses(registry);
    registerCoreClasses(registry);
    registerPlayerClasses(registry);
    registerEnemiesClasses(registry);
    registerObjectsClasses(registry);
    registerFxClasses(registry);
    registerResultsClasses(registry);
    registerMenusClasses(registry);
    registerStoryClasses(registry);
    registerWorldmapClasses(registry);
    registerChallengesClasses(registry);
    registerReplaysClasses(registry);
}

const engine::ClassRegistry& gameClassRegistry() {
    // The lambda runs on the first call only, and the language makes concurrent first calls wait
    // for it. The result is const, so registration has to be finished inside the lambda.
    static const engine::ClassRegistry registry = [] {
        engine::ClassRegistry r;
        registerAllClasses(r);
        return r;
    }();
    return registry;
}
