/*
 * Enters the four components of this folder in the class registry, each under a name spelled like
 * its class, in one call.
 */
#include "replays/ReplaysClasses.h"

#include "platform/core/ClassRegistry.h"
#include "replays/GhostToggle.h"
#include "replays/ReplayControls.h"
#include "replays/RunWatchedCard.h"
#include "replays/WatchRun.h"

void registerReplaysClasses(engine::ClassRegistry& registry) {
    registry.add<GhostToggle>("GhostToggle");
    registry.add<ReplayControls>("ReplayControls");
    registry.add<RunWatchedCard>("RunWatchedCard");
    registry.add<WatchRun>("WatchRun");
}
