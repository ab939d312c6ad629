/*
 * Fetches the leaderboard service from the engine and throws if there is none, so callers need no
 * null check.
 */
#include "platform/services/LeaderboardService.h"

#include <stdexcept>

#include "platform/core/Engine.h"

namespace engine {

LeaderboardService& LeaderboardService::of(Engine& engine) {
    auto* service = engine.system<LeaderboardService>();
    if (!service) throw std::logic_error("no leaderboard service is installed");
    return *service;
}

}  // namespace engine
