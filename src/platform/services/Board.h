#pragma once
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace engine {

/// Which way a board ranks: points (higher first) or times (lower first).
enum class ScoreOrder { HigherIsBetter, LowerIsBetter };

/// What a board's scores count, for showing them: points, or milliseconds shown as seconds.
enum class ScoreUnit { Points, Milliseconds };

/// A score as a player reads it in the unit: "1250", or "41.35 s".
std::string showScore(std::int64_t score, ScoreUnit unit);

/// One line of a board.
struct LeaderboardEntry {
    std::string player;
    std::int64_t score = 0;
    friend bool operator==(const LeaderboardEntry&, const LeaderboardEntry&) = default;
};

/// The top of a board as one player sees it.
struct BoardStanding {
    /// The best entries, best first.
    std::vector<LeaderboardEntry> top;
    /// The player's place on the whole board (1 is the best), 0 when the player has no entry.
    int place = 0;
    /// The player's best, when there is one.
    std::optional<std::int64_t> best;
};

/// One board: each player's best score, ranked by the board's order (ties by name, so every
/// reading of a board lists it alike). A plain value; keeping it is its owner's business.
class Board {
  public:
    explicit Board(ScoreOrder order = ScoreOrder::HigherIsBetter) : order_(order) {}

    ScoreOrder order() const { return order_; }
    /// Ranks the board by `order` from now on.
    void setOrder(ScoreOrder order);
    ScoreUnit unit() const { return unit_; }
    void setUnit(ScoreUnit unit) { unit_ = unit; }
    /// Whether score a beats score b on this board.
    bool isBetter(std::int64_t a, std::int64_t b) const;

    /// Takes a player's score; true when it is the player's new best (a first score, or one
    /// that beats the kept one), which then stands in its place.
    bool submit(const std::string& player, std::int64_t score);
    /// Moves the entry of `from` to `to`; where both have one, the better stays. True when an
    /// entry moved.
    bool rename(const std::string& from, const std::string& to);

    /// Every entry, best first.
    const std::vector<LeaderboardEntry>& entries() const { return entries_; }
    /// The first `count` entries and where `player` stands.
    BoardStanding standing(const std::string& player, std::size_t count) const;

  private:
    void rank();

    ScoreOrder order_;
    ScoreUnit unit_ = ScoreUnit::Points;
    std::vector<LeaderboardEntry> entries_;
};

}  // namespace engine
