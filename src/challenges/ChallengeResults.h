#pragma once
#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>

namespace engine {
class Engine;
}
struct Challenge;

/// A challenge's kept result: its best (counted as its Measure says) and how many tries ended.
struct ChallengeRecord {
    std::int64_t best = 0;
    int tries = 0;
    friend bool operator==(const ChallengeRecord&, const ChallengeRecord&) = default;
};

/// The player's challenge results across runs, in "challenges.json" of the persistent-data
/// folder, beside the save and apart from it (game.dat keeps its format):
///
///     {"results": {"1Game": {"best": 27, "tries": 4}, ...}}
///
/// Written as the save is (a temporary file, flushed, renamed over the old one), so a kill while
/// writing loses nothing. A file that cannot be read as results is moved aside ("FILE.bad"),
/// logged, and the player told; the results start empty. When it cannot be moved aside, nothing
/// is written over it in this run.
class ChallengeResults {
  public:
    static constexpr const char* fileName = "challenges.json";
    static constexpr const char* setAsideNotice =
        "Your challenge results could not be read and were kept aside";
    static constexpr const char* notSavedNotice = "The challenge result could not be saved";

    /// Reads the results of the engine's persistent-data folder.
    static ChallengeResults load(engine::Engine& engine);

    /// The kept result of a challenge's scene, when a try of it ever ended with one.
    std::optional<ChallengeRecord> of(const std::string& scene) const;
    /// Counts a try that ended with `result` and keeps it when it beats the best, then writes
    /// the file. True when it is the new best. A failed write is logged and told; the results
    /// stand for this run.
    bool record(const Challenge& challenge, std::int64_t result);

  private:
    explicit ChallengeResults(engine::Engine& engine);
    void setAside(const std::string& what);
    void save();

    engine::Engine* engine_;
    std::filesystem::path file_;
    bool canWrite_ = true;
    std::map<std::string, ChallengeRecord> records_;
};
