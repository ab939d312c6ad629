#pragma once

namespace engine {
class Engine;
}

/// Lets the leaderboard view's "Watch run" play a board entry's run in the game: its run file is
/// read as a kept run and watched (ReplaySession::watch) from the menu, where the player comes
/// back to afterwards. A run that cannot be read or played is told to the player, naming why.
class BoardRunWatcher {
  public:
    /// Sets the watcher on the engine's leaderboard (nothing without one).
    static void install(engine::Engine& engine);
};
