/*
 * Keeps one entry per player in ranked order and formats scores and check marks for display. The
 * methods that change entries or their order end in rank(), and standing relies on that: it takes
 * the refused entries to be one block at the end.
 */
#include "platform/services/Board.h"

#include <algorithm>
#include <cstdio>

namespace engine {

std::string showScore(std::int64_t score, ScoreUnit unit) {
    if (unit == ScoreUnit::Points) return std::to_string(score);
    char text[40];
    // Hundredths are cut, not rounded: 41357 becomes "41.35 s".
    std::snprintf(text, sizeof text, "%lld.%02lld s", static_cast<long long>(score / 1000),
                  static_cast<long long>(score % 1000 / 10));
    return text;
}

std::string markOf(EntryCheck check) {
    switch (check) {
        case EntryCheck::Unverified:
            return "unverified";
        case EntryCheck::Checking:
            return "checking\u2026";
        case EntryCheck::Verified:
            return "\u2713 verified";
        case EntryCheck::Refused:
            return "\u2717 refused";
    }
    return "";
}

// Only the kept scores are sorted anew. A score dropped under the old order does not come back, so
// the order belongs before the first submit.
void Board::setOrder(ScoreOrder order) {
    order_ = order;
    rank();
}

// Strict, so an equal score is not better and submit keeps the earlier entry with its run.
bool Board::isBetter(std::int64_t a, std::int64_t b) const {
    return order_ == ScoreOrder::HigherIsBetter ? a > b : a < b;
}

// Refused entries go last whatever their score, then the better score leads, then the name
// decides. As a player has one entry, no two compare equal.
void Board::rank() {
    std::sort(entries_.begin(), entries_.end(),
              [this](const LeaderboardEntry& a, const LeaderboardEntry& b) {
                  const bool aRefused = a.check == EntryCheck::Refused;
                  if (aRefused != (b.check == EntryCheck::Refused)) return !aRefused;
                  return a.score != b.score ? isBetter(a.score, b.score) : a.player < b.player;
              });
}

bool Board::submit(const std::string& player, std::int64_t score) {
    return submit(LeaderboardEntry{player, score});
}

bool Board::submit(LeaderboardEntry entry) {
    auto mine = std::find_if(entries_.begin(), entries_.end(),
                             [&](const LeaderboardEntry& e) { return e.player == entry.player; });
    if (mine == entries_.end())
        entries_.push_back(std::move(entry));
    else if (mine->check == EntryCheck::Refused || isBetter(entry.score, mine->score))
        *mine = std::move(entry);
    else
        return false;
    rank();
    return true;
}

// The player may have submitted a better score while this one was being checked. Matching score
// and run as well as the name keeps an old verdict off the new entry.
bool Board::settle(const LeaderboardEntry& entry) {
    auto mine = std::find_if(entries_.begin(), entries_.end(), [&](const LeaderboardEntry& e) {
        return e.player == entry.player && e.score == entry.score && e.run == entry.run;
    });
    if (mine == entries_.end()) return false;
    mine->check = entry.check;
    mine->why = entry.why;
    rank();
    return true;
}

bool Board::rename(const std::string& from, const std::string& to) {
    auto mine = std::find_if(entries_.begin(), entries_.end(),
                             [&](const LeaderboardEntry& e) { return e.player == from; });
    if (from == to || mine == entries_.end()) return false;
    LeaderboardEntry moved = std::move(*mine);
    // Taken out before submit, which may grow or reorder the list. With higher first, renaming a
    // 900 onto a player who has 1200 leaves the 1200, drops the 900 and still returns true.
    entries_.erase(mine);
    moved.player = to;
    submit(std::move(moved));
    return true;
}

BoardStanding Board::standing(const std::string& player, std::size_t count) const {
    BoardStanding standing;
    const auto placed =
        std::find_if(entries_.begin(), entries_.end(),
                     [](const LeaderboardEntry& e) { return e.check == EntryCheck::Refused; });
    // The index of the first refused entry is also the number of ranked ones.
    const auto ranked = static_cast<std::size_t>(placed - entries_.begin());
    standing.top.assign(entries_.begin(),
                        entries_.begin() + static_cast<std::ptrdiff_t>(std::min(count, ranked)));
    // Searches all ranked entries, not just the top, so a player in 40th place is found with a
    // count of 10. A refused player keeps place 0 and no best.
    for (std::size_t i = 0; i < ranked; ++i)
        if (entries_[i].player == player) {
            standing.place = static_cast<int>(i) + 1;
            standing.best = entries_[i].score;
        }
    return standing;
}

}  // namespace engine
