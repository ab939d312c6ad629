#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "replays/KeptRun.h"

namespace engine {
class Engine;
}

/// The kept runs: the best run of each level and challenge, one file each ("runs/1.track",
/// "runs/3Game.track") in the folder
/// beside the save. A better run replaces the one kept, written as safely as the save (a
/// temporary file renamed over the old one: a game killed while writing leaves the old run
/// whole).
class RunArchive {
  public:
    explicit RunArchive(std::filesystem::path folder);
    /// The archive beside the engine's save.
    static RunArchive of(engine::Engine& engine);

    /// The level's kept run; none when there is none. Throws KeptRunError for a file that
    /// cannot be read as a run.
    std::optional<KeptRun> best(const std::string& level) const;
    /// Every kept run that can be read, by level name.
    std::vector<KeptRun> all() const;
    /// Keeps the run when the level has no run yet, or a worse (by `order`) or unreadable one;
    /// returns whether it was kept. Throws std::runtime_error when it cannot be written.
    bool keep(const KeptRun& run,
              engine::ScoreOrder order = engine::ScoreOrder::HigherIsBetter) const;
    std::filesystem::path fileOf(const std::string& level) const;

    /// The run of the scene that has just reached its results panel with `score`, as the
    /// engine's run recorder holds it; none without a recorder or for a scene whose name
    /// cannot name a file.
    static std::optional<KeptRun> finishedRun(engine::Engine& engine, std::int64_t score);
    /// Keeps the finished run when it is the level's best by `order`, logging "Run kept: FILE";
    /// a failed write is logged ("Run not kept: CAUSE") and the game goes on. Returns the
    /// finished run, kept or not (for the boards), as finishedRun does.
    static std::optional<KeptRun> keepFinishedRun(
        engine::Engine& engine, std::int64_t score,
        engine::ScoreOrder order = engine::ScoreOrder::HigherIsBetter);
    /// A hash of the level's data (its map or scene file), in hex; empty for no such level.
    static std::string levelDataHash(engine::Engine& engine, const std::string& level);
    static std::string gameVersion();
    /// Why the run cannot be played in this game ("the level's map has changed since the run
    /// was played"), or empty when it can.
    static std::string whyItCannotPlay(engine::Engine& engine, const KeptRun& run);

  private:
    std::filesystem::path folder_;
};
