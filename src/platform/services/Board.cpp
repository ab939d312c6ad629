#include "platform/services/Board.h"

#include <algorithm>
#include <cstdio>

namespace engine {

std::string showScore(std::int64_t score, ScoreUnit unit) {
    if (unit == ScoreUnit::Points) return std::to_string(score);
    char text[40];
    std::snprintf(text, sizeof text, "%lld.%02lld s", static_cast<long long>(score / 1000),
                  static_cast<long long>(score % 1000 / 10));
    return text;
}

void Board::setOrder(ScoreOrder order) {
    order_ = order;
    rank();
}

bool Board::isBetter(std::int64_t a, std::int64_t b) const {
    return order_ == ScoreOrder::HigherIsBetter ? a > b : a < b;
}

void Board::rank() {
    std::sort(entries_.begin(), entries_.end(),
              [this](const LeaderboardEntry& a, const LeaderboardEntry& b) {
                  return a.score != b.score ? isBetter(a.score, b.score) : a.player < b.player;
              });
}

bool Board::submit(const std::string& player, std::int64_t score) {
    auto mine = std::find_if(entries_.begin(), entries_.end(),
                             [&](const LeaderboardEntry& e) { return e.player == player; });
    if (mine == entries_.end())
        entries_.push_back({player, score});
    else if (isBetter(score, mine->score))
        mine->score = score;
    else
        return false;
    rank();
    return true;
}

bool Board::rename(const std::string& from, const std::string& to) {
    auto mine = std::find_if(entries_.begin(), entries_.end(),
                             [&](const LeaderboardEntry& e) { return e.player == from; });
    if (from == to || mine == entries_.end()) return false;
    const std::int64_t score = mine->score;
    entries_.erase(mine);
    submit(to, score);
    return true;
}

BoardStanding Board::standing(const std::string& player, std::size_t count) const {
    BoardStanding standing;
    const std::size_t shown = std::min(count, entries_.size());
    standing.top.assign(entries_.begin(), entries_.begin() + static_cast<std::ptrdiff_t>(shown));
    for (std::size_t i = 0; i < entries_.size(); ++i)
        if (entries_[i].player == player) {
            standing.place = static_cast<int>(i) + 1;
            standing.best = entries_[i].score;
        }
    return standing;
}

}  // namespace engine
