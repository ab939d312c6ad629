#pragma once
#include <cstdint>
#include <functional>
#include <string>

#include "platform/core/System.h"
#include "platform/services/Board.h"

namespace engine {

class Engine;

/// The social leaderboard service as the game sees it: a local one on the desktop
/// (LocalLeaderboard), a phone's game service behind the same calls elsewhere. Installed as an
/// engine System; everything runs on the main thread.
class LeaderboardService : public System {
  public:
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
