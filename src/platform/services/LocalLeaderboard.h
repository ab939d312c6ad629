#pragma once
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "platform/core/Ref.h"
#include "platform/core/WorkerThread.h"
#include "platform/services/LeaderboardService.h"

namespace engine {

class Engine;
class GameObject;

/// How the desktop's local leaderboard behaves (assets/settings/services.json, "leaderboard").
struct LocalLeaderboardSettings {
    /// The boards' file in the persistent-data folder.
    std::string file = "leaderboard.json";
    /// The local player's name; empty: the login name ($USER), else "Player".
    std::string player;
    /// Object template of the boards' view: a Canvas with a Text "Rows" and a child "Close"
    /// with a Button (a Text "Title" is optional).
    std::string view = "leaderboard_view";
};

/// The leaderboard of the desktop: boards kept in a file of the persistent-data folder, one
/// best score per player and board. The local player signs in at once; every answer comes
/// inside the call. Each report that raises a best score rewrites the file the way the save
/// file is written (a temporary file, flushed, renamed over the old one), so a crash never
/// leaves half a file.
///
/// A file that cannot be read as boards is refused: reported in the log, moved aside to
/// FILE.bad, and the boards start empty. If it cannot be moved aside, nothing is ever written
/// over it in this run (reports are then refused), so a file is never overwritten unread.
///
/// The file is a BoardFile: "lowerFirst" lists the boards declared to rank lower scores first
/// and "milliseconds" those that count times, so the file reads alike without the game's
/// declarations; an entry's "run" names the run it was played in, kept beside the file.
///
/// Runs: with an entry checker set, a score reported with its run (reportRun) is not taken at
/// once. Its run is kept and checked on a worker thread of the board's own (the checker
/// replays it in a child process): the entry shows as "checking…" meanwhile and is taken, as
/// verified, only when the replay gives its score; a refused one is logged ("Board entry
/// refused: BOARD, PLAYER SCORE: WHY") and told to the player, and the player's old entry
/// stands. A check that cannot run at all (no program to replay with) leaves the entry
/// unverified and logged ("Board entry not checked: …"), never refused. Entries read from the file
/// that carry a run are checked again in the background as soon as the checker is set (a verified
/// mark is never read from a file that can be edited); a refused one stays listed, last and
/// unplaced. Verdicts reach the boards at the start of a frame; going away, the board waits for the
/// checks of reported scores (each well under a second) and drops the rest. Without a checker a run
/// is kept and its entry unverified.
///
/// The view shows the boards in its Text "Rows", or, when it has a second Text "Rows2", split
/// evenly over the two, side by side, each entry with its mark. With a run watcher set and
/// Texts and Buttons "Pick", "Previous", "Next" and "Watch", it offers the entries that carry
/// a run one at a time, and Watch hands the picked one's run to the watcher.
class LocalLeaderboard : public LeaderboardService {
  public:
    LocalLeaderboard(Engine& engine, LocalLeaderboardSettings settings);
    /// Waits for the checks of reported scores and takes what they verify.
    ~LocalLeaderboard() override;

    bool isAuthenticated() const override { return signedIn_; }
    void authenticate(Done done) override;
    void reportScore(std::int64_t score, const std::string& board, Done done) override;
    void reportRun(std::int64_t score, const std::string& board, const std::string& run,
                   Done done) override;
    void setEntryChecker(EntryChecker checker) override;
    void setRunWatcher(RunWatcher watcher) override { watcher_ = std::move(watcher); }
    void showLeaderboardUI() override;
    /// Takes the verdicts of the checks that have ended.
    void beginFrame() override;
    /// Reports under `name` from now on; the local player's entries go with the name (the
    /// better one kept where the new name already had one), and the file is written again.
    /// An empty name changes nothing.
    void setPlayerName(const std::string& name) override;
    /// Ranks the board anew when its order changes (the file is written at the next report).
    void declareBoard(const std::string& board, ScoreOrder order,
                      ScoreUnit unit = ScoreUnit::Points) override;
    BoardStanding standing(const std::string& board, std::size_t count) const override;

    const std::string& playerName() const { return player_; }
    /// A board's entries, best first; empty for an unknown board. A score still being checked is
    /// not among them.
    std::vector<LeaderboardEntry> board(const std::string& id) const;
    /// Whether any check has not yet reached its board.
    bool checking() const;
    /// The view's lines of text, as showLeaderboardUI shows them: the boards with scores, in
    /// order, split evenly into `columns` columns, and of them column `column` (from 0).
    std::string describeBoards(std::size_t column = 0, std::size_t columns = 1) const;
    const std::filesystem::path& file() const { return file_; }
    /// Whether reports may be written (false after a broken file could not be moved aside).
    bool canWrite() const { return canWrite_; }

  private:
    /// A reported score waiting for its run's check.
    struct Pending {
        std::string board;
        LeaderboardEntry entry;
    };
    /// A check that has ended; `reported` for a reported score, else an entry of the file.
    struct Verdict {
        Pending checked;
        bool reported;
    };

    void load();
    void refuseFile(const std::string& what);
    bool save();
    void pruneRuns() const;
    void closeView();
    void check(const std::string& board, const LeaderboardEntry& entry, bool reported);
    void takeVerdicts(bool quietly);
    void take(const Verdict& verdict, bool quietly);
    /// The board as a player sees it: its entries and the reported scores being checked.
    Board shown(const std::string& id, const Board& board) const;
    /// The entries a player may watch the runs of: board and entry, board by board.
    std::vector<Pending> watchable() const;
    void showRows();
    void wirePick(GameObject& view);
    void showPick();
    void movePick(int by);
    void watchPicked();

    Engine& engine_;
    LocalLeaderboardSettings settings_;
    std::filesystem::path file_;
    std::string player_;
    bool signedIn_ = false;
    bool canWrite_ = true;
    std::map<std::string, Board> boards_;
    std::vector<Pending> pending_;
    EntryChecker checker_;
    RunWatcher watcher_;
    std::size_t picked_ = 0;
    Ref<GameObject> view_;
    mutable std::mutex verdictsLock_;
    std::vector<Verdict> verdicts_;
    /// Last, so it goes first: its jobs hand their verdicts to verdicts_.
    std::unique_ptr<WorkerThread> worker_;
};

/// Reads the "leaderboard" part of assets/settings/services.json (defaults without it) and
/// installs a LocalLeaderboard. Throws std::runtime_error naming the file and a wrong entry.
LocalLeaderboard& installLocalLeaderboard(Engine& engine);

}  // namespace engine
