/*
 * Schedules the row's operation by name, then loads the row's scene when it runs.
 */
#include "menus/TimedLoader.h"

#include "platform/core/Engine.h"

void TimedLoader::onFirstFrame() {
    invoke(timing_.operation, timing_.delay);
}

void TimedLoader::loadScene() {
    engine().loadScene(timing_.scene);
}
