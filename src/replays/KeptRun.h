#pragma once
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/services/Board.h"

/// A kept run that cannot be read; what() names the file and what is wrong.
class KeptRunError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

/// A level or challenge played to its results panel, kept so that it can be watched, raced and
/// checked: the input track of the play (with its frame steps) and what it takes to play it again
/// the same way. Its file is itself an input track, the facts in a comment line on top:
///
///     # Paw Trials run: level=1 hero=Cat seed=1 version=0.9.0 map=2f6c… score=1200 frames=4650
///     seconds=77.5 1 step 0.0166666675 10 axis Horizontal 1
///
/// so `pawtrials --headless --scene 1 --input FILE` replays it as it stands, from a fresh save.
/// A run also names what it began with that changes its course (Start: the key flags, lives,
/// score and coins carried in, a stored checkpoint of its level), after the other facts:
///
///     … seconds=77.5 keys=110 lives=2 carriedScore=1200 carriedCoins=14 checkpoint=31.5,-2.25
///
/// A replay sets them up before the level loads (RunStartState). Runs kept before they were
/// noted have no Start and replay from a fresh save, as they always did.
struct KeptRun {
    /// The state the run's level began with, as far as it changes how the level plays.
    struct Start {
        /// One flag per key, by key number: "110" has keys 0 and 1.
        std::string keys;
        int lives = 0;
        int score = 0;
        int coins = 0;
        /// The stored checkpoint the level began at, when it was one of this level.
        struct Point {
            float x = 0;
            float y = 0;
            bool operator==(const Point&) const = default;
        };
        std::optional<Point> checkpoint;

        /// The header's words for this start ("keys=110 lives=2 …").
        std::string words() const;
        /// The start that header words name; none when they name none (no keys=). Throws
        /// KeptRunError naming `source` and the bad fact.
        static std::optional<Start> read(std::string_view words, const std::string& source);
        bool operator==(const Start&) const = default;
    };

    std::string level;
    /// The hero's object name, "Cat" or "Dog".
    std::string hero;
    std::uint32_t seed = 1;
    /// The game's version and a hash of the level's data when the run was played.
    std::string version;
    std::string mapHash;
    /// The level's score, or a challenge's result (coins, or milliseconds).
    std::int64_t score = 0;
    long frames = 0;
    double seconds = 0;
    /// What the run began with; none for a run kept before starts were noted.
    std::optional<Start> start;
    /// The track's lines.
    std::string track;

    /// The file's text.
    std::string text() const;
    /// Reads a kept run's text; throws KeptRunError naming `source` and the missing or bad fact.
    static KeptRun parse(std::string_view text, const std::string& source);

    /// Whether this run is better than `other`: a better score by `order` (a level's: higher;
    /// a timed challenge's: lower), or the same in less time.
    bool beats(const KeptRun& other,
               engine::ScoreOrder order = engine::ScoreOrder::HigherIsBetter) const;
};
