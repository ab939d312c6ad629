#pragma once
#include <optional>

#include "platform/core/System.h"
#include "replays/KeptRun.h"

namespace engine {
class Engine;
}
struct GameData;

/// What a level run begins with, kept with its run and set up again when the run is replayed:
/// a level's course depends on the save and settings it starts from (keys carried over raise
/// the sign platform at a later level's first key, lives carried in end it sooner, a stored
/// checkpoint of the level starts it there), so a replay begins from the same. An engine
/// System of the game, installed at start-up (install).
class RunStartState : public engine::System {
  public:
    static RunStartState& install(engine::Engine& engine);

    /// Before a replay's level loads: puts the run's checkpoint (or none) in the settings, and
    /// keeps the rest of its start for the level's first frame. The one set-up of every replay,
    /// on the command line and in the game.
    static void setUp(engine::Engine& engine, const KeptRun& run);

    /// The level's first frame, its progress read: a replay's start goes into `progress`, and
    /// the run recorder notes what the run begins with.
    static void beginLevel(engine::Engine& engine, GameData& progress);

  private:
    std::optional<KeptRun::Start> pending_;
};
