/*
 * Ties three component types to the names under which the registry knows them.
 */
#include "fx/FxClasses.h"

#include "fx/AudioCtrl.h"
#include "fx/AudioManager.h"
#include "fx/SFXCtrl.h"
#include "platform/core/ClassRegistry.h"

void registerFxClasses(engine::ClassRegistry& registry) {
    registry.add<AudioCtrl>("AudioCtrl");
    registry.add<AudioManager>("AudioManager");
    registry.add<SFXCtrl>("SFXCtrl");
}
