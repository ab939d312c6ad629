#pragma once
#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "platform/core/Ref.h"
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
/// File: {"boards": {"BOARD ID": [{"player": "Ann", "score": 120}, ...]},
///        "lowerFirst": ["BOARD ID", ...], "milliseconds": ["BOARD ID", ...]}, best first;
/// "lowerFirst" lists the boards declared to rank lower scores first and "milliseconds" those
/// that count times, so the file reads alike without the game's declarations.
///
/// The view shows the boards in its Text "Rows", or, when it has a second Text "Rows2", split
/// evenly over the two, side by side.
class LocalLeaderboard : public LeaderboardService {
  public:
    LocalLeaderboard(Engine& engine, LocalLeaderboardSettings settings);

    bool isAuthenticated() const override { return signedIn_; }
    void authenticate(Done done) override;
    void reportScore(std::int64_t score, const std::string& board, Done done) override;
    void showLeaderboardUI() override;
    /// Reports under `name` from now on; the local player's entries go with the name (the
    /// better one kept where the new name already had one), and the file is written again.
    /// An empty name changes nothing.
    void setPlayerName(const std::string& name) override;
    /// Ranks the board anew when its order changes (the file is written at the next report).
    void declareBoard(const std::string& board, ScoreOrder order,
                      ScoreUnit unit = ScoreUnit::Points) override;
    BoardStanding standing(const std::string& board, std::size_t count) const override;

    const std::string& playerName() const { return player_; }
    /// A board's entries, best first; empty for an unknown board.
    std::vector<LeaderboardEntry> board(const std::string& id) const;
    /// The view's lines of text, as showLeaderboardUI shows them: the boards with scores, in
    /// order, split evenly into `columns` columns, and of them column `column` (from 0).
    std::string describeBoards(std::size_t column = 0, std::size_t columns = 1) const;
    const std::filesystem::path& file() const { return file_; }
    /// Whether reports may be written (false after a broken file could not be moved aside).
    bool canWrite() const { return canWrite_; }

  private:
    void load();
    void refuseFile(const std::string& what);
    bool save();
    void closeView();

    Engine& engine_;
    LocalLeaderboardSettings settings_;
    std::filesystem::path file_;
    std::string player_;
    bool signedIn_ = false;
    bool canWrite_ = true;
    std::map<std::string, Board> boards_;
    Ref<GameObject> view_;
};

/// Reads the "leaderboard" part of assets/settings/services.json (defaults without it) and
/// installs a LocalLeaderboard. Throws std::runtime_error naming the file and a wrong entry.
LocalLeaderboard& installLocalLeaderboard(Engine& engine);

}  // namespace engine
