#include "enemies/EnemiesClasses.h"

#include "enemies/GarbageCtrl.h"
#include "enemies/Zombiegrab.h"
#include "enemies/ZombiegrabRightSide.h"
#include "enemies/food.h"
#include "platform/core/ClassRegistry.h"

void registerEnemiesClasses(engine::ClassRegistry& registry) {
    registry.add<GarbageCtrl>("GarbageCtrl");
    registry.add<Zombiegrab>("Zombiegrab");
    registry.add<ZombiegrabRightSide>("ZombiegrabRightSide");
    registry.add<food>("food");
}
