/*
 * Adds the three challenge component types to the caller's registry, each under a string equal to
 * its C++ type name.
 */
#include "challenges/ChallengesClasses.h"

#include "challenges/ChallengeCtrl.h"
#include "challenges/ChallengeGoal.h"
#include "challenges/ChallengeHall.h"
#include "platform/core/ClassRegistry.h"

void registerChallengesClasses(engine::ClassRegistry& registry) {
    registry.add<ChallengeCtrl>("ChallengeCtrl");
    registry.add<ChallengeGoal>("ChallengeGoal");
    registry.add<ChallengeHall>("ChallengeHall");
}
