/*
 * Adds the timer, then the adverts, then the leaderboard; a wrong setting throws before the
 * service it belongs to is added.
 */
#include "platform/services/LocalServices.h"

#include <memory>

#include "platform/core/Engine.h"
#include "platform/services/LocalAdNetwork.h"
#include "platform/services/LocalLeaderboard.h"
#include "platform/services/RealTimer.h"

namespace engine {

void installLocalServices(Engine& engine) {
    engine.addSystem(std::make_unique<RealTimer>(engine));
    installLocalAdNetwork(engine);
    installLocalLeaderboard(engine);
}

}  // namespace engine
