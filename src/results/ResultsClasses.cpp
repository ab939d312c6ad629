/*
 * Binds four results components to the names the class registry knows them by; ResultsPanel has no
 * entry, being abstract.
 */
#include "results/ResultsClasses.h"

#include "platform/core/ClassRegistry.h"
#include "results/Complete.h"
#include "results/LevelCompleteCtrl.h"
#include "results/LeverCtrl.h"
#include "results/next.h"

void registerResultsClasses(engine::ClassRegistry& registry) {
    registry.add<Complete>("Complete");
    registry.add<LevelCompleteCtrl>("LevelCompleteCtrl");
    registry.add<LeverCtrl>("LeverCtrl");
    registry.add<next>("next");
}
