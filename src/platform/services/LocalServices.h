#pragma once

namespace engine {

class Engine;

/// Installs the desktop's stand-ins for the outside services, configured by
/// assets/settings/services.json: the real-time timer, the local advert network and the local
/// leaderboard. Call once at start-up, after Engine::loadProjectSettings. Throws
/// std::runtime_error for a malformed settings file.
void installLocalServices(Engine& engine);

}  // namespace engine
