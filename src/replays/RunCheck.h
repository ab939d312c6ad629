#pragma once
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "platform/services/BoardFile.h"
#include "replays/KeptRun.h"

namespace engine {
class Engine;
}

/// Checks a board entry by playing its run again: the game itself, started as a child process
/// with fixed arguments (`--headless --replay RUN --frames N --data-dir SCRATCH --log ...`, no
/// shell), replays the run from its level's start in a scratch data folder, where its results
/// panel keeps the replayed run; the entry is verified only when that run ends at the same frame
/// with the entry's score. Every refusal names why: the run is of another level, the board's
/// score is not the run's, the run cannot play in this game (another version, a changed level),
/// the replay never reaches the results panel, or it ends with another score or at another frame.
/// Safe to call off the main thread: it touches no engine.
class RunCheck {
  public:
    /// Frames the replay may run past the run's own before it counts as never ending.
    static constexpr long spareFrames = 30;
    /// The longest run checked: two hours of frames on a fast display, far more than any level
    /// takes; a run that says it is longer is refused before it is played.
    static constexpr long mostFrames = 1'000'000;
    /// How long a replay may take (a level's takes a fraction of a second).
    static constexpr std::chrono::seconds replayLimit{60};

    /// `game`: the game's program (the running game's own, or the one beside a tool).
    explicit RunCheck(std::filesystem::path game) : game_(std::move(game)) {}

    engine::EntryVerdict operator()(const std::string& board, engine::ScoreUnit unit,
                                    const engine::LeaderboardEntry& entry,
                                    const std::filesystem::path& runFile) const;

    /// The level or challenge a board is kept for: "Level 1" → "1", "Challenge 3Game" →
    /// "3Game", any other board its own name.
    static std::string levelOfBoard(const std::string& board);
    /// Has the engine's leaderboard check runs with the game's own program from now on.
    static void install(engine::Engine& engine, std::filesystem::path game);
    /// Reports a finished level's or challenge's score to its board, with its run when there
    /// is one; signs the player in first when needed. A run being watched reports nothing.
    static void report(engine::Engine& engine, const std::string& board, std::int64_t score,
                       const std::optional<KeptRun>& run);

  private:
    std::filesystem::path game_;
};
