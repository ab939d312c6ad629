#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "platform/services/Board.h"

namespace engine {
class Engine;
}

/// What a challenge's result counts.
enum class Measure {
    /// Coins taken; more is better.
    Coins,
    /// Milliseconds of game time from the start to the goal; less is better.
    Time,
    /// Milliseconds of game time the hero stayed alive; more is better.
    Survival,
};

enum class Medal { None, Bronze, Silver, Gold };

/// The medal's name as the hall and the results panel write it ("Gold"; "" for none).
std::string_view medalName(Medal medal);

/// One challenge as the hall lists it and its level plays it.
struct Challenge {
    /// The challenge's level ("3Game"); its board and its kept result go by it too.
    std::string scene;
    std::string name;
    /// The rule in one line, as the hall's card and the level's first card say it.
    std::string rule;
    Measure measure = Measure::Coins;
    /// Seconds of game time a try lasts at most; 0: until the goal or the hero's end.
    float timeLimit = 0;
    /// The first hit the hero takes ends the try.
    bool oneHit = false;
    /// The results that earn each medal: at least these (coins, survival) or at most (times).
    std::int64_t bronze = 0, silver = 0, gold = 0;
    /// The level whose end opens the challenge (its next record unlocked); 0: open from the start.
    int unlockedBy = 0;

    /// The board's name on the leaderboard ("Challenge 3Game").
    std::string board() const { return "Challenge " + scene; }
    engine::ScoreOrder order() const;
    /// Whether result a beats result b.
    bool isBetter(std::int64_t a, std::int64_t b) const;
    Medal medalFor(std::int64_t result) const;
    /// A result as a player reads it: "23 coins", "41.35 s".
    std::string describe(std::int64_t result) const;
    /// What opens the challenge, as its locked card says it ("Finish level 4").
    std::string unlockText() const;
};

/// The game's challenges, from assets/settings/challenges.json:
///
///     {"challenges": [{"scene": "1Game", "name": "Coin Rush", "rule": "...",
///                      "measure": "coins" | "time" | "survival", "timeLimit": 60,
///                      "oneHit": false, "medals": {"bronze": 10, "silver": 20, "gold": 30},
///                      "unlockedBy": 1}, ...]}
///
/// "timeLimit", "oneHit" and "unlockedBy" may be left out (0, false, 0). Medal thresholds climb
/// towards gold: up for coins and survival, down for times.
class ChallengeBook {
  public:
    /// Reads the book from the engine's assets. Throws std::runtime_error naming the file, the
    /// challenge and the entry that is wrong.
    static ChallengeBook read(const engine::Engine& engine);
    /// Reads a book from a document; `source` names it in errors.
    static ChallengeBook parse(const std::string& source, const nlohmann::json& document);

    const std::vector<Challenge>& challenges() const { return challenges_; }
    /// The challenge of a scene; throws engine::MissingReference for a scene that is none.
    const Challenge& of(const std::string& scene) const;
    /// Declares every challenge's board and its order to the engine's leaderboard service.
    void declareBoards(engine::Engine& engine) const;

  private:
    std::vector<Challenge> challenges_;
};
