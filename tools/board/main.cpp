// pawtrials-board: lists a leaderboard file (leaderboard.json of the game's data folder) and
// checks its entries by replaying each one's run with the game beside this tool.

#include <cstdio>
#include <filesystem>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/core/ChildProcess.h"
#include "platform/core/FileAccess.h"
#include "platform/services/BoardFile.h"
#include "replays/RunCheck.h"

namespace {

constexpr int done = 0;
constexpr int refusedOrBroken = 1;
constexpr int badUsage = 2;

constexpr const char* usage =
    "usage: pawtrials-board show FILE     list the boards of FILE: place, player, score and\n"
    "                                     whether the entry's run replays to it\n"
    "       pawtrials-board verify FILE   replay every entry's run and say whether the entry is\n"
    "                                     verified or refused, and why\n"
    "exit codes: 0 done (verify: no entry refused), 1 an entry refused or a file that cannot be\n"
    "read, 2 bad usage\n";

// The boards as marked by check(), with one count per verdict: each entry adds to exactly one of
// the three, so together they make the number of entries replayed.
struct Checked {
    std::map<std::string, engine::Board> boards;
    int verified = 0, refused = 0, unverified = 0;
};

/// The boards of the file, each entry marked by replaying its run.
Checked check(const std::filesystem::path& file) {
    if (!engine::FileAccess::holdsAnyFile(file))
        throw std::runtime_error(file.string() + ": no such file");
    // The game is looked for in this tool's own folder, not the working directory, and its absence
    // is reported before any entry is replayed.
    const std::filesystem::path game = engine::ownProgram().parent_path() / "pawtrials";
    if (!engine::FileAccess::exists(game))
        throw std::runtime_error("the game is not beside this tool: no " + game.string());
    // Only the boards are given here; the three counts keep their initial zeros.
    Checked checked{engine::BoardFile::read(file)};
    const RunCheck replay(game);
    for (auto& [id, board] : checked.boards)
        for (engine::LeaderboardEntry entry : board.entries()) {
            // The loop variable is a copy, so the verdict reaches the board only when settle() is
            // handed the marked entry below.
            const engine::EntryVerdict verdict =
                engine::BoardFile::check(file, id, board.unit(), entry, replay);
            entry.check = verdict.check;
            entry.why = verdict.why;
            board.settle(entry);
            // The conditional picks which counter to raise; a verdict that is neither Verified nor
            // Refused counts as unverified.
            ++(verdict.check == engine::EntryCheck::Verified  ? checked.verified
               : verdict.check == engine::EntryCheck::Refused ? checked.refused
                                                              : checked.unverified);
        }
    return checked;
}

// The mark alone, or the mark, a colon and the reason when the verdict gave one.
std::string markLine(const engine::LeaderboardEntry& e) {
    return engine::markOf(e.check) + (e.why.empty() ? "" : ": " + e.why);
}

// Skips boards without entries and returns done even when some entry is refused, unlike verify().
int show(const Checked& checked) {
    for (const auto& [id, board] : checked.boards) {
        if (board.entries().empty()) continue;
        std::printf("%s\n", id.c_str());
        int place = 0;
        for (const engine::LeaderboardEntry& e : board.entries()) {
            // A refused entry takes no place and the next one moves up: with the second of three
            // refused, the places read 1, -, 2.
            const std::string rank =
                e.check == engine::EntryCheck::Refused ? "-" : std::to_string(++place);
            std::printf("  %3s. %-16s %12s   %s\n", rank.c_str(), e.player.c_str(),
                        engine::showScore(e.score, board.unit()).c_str(), markLine(e).c_str());
        }
    }
    return done;
}

int verify(const Checked& checked) {
    for (const auto& [id, board] : checked.boards)
        for (const engine::LeaderboardEntry& e : board.entries())
            std::printf("%s, %s %s: %s\n", id.c_str(), e.player.c_str(),
                        engine::showScore(e.score, board.unit()).c_str(), markLine(e).c_str());
    std::printf("%d verified, %d refused, %d unverified (no run)\n", checked.verified,
                checked.refused, checked.unverified);
    // Unverified entries do not fail the check: 5 verified, 0 refused and 2 unverified still exit
    // with 0.
    return checked.refused > 0 ? refusedOrBroken : done;
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    if (args.size() != 2 || (args[0] != "show" && args[0] != "verify")) {
        std::fputs(usage, stderr);
        return badUsage;
    }
    // check() throws for a missing file or game; here that becomes one line on stderr and exit
    // code 1.
    try {
        const Checked checked = check(args[1]);
        return args[0] == "show" ? show(checked) : verify(checked);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "pawtrials-board: %s\n", e.what());
        return refusedOrBroken;
    }
}
