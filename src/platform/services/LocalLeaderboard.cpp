/*
 * Keeps the boards in memory and in one local file, and shows them in a view made from a template.
 * A plain score goes straight to its board and the file. A score with a run waits in pending_
 * while a worker thread replays the run; the worker leaves a verdict in verdicts_, and beginFrame
 * takes it on the main thread, where boards, file and view are changed. Only verdicts_ is shared
 * between the threads, under verdictsLock_. Stored entries that name a run are checked the same
 * way once a checker is set.
 */
#include "platform/services/LocalLeaderboard.h"

#include <algorithm>
#include <cstdlib>
#include <set>
#include <stdexcept>

#include "platform/core/Engine.h"
#include "platform/core/FileAccess.h"
#include "platform/core/GameObject.h"
#include "platform/core/LoginName.h"
#include "platform/services/PanelParts.h"
#include "platform/services/ServiceSettings.h"
#include "platform/ui/Button.h"
#include "platform/ui/Notices.h"
#include "platform/ui/Text.h"

namespace engine {

namespace {

std::string localPlayerName(const std::string& configured) {
    return configured.empty() ? loginName() : configured;
}

// Names an entry in the log, as in "BOARD, Ann 120"; the score is the bare number, whatever the
// board's unit.
std::string entryLine(const std::string& board, const LeaderboardEntry& entry) {
    return board + ", " + entry.player + " " + std::to_string(entry.score);
}

// Leaves out the check and its reason: a pending entry is still marked Checking when its verdict
// comes back with the outcome.
bool sameEntry(const LeaderboardEntry& a, const LeaderboardEntry& b) {
    return a.player == b.player && a.score == b.score && a.run == b.run;
}

}  // namespace

LocalLeaderboard::LocalLeaderboard(Engine& engine, LocalLeaderboardSettings settings)
    : engine_(engine),
      settings_(std::move(settings)),
      file_(engine.application().persistentDataPath() / settings_.file),
      player_(localPlayerName(settings_.player)) {
    load();
}

LocalLeaderboard::~LocalLeaderboard() {
    // The worker goes first, then the verdicts it left are taken, so a result whose check has
    // ended still reaches the file. Taken quietly, they touch no view and call no listener.
    worker_.reset();
    takeVerdicts(true);
}

void LocalLeaderboard::load() {
    // No file yet is the ordinary first start and leaves the boards empty.
    if (!FileAccess::holdsAnyFile(file_)) return;
    try {
        const FileAccess::Bytes bytes = FileAccess::readAllBytes(file_, BoardFile::sizeLimit);
        boards_ = BoardFile::parse(std::string(bytes.begin(), bytes.end()));
    } catch (const std::exception& e) {
        refuseFile(e.what());
    }
}

// Starts over with empty boards but keeps the broken file under another name. If it cannot be
// moved, canWrite_ goes false and save() refuses from then on, so the player's old file is not
// overwritten.
void LocalLeaderboard::refuseFile(const std::string& what) {
    boards_.clear();
    std::filesystem::path aside;
    try {
        aside = FileAccess::moveAside(file_);
    } catch (const std::exception& error) {
        canWrite_ = false;
        engine_.log().write("Leaderboard file " + file_.string() + " is broken (" + what +
                            ") and cannot be moved aside (" + error.what() +
                            "): no scores will be written over it");
        return;
    }
    engine_.log().write("Leaderboard file " + file_.string() + " is broken (" + what +
                        "): moved aside to " + aside.string());
}

void LocalLeaderboard::authenticate(Done done) {
    signedIn_ = true;
    if (done) done(true);
}

void LocalLeaderboard::reportScore(std::int64_t score, const std::string& board, Done done) {
    auto answer = [&](bool succeeded) {
        if (done) done(succeeded);
    };
    if (!signedIn_) {
        engine_.log().write("Score not reported to " + board + ": no player is signed in");
        return answer(false);
    }
    // A score that does not improve the board changes nothing, so there is nothing to save and the
    // report still counts as gone through.
    if (!boards_[board].submit(player_, score)) return answer(true);
    answer(save());
}

// Takes a score with its run. With a checker set, the entry reaches boards_ and the file only
// after its verdict; done is told true at once, which then means received, not accepted.
void LocalLeaderboard::reportRun(std::int64_t score, const std::string& board,
                                 const std::string& run, Done done) {
    auto answer = [&](bool succeeded) {
        if (done) done(succeeded);
    };
    if (!signedIn_) {
        engine_.log().write("Score not reported to " + board + ": no player is signed in");
        return answer(false);
    }
    LeaderboardEntry entry{player_, score};
    // Tried on a copy, so that the real board does not change before the run is checked.
    if (!Board(boards_[board]).submit(entry)) return answer(true);  // no better than the kept one
    try {
        entry.run = BoardFile::keepRun(file_, run);
    } catch (const std::exception& e) {
        engine_.log().write("Run of a score not kept: " + std::string(e.what()));
        // Without a kept run there is nothing to replay, so the score is reported alone and that
        // call answers done.
        return reportScore(score, board, std::move(done));
    }
    if (!checker_) {
        boards_[board].submit(entry);
        return answer(save());
    }
    entry.check = EntryCheck::Checking;
    // Being listed here shows the result on the board while it is checked and keeps pruneRuns from
    // deleting its run file.
    pending_.push_back({board, entry});
    check(board, entry, true);
    answer(true);
}

// Queues the stored entries that have a run and were not checked yet. Marking them Checking keeps
// a later call from queuing them twice. An empty checker starts nothing, and new runs are then
// stored without a check.
void LocalLeaderboard::setEntryChecker(EntryChecker checker) {
    checker_ = std::move(checker);
    if (!checker_) return;
    for (auto& [id, board] : boards_) {
        const std::vector<LeaderboardEntry> entries = board.entries();  // settle ranks anew
        for (LeaderboardEntry entry : entries)
            if (!entry.run.empty() && entry.check == EntryCheck::Unverified) {
                entry.check = EntryCheck::Checking;
                board.settle(entry);
                check(id, entry, false);
            }
    }
}

void LocalLeaderboard::check(const std::string& board, const LeaderboardEntry& entry,
                             bool reported) {
    if (!worker_) worker_ = std::make_unique<WorkerThread>();
    // The task gets copies of all it reads, the board's unit included, because boards_ may change
    // on the main thread meanwhile. It uses this only to reach the verdicts and their lock.
    worker_->post(
        [this, board, entry, reported, checker = checker_, file = file_,
         unit = boards_[board].unit()] {
            Verdict verdict{{board, entry}, reported};
            try {
                const EntryVerdict found = BoardFile::check(file, board, unit, entry, checker);
                verdict.checked.entry.check = found.check;
                verdict.checked.entry.why = found.why;
            } catch (const std::exception& e) {
                verdict.checked.entry.check = EntryCheck::Refused;
                verdict.checked.entry.why = e.what();
            }
            const std::lock_guard<std::mutex> hold(verdictsLock_);
            verdicts_.push_back(std::move(verdict));
        },
        reported);
}

// True while a reported result is pending, a verdict waits to be taken or a stored entry is marked
// Checking. The lock is for verdicts_, the one of these the worker writes.
bool LocalLeaderboard::checking() const {
    const std::lock_guard<std::mutex> hold(verdictsLock_);
    if (!pending_.empty() || !verdicts_.empty()) return true;
    for (const auto& [id, board] : boards_)
        for (const LeaderboardEntry& e : board.entries())
            if (e.check == EntryCheck::Checking) return true;
    return false;
}

void LocalLeaderboard::beginFrame() {
    takeVerdicts(false);
}

void LocalLeaderboard::takeVerdicts(bool quietly) {
    std::vector<Verdict> ended;
    {
        const std::lock_guard<std::mutex> hold(verdictsLock_);
        // Only the swap is done under the lock. Taking a verdict writes files and calls listeners,
        // and one that asked checking() would lock the same mutex again.
        ended.swap(verdicts_);
    }
    for (const Verdict& verdict : ended) take(verdict, quietly);
}

// Brings one verdict into the boards. A reported result joins its board now unless refused, while
// a stored entry keeps its place in the list and only has its mark settled.
void LocalLeaderboard::take(const Verdict& verdict, bool quietly) {
    const std::string& board = verdict.checked.board;
    const LeaderboardEntry& entry = verdict.checked.entry;
    if (entry.check == EntryCheck::Refused) {
        engine_.log().write("Board entry refused: " + entryLine(board, entry) + ": " + entry.why);
        if (verdict.reported && !quietly)
            Notices::tell(engine_, "Your result on " + board + " was refused: " + entry.why);
    } else if (entry.check == EntryCheck::Unverified) {
        engine_.log().write("Board entry not checked: " + entryLine(board, entry) + ": " +
                            entry.why);
    }
    if (verdict.reported) {
        // Leaves the pending list before the board is tried, so the result is not shown twice.
        std::erase_if(pending_, [&](const Pending& p) {
            return p.board == board && sameEntry(p.entry, entry);
        });
        // A result whose check could not run is kept, unverified: it is no forgery.
        if (entry.check != EntryCheck::Refused && boards_[board].submit(entry)) save();
    } else {
        // Not saved, because the outcome of a check is not kept in the file.
        boards_[board].settle(entry);
    }
    if (quietly) return;
    showRows();
    showPick();
    // Sent last, when boards and view already show the new state.
    boardChanged.emit(board);
}

void LocalLeaderboard::setPlayerName(const std::string& name) {
    if (name.empty() || name == player_) return;
    bool moved = false;
    // rename stands on the left of the or so that it runs for each board; the other way round, the
    // first success would skip the rest.
    for (auto& entry : boards_) moved = entry.second.rename(player_, name) || moved;
    player_ = name;
    if (moved) save();
}

bool LocalLeaderboard::save() {
    if (!canWrite_) {
        engine_.log().write("Score kept for this run only: " + file_.string() +
                            " could not be moved aside");
        return false;
    }
    try {
        FileAccess::writeAllText(file_, BoardFile::text(boards_));
    } catch (const std::exception& e) {
        engine_.log().write("Error writing the leaderboard: " + std::string(e.what()));
        return false;
    }
    // Only after a successful write: if writing failed, the file on disk may still name the old
    // runs.
    pruneRuns();
    return true;
}

// The runs of entries that a better score replaced go once the file no longer names them.
void LocalLeaderboard::pruneRuns() const {
    std::set<std::string> named;
    for (const auto& [id, board] : boards_)
        for (const LeaderboardEntry& e : board.entries()) named.insert(e.run + ".track");
    // Pending runs are not in the board file yet, but their check still has to read them.
    for (const Pending& p : pending_) named.insert(p.entry.run + ".track");
    std::error_code error;
    for (const auto& file :
         std::filesystem::directory_iterator(BoardFile::runsFolderOf(file_), error))
        if (file.path().extension() == ".track" && !named.contains(file.path().filename()))
            std::filesystem::remove(file.path(), error);
}

Board LocalLeaderboard::shown(const std::string& id, const Board& board) const {
    // Adds the pending results to a copy, so the player sees a new score at once while boards_,
    // which save() writes, stays without it.
    Board seen = board;
    for (const Pending& p : pending_)
        if (p.board == id) seen.submit(p.entry);
    return seen;
}

std::vector<LeaderboardEntry> LocalLeaderboard::board(const std::string& id) const {
    const auto it = boards_.find(id);
    return it == boards_.end() ? std::vector<LeaderboardEntry>{} : it->second.entries();
}

void LocalLeaderboard::declareBoard(const std::string& board, ScoreOrder order, ScoreUnit unit) {
    // Makes the board if there is none; describeBoards leaves it out until it has entries. Nothing
    // is saved here, so the order and unit reach the file with the next save.
    Board& declared = boards_[board];
    declared.setOrder(order);
    declared.setUnit(unit);
}

BoardStanding LocalLeaderboard::standing(const std::string& board, std::size_t count) const {
    const auto it = boards_.find(board);
    return it == boards_.end() ? BoardStanding{}
                               : shown(board, it->second).standing(player_, count);
}

std::string LocalLeaderboard::describeBoards(std::size_t column, std::size_t columns) const {
    std::vector<std::pair<const std::string*, Board>> listed;
    for (const auto& [id, board] : boards_)
        if (Board seen = shown(id, board); !seen.entries().empty())
            listed.emplace_back(&id, std::move(seen));
    // Rounds up so that no board is left over: 5 boards in 2 columns give 3 a column, boards 0 to
    // 2 in the first and 3 to 4 in the second.
    const std::size_t perColumn = (listed.size() + columns - 1) / std::max<std::size_t>(columns, 1);
    std::string lines;
    for (std::size_t i = column * perColumn; i < std::min(listed.size(), (column + 1) * perColumn);
         ++i) {
        const auto& [id, board] = listed[i];
        if (listed.size() > 1) lines += *id + "\n";
        int rank = 0;
        for (const LeaderboardEntry& e : board.entries()) {
            const bool refused = e.check == EntryCheck::Refused;
            // Refused entries get a dash and use up no rank, so good, refused, good reads 1, –, 2.
            lines += (refused ? std::string("–") : std::to_string(++rank)) + ".  " + e.player +
                     "   " + showScore(e.score, board.unit()) + "   " + markOf(e.check) + "\n";
            if (refused) lines += "      " + e.why + "\n";
        }
    }
    if (lines.empty()) return column == 0 ? "No scores yet" : "";
    return lines.substr(0, lines.size() - 1);
}

void LocalLeaderboard::showLeaderboardUI() {
    if (view_) return;
    try {
        GameObject& view = engine_.instantiate(engine_.templates().get(settings_.view), {});
        engine_.keepAcrossLoads(view);
        // Stored before the check for Rows, so that closeView in the handler below can remove a
        // view that turns out unusable.
        view_ = view;
        if (!findPart(view, "Rows"))
            throw std::runtime_error("the view " + settings_.view + " has no Rows");
        showRows();
        if (GameObject* close = findPart(view, "Close"))
            close->requireComponent<Button>().addClickListener([this] { closeView(); });
        wirePick(view);
    } catch (const std::exception& e) {
        engine_.log().write("Error showing the leaderboard: " + std::string(e.what()));
        closeView();
    }
}

// Lists the runs in board order, then by place, pending ones included. picked_ is an index into
// this list, which is built anew at each use.
std::vector<LocalLeaderboard::Pending> LocalLeaderboard::watchable() const {
    std::vector<Pending> runs;
    for (const auto& [id, board] : boards_) {
        const Board seen = shown(id, board);
        for (const LeaderboardEntry& e : seen.entries())
            if (!e.run.empty() && e.check != EntryCheck::Refused) runs.push_back({id, e});
    }
    return runs;
}

void LocalLeaderboard::showRows() {
    if (!view_) return;
    GameObject* rows = findPart(*view_, "Rows");
    GameObject* second = findPart(*view_, "Rows2");
    // With a Rows2 part the boards are split over two columns, otherwise all go into Rows.
    if (rows) rows->requireComponent<Text>().setText(describeBoards(0, second ? 2 : 1));
    if (second) second->requireComponent<Text>().setText(describeBoards(1, 2));
}

void LocalLeaderboard::wirePick(GameObject& view) {
    auto on = [&](const char* part, std::function<void()> act) {
        if (GameObject* button = findPart(view, part))
            button->requireComponent<Button>().addClickListener(std::move(act));
    };
    on("Previous", [this] { movePick(-1); });
    on("Next", [this] { movePick(1); });
    on("Watch", [this] { watchPicked(); });
    showPick();
}

void LocalLeaderboard::showPick() {
    GameObject* pick = view_ ? findPart(*view_, "Pick") : nullptr;
    if (!pick) return;
    const std::vector<Pending> runs = watcher_ ? watchable() : std::vector<Pending>{};
    for (const char* part : {"Previous", "Next", "Watch"})
        if (GameObject* button = findPart(*view_, part)) button->setActive(!runs.empty());
    if (runs.empty()) {
        pick->requireComponent<Text>().setText(watcher_ ? "No runs to watch yet" : "");
        return;
    }
    // The list may have become shorter since the last pick: index 4 with 3 runs left becomes 1.
    // The empty list was dealt with above, so this does not divide by zero.
    picked_ %= runs.size();
    const Pending& chosen = runs[picked_];
    pick->requireComponent<Text>().setText(
        "Run " + std::to_string(picked_ + 1) + " of " + std::to_string(runs.size()) + ":  " +
        chosen.board + ", " + chosen.entry.player + "  " +
        showScore(chosen.entry.score, boards_.at(chosen.board).unit()) + "  " +
        markOf(chosen.entry.check));
}

void LocalLeaderboard::movePick(int by) {
    const std::size_t count = watchable().size();
    if (count == 0) return;
    // Going back adds count - 1 because the index is unsigned: from 0 with 3 runs, (0 + 2) % 3
    // gives 2, the last run.
    picked_ = (picked_ + (by < 0 ? count - 1 : 1)) % count;
    showPick();
}

void LocalLeaderboard::watchPicked() {
    const std::vector<Pending> runs = watchable();
    if (runs.empty() || !watcher_) return;
    const std::filesystem::path run =
        BoardFile::runFileOf(file_, runs[picked_ % runs.size()].entry.run);
    // The view is kept across scene loads, so it must be closed first or it would stay up over
    // whatever the watcher loads.
    closeView();
    watcher_(run);
}

void LocalLeaderboard::closeView() {
    if (view_) engine_.destroy(*view_);
    view_ = nullptr;
}

LocalLeaderboard& installLocalLeaderboard(Engine& engine) {
    const ServiceSettings file(engine);
    file.checkKnown("leaderboard", {"file", "player", "view"});
    LocalLeaderboardSettings settings;
    file.read("leaderboard", "file", settings.file);
    file.read("leaderboard", "player", settings.player);
    file.read("leaderboard", "view", settings.view);
    // The name is joined to the data folder, and a leading slash would replace that folder
    // altogether. It is checked before the service is made, as its constructor already reads the
    // file.
    if (settings.file.empty() || settings.file.find('/') != std::string::npos)
        throw std::runtime_error(file.file() + ": leaderboard.file must be a plain file name");
    return engine.addSystem(std::make_unique<LocalLeaderboard>(engine, std::move(settings)));
}

}  // namespace engine
