#pragma once
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <utility>

#include "platform/core/System.h"
#include "platform/services/Board.h"
#include "platform/services/BoardFile.h"
#include "platform/services/Signal.h"

namespace engine {

class Engine;

/// The social leaderboard service as the game sees it: a local one on the desktop
/// (LocalLeaderboard), a phone's game service behind the same calls elsewhere. Installed as an
/// engine System; everything the game sees runs on the main thread.
class LeaderboardService : public System {
  public:
    /// A board's entries changed after the call that submitted them had returned (a run
    /// checked in the background was taken or refused): what shows a board shows it again.
    Signal<const std::string&> boardChanged;

    /// Told whether a sign-in or a report went through.
    using Done = std::function<void(bool succeeded)>;

    /// The engine's leaderboard service; throws std::logic_error when none is installed.
    static LeaderboardService& of(Engine& engine);

    /// Whether the local player is signed in.
    virtual bool isAuthenticated() const = 0;
    /// Signs the local player in; done is told how it went.
    virtual void authenticate(Done done) = 0;
    /// Submits a score to the board named by its identifier; a player must be signed in.
    virtual void reportScore(std::int64_t score, const std::string& board, Done done) = 0;
    /// Submits a score with the run it was played in (the text of a kept run), so the board
    /// can replay the run before it takes the score. A service that cannot carry runs takes the
    /// score alone.
    virtual void reportRun(std::int64_t score, const std::string& board, const std::string& run,
                           Done done) {
        (void)run;
        reportScore(score, board, std::move(done));
    }
    /// How entries with a run are checked from now on; a service without runs ignores it.
    virtual void setEntryChecker(EntryChecker checker) { (void)checker; }
    /// What watching an entry's run does (its file is handed over); a service without runs, or
    /// without a view of its own, ignores it.
    using RunWatcher = std::function<void(const std::filesystem::path& runFile)>;
    virtual void setRunWatcher(RunWatcher watcher) { (void)watcher; }
    /// Opens the service's own view of its boards.
    virtual void showLeaderboardUI() = 0;
    /// The name the player chose for the boards. A phone's service knows its player's name
    /// itself and keeps it; the local one reports under this name from now on.
    virtual void setPlayerName(const std::string& name) { (void)name; }

    /// Says which way a board ranks and what its scores count (a phone's service has both
    /// from the board's own setup and takes this as a reminder). A board never declared ranks
    /// higher scores first, in points.
    virtual void declareBoard(const std::string& board, ScoreOrder order,
                              ScoreUnit unit = ScoreUnit::Points) {
        (void)board;
        (void)order;
        (void)unit;
    }
    /// The first `count` entries of a board and the local player's place on it, as far as the
    /// service knows them now (empty for a board it has no scores of, and from a service that
    /// cannot list its boards).
    virtual BoardStanding standing(const std::string& board, std::size_t count) const {
        (void)board;
        (void)count;
        return {};
    }
};

}  // namespace engine
