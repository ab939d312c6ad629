/*
 * Adds the six core component types to the caller's registry, each under a string equal to its C++
 * type name; a new component also needs its header above.
 */
#include "core/CoreClasses.h"

#include "core/BtnSaveCtrl.h"
#include "core/CheckPointCtrl.h"
#include "core/DataCtrl.h"
#include "core/GameCtrl.h"
#include "core/LevelExit.h"
#include "core/RefreshData.h"
#include "platform/core/ClassRegistry.h"

void registerCoreClasses(engine::ClassRegistry& registry) {
    registry.add<DataCtrl>("DataCtrl");
    registry.add<BtnSaveCtrl>("BtnSaveCtrl");
    registry.add<RefreshData>("RefreshData");
    registry.add<GameCtrl>("GameCtrl");
    registry.add<CheckPointCtrl>("CheckPointCtrl");
    registry.add<LevelExit>("LevelExit");
}
