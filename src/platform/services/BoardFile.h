#pragma once
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <string>

#include "platform/services/Board.h"

namespace engine {

/// What checking a board entry's run found: verified, refused with the reason, or unverified
/// when the check itself could not run (the reason says why).
struct EntryVerdict {
    EntryCheck check = EntryCheck::Unverified;
    std::string why;
};

/// Replays the run of an entry of a board (its file already found whole, see BoardFile::check)
/// and says whether it gives the entry's score (`unit`: how the board shows scores, for the
/// reasons). Called off the main thread: it may touch nothing of an engine.
using EntryChecker = std::function<EntryVerdict(const std::string& board, ScoreUnit unit,
                                                const LeaderboardEntry& entry,
                                                const std::filesystem::path& runFile)>;

/// The local boards' file and the run files beside it:
///
///     {"boards": {"BOARD ID": [{"player": "Ann", "score": 120, "run": "9f0c…"}, ...]},
///      "lowerFirst": ["BOARD ID", ...], "milliseconds": ["BOARD ID", ...]}
///
/// best first. "run" names the entry's run by its content hash: the file HASH.track in the
/// folder "NAME-runs" beside the board file NAME.json; an entry without one (every entry of an
/// older file) is unverified. Whether an entry is verified is never read from the file: a file
/// can be edited, so a run is replayed again each time its board is read.
struct BoardFile {
    /// The most a board file may hold: room for many thousands of scores.
    static constexpr std::uintmax_t sizeLimit = 4u << 20;
    /// The most a run file may hold: an hour of play, recorded a frame a line.
    static constexpr std::uintmax_t runSizeLimit = 16u << 20;

    /// The boards of a file's text; throws std::runtime_error saying what is wrong.
    static std::map<std::string, Board> parse(const std::string& text);
    /// Reads a board file; throws std::runtime_error naming the file and what is wrong.
    static std::map<std::string, Board> read(const std::filesystem::path& file);
    /// The file's text for the boards (what parse reads back).
    static std::string text(const std::map<std::string, Board>& boards);

    /// The folder of the board file's runs.
    static std::filesystem::path runsFolderOf(const std::filesystem::path& boardFile);
    /// Where the run of an entry is kept; throws std::runtime_error for a run name that is no
    /// content hash (an edited file's "../x"), so no path is ever built from one.
    static std::filesystem::path runFileOf(const std::filesystem::path& boardFile,
                                           const std::string& run);
    /// Keeps a run's text beside the board file (written as safely as the save) and returns
    /// its name, the content hash. Throws std::runtime_error when it cannot be written.
    static std::string keepRun(const std::filesystem::path& boardFile, const std::string& text);

    /// Checks one entry of a board of the file: unverified without a run; refused when its
    /// run file is missing, unreadable or no longer what the entry names (edited since); else
    /// what the checker finds on replaying it.
    static EntryVerdict check(const std::filesystem::path& boardFile, const std::string& board,
                              ScoreUnit unit, const LeaderboardEntry& entry,
                              const EntryChecker& checker);
};

}  // namespace engine
