#pragma once
#include <cstdint>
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
/// so `pawtrials --headless --scene 1 --input FILE` replays it as it stands.
struct KeptRun {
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
