/*
 * Enters three of the world map's component classes in a registry, each under a text name spelled
 * exactly like its class.
 */
#include "worldmap/WorldmapClasses.h"

#include "platform/core/ClassRegistry.h"
#include "worldmap/LS_BackgroundSky.h"
#include "worldmap/LS_LevelManager.h"
#include "worldmap/MapControls.h"

void registerWorldmapClasses(engine::ClassRegistry& registry) {
    registry.add<LS_BackgroundSky>("LS_BackgroundSky");
    registry.add<LS_LevelManager>("LS_LevelManager");
    registry.add<MapControls>("MapControls");
}
