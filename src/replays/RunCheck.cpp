/*
 * Decides whether a leaderboard entry's score is borne out by its run, and sends finished scores
 * to their boards. A check goes from cheap to costly: the run file is read and held against the
 * entry, then the game replays it in a scratch folder, and the run that replay leaves there is
 * compared with both. The first mismatch ends the check with its reason, while a replay that
 * throws a runtime error leaves the entry unverified instead of refused.
 */
#include "replays/RunCheck.h"

#include <fstream>

#include "platform/core/Engine.h"
#include "platform/core/FileAccess.h"
#include "platform/core/ScratchFolder.h"
#include "platform/services/LeaderboardService.h"
#include "replays/HeadlessReplay.h"
#include "replays/ReplaySession.h"
#include "replays/RunArchive.h"

namespace {

using engine::EntryCheck;
using engine::EntryVerdict;

EntryVerdict refused(std::string why) {
    return {EntryCheck::Refused, std::move(why)};
}

/// What the replay said on its way out: its last "pawtrials: " line, without the file it
/// names ("RUN cannot be played: the run was played in version …" says only why).
std::string lastWords(const std::filesystem::path& output) {
    // A missing or empty output file yields no lines, so the answer falls back to the bare "the
    // replay failed".
    std::ifstream in(output);
    std::string last;
    // 11 is the length of "pawtrials: "; a later match overwrites an earlier one, which leaves the
    // last.
    for (std::string line; std::getline(in, line);)
        if (line.starts_with("pawtrials: ")) last = line.substr(11);
    // 18 is the length of the phrase searched for: "a.track cannot be played: too old" becomes "it
    // cannot be played in this game: too old".
    if (const auto at = last.find("cannot be played: "); at != std::string::npos)
        return "it cannot be played in this game: " + last.substr(at + 18);
    return last.empty() ? "the replay failed" : "the replay failed: " + last;
}

}  // namespace

std::string RunCheck::levelOfBoard(const std::string& board) {
    // The space belongs to the prefix: "Level 12" gives "12", while "Level12" comes back whole.
    for (const std::string prefix : {"Level ", "Challenge "})
        if (board.starts_with(prefix)) return board.substr(prefix.size());
    return board;
}

EntryVerdict RunCheck::operator()(const std::string& board, engine::ScoreUnit unit,
                                  const engine::LeaderboardEntry& entry,
                                  const std::filesystem::path& runFile) const {
    const auto shown = [unit](std::int64_t score) { return engine::showScore(score, unit); };
    KeptRun run;
    // A failed read and a failed parse both count against the entry.
    try {
        const engine::FileAccess::Bytes bytes = engine::FileAccess::readAllBytes(runFile);
        run = KeptRun::parse(std::string(bytes.begin(), bytes.end()), runFile.string());
    } catch (const std::exception& e) {
        return refused(std::string("its run cannot be read: ") + e.what());
    }
    if (run.level != levelOfBoard(board))
        return refused("its run is of " + run.level + ", not of this board's " +
                       levelOfBoard(board));
    if (run.score != entry.score)
        return refused("the board says " + shown(entry.score) + " but its run scored " +
                       shown(run.score));
    // Has to come before the replay, whose frame limit is built from this number: past this test
    // it lies between 31 and 1,000,030.
    if (run.frames < 1 || run.frames > mostFrames)
        return refused("its run says it lasts " + std::to_string(run.frames) +
                       " frames, which no level does");

    // Must last until the end of the check, since the replay's output and its kept run are both
    // read from it below.
    const engine::ScratchFolder scratch;
    const std::filesystem::path data = scratch.path() / "data";
    int status = 0;
    try {
        status = replayHeadless(game_, runFile, run.frames + spareFrames, scratch.path(), {},
                                replayLimit);
    } catch (const std::runtime_error& e) {  // no fault of the entry's: it stays unverified
        return {EntryCheck::Unverified, std::string("it could not be checked: ") + e.what()};
    }
    if (status != 0) return refused(lastWords(scratch.path() / "output.txt"));
    std::optional<KeptRun> replayed;
    try {
        // Opened on the scratch data and not on the player's own folder, so a better run kept
        // there cannot stand in for the replayed one.
        replayed = RunArchive(data / "runs").best(run.level);
    } catch (const std::exception& e) {
        return refused(std::string("the replay's run cannot be read: ") + e.what());
    }
    if (!replayed) return refused("the replay never reaches the results panel");
    if (replayed->score != entry.score)
        return refused("the replay scores " + shown(replayed->score) + ", not " +
                       shown(entry.score));
    // The spare frames give the replay room to finish but are no tolerance: a run of 500 frames
    // may be replayed up to 530, yet ending at 510 is refused.
    if (replayed->frames != run.frames)
        return refused("the replay ends at frame " + std::to_string(replayed->frames) +
                       ", not at frame " + std::to_string(run.frames));
    return {EntryCheck::Verified, ""};
}

void RunCheck::install(engine::Engine& engine, std::filesystem::path game) {
#ifdef __EMSCRIPTEN__
    // A page starts no processes: its boards keep their runs unverified.
    (void)engine;
    (void)game;
#else
    if (auto* boards = engine.system<engine::LeaderboardService>())
        boards->setEntryChecker(RunCheck(std::move(game)));
#endif
}

void RunCheck::report(engine::Engine& engine, const std::string& board, std::int64_t score,
                      const std::optional<KeptRun>& run) {
    auto* boards = engine.system<engine::LeaderboardService>();
    if (!boards || ReplaySession::watching(engine)) return;
    const auto unheeded = [](bool) {};  // failures show in the log
    if (!boards->isAuthenticated()) boards->authenticate(unheeded);
    // Without a run the score is reported alone, with nothing a check could replay.
    if (run)
        boards->reportRun(score, board, run->text(), unheeded);
    else
        boards->reportScore(score, board, unheeded);
}
