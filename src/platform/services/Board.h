#pragma once
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace engine {

/// Which way a board ranks: points (higher first) or times (lower first).
enum class ScoreOrder { HigherIsBetter, LowerIsBetter };

/// What a board's scores count, for showing them: points, or milliseconds shown as seconds.
enum class ScoreUnit { Points, Milliseconds };

/// A score as a player reads it in the unit: "1250", or "41.35 s".
std::string showScore(std::int64_t score, ScoreUnit unit);

/// How far a board entry is proven: an entry without a run is unverified; one with a run is
/// being checked until its run has been replayed, then verified (the replay gave its score) or
/// refused.
enum class EntryCheck { Unverified, Checking, Verified, Refused };

/// The mark a player reads beside an entry: "unverified", "checking…", "✓ verified",
/// "✗ refused".
std::string markOf(EntryCheck check);

/// One line of a board.
struct LeaderboardEntry {
    LeaderboardEntry() = default;
    LeaderboardEntry(std::string player, std::int64_t score, std::string run = "",
                     EntryCheck check = EntryCheck::Unverified, std::string why = "")
        : player(std::move(player)),
          score(score),
          run(std::move(run)),
          check(check),
          why(std::move(why)) {}

    std::string player;
    std::int64_t score = 0;
    /// The content hash of the run the score was played in (its file beside the board's), empty
    /// for a score reported without one.
    std::string run;
    EntryCheck check = EntryCheck::Unverified;
    /// Why a refused entry was refused ("the replay scores 1260, not 9000").
    std::string why;
    friend bool operator==(const LeaderboardEntry&, const LeaderboardEntry&) = default;
};

/// The top of a board as one player sees it.
struct BoardStanding {
    /// The best entries, best first (no refused one).
    std::vector<LeaderboardEntry> top;
    /// The player's place on the whole board (1 is the best), 0 when the player has no entry.
    int place = 0;
    /// The player's best, when there is one.
    std::optional<std::int64_t> best;
};

/// One board: each player's best score, ranked by the board's order (ties by name, so every
/// reading of a board lists it alike). A refused entry stays on it, after every other, with no
/// place: it is no best, and any score of its player takes its place. A plain value; keeping it
/// is its owner's business.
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
    bool submit(LeaderboardEntry entry);
    /// Marks the entry of `entry.player` with `entry.check` and `entry.why` when it is still the
    /// one checked (the same score and run); true when it was.
    bool settle(const LeaderboardEntry& entry);
    /// Moves the entry of `from` to `to`; where both have one, the better stays. True when an
    /// entry moved.
    bool rename(const std::string& from, const std::string& to);

    /// Every entry, best first, the refused ones last.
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
