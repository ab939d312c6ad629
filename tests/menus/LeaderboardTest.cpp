/*
 * Follows scores to a leaderboard and back again: through the LeaderBoard component with a
 * counting service in place of a real one, through the menu's name prompt and settings page, and
 * through LocalLeaderboard on a JSON file. In the LocalBoards tests the hand-written file and the
 * opened service meet at the same path, so a test writes the file first and opens the service
 * after. There a report counts only once authenticate has been called. Opening a second service on
 * the same file shows that a result was stored and not merely held in memory.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "core/DataCtrl.h"
#include "menus/LeaderBoard.h"
#include "menus/MenuGame.h"
#include "platform/core/FileAccess.h"
#include "platform/input/Input.h"
#include "platform/services/LocalLeaderboard.h"
#include "support/TestEngine.h"

namespace {

// Copies the whole stream buffer, so spacing and line breaks survive for an exact comparison. A
// file that cannot be opened gives an empty string, not an error.
std::string contents(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

/// A leaderboard service that counts what it is asked.
class CountingLeaderboard : public engine::LeaderboardService {
  public:
    bool isAuthenticated() const override { return signedIn; }
    // Answers before it returns, with signedIn already set, so a caller that looks at
    // isAuthenticated from inside done finds the player signed in. done is called without a null
    // test, so it has to hold a callable.
    void authenticate(Done done) override {
        ++signIns;
        signedIn = true;
        done(true);
    }
    // Stores the board before the score, the reverse of the parameters. It accepts reports even
    // while signed out, so an empty list means that nothing was asked, not that something was
    // turned away.
    void reportScore(std::int64_t score, const std::string& board, Done done) override {
        reports.emplace_back(board, score);
        done(true);
    }
    void showLeaderboardUI() override { ++views; }

    // Starts false, so a sign-in has to go through authenticate and be counted.
    bool signedIn = false;
    int signIns = 0, views = 0;
    std::vector<std::pair<std::string, std::int64_t>> reports;
};

TEST(LeaderBoard, SignsInOnceAndReportsNothingWithoutProgress) {
    TestEngine engine([](engine::ClassRegistry& r) { r.add<LeaderBoard>("LeaderBoard"); });
    // The game takes ownership of the service; the reference is kept to read the counters
    // afterwards. It is added before the scene loads, so it is in place when the component first
    // runs.
    auto& service = engine->addSystem(std::make_unique<CountingLeaderboard>());
    // One object with one component and no save data: this is the case without progress.
    engine.load({{"objects", {{{"name", "Board"}, {"components", {{{"class", "LeaderBoard"}}}}}}}});
    engine.frames(1);
    auto& board = engine->activeScene().findPath("Board")->requireComponent<LeaderBoard>();
    board.AuthenticateUser();
    // The second call finds the player signed in already, so signIns has to stay at 1.
    board.AuthenticateUser();
    board.ReportScores();
    board.ShoeLeaderBoard();
    EXPECT_EQ(service.signIns, 1);
    EXPECT_TRUE(service.reports.empty()) << "no made-up score";
    EXPECT_EQ(service.views, 1);
}

// The menu reports the player's running total to the configured board.
TEST(LeaderBoard, ReportsTheRunningTotalOfTheSave) {
    MenuGame game;
    GameData record = MenuGame::seed();
    record.score = 1170;
    // Written before the menu loads, so that the menu starts from 1170 and not from the seed's
    // score.
    game.save(record);
    game->loadScene("Menu");
    game.frames(1);
    // The cast is unchecked and holds only while the game registers a LocalLeaderboard as its
    // service.
    auto& boards = static_cast<engine::LocalLeaderboard&>(engine::LeaderboardService::of(*game));
    auto& board = game.object("Menu").requireComponent<LeaderBoard>();
    board.AuthenticateUser();
    board.ReportScores();
    // The name is asked of the service because it depends on the login of the machine running the
    // test.
    EXPECT_EQ(boards.board("YOUR_Android_LEADERBOARD_ID"),
              (std::vector<engine::LeaderboardEntry>{{boards.playerName(), 1170}}));
}

// The player is asked for a name the first time the boards open, as the login name until then;
// typed letters (Shift for capitals) and digits make it, it is kept, and the settings page says
// it and changes it; the player's entries go with the name.
TEST(PlayerNames, AskedOnceKeptAndChangedInTheSettings) {
    MenuGame game;
    game->loadScene("Menu");
    game.frames(1);
    auto& boards = static_cast<engine::LocalLeaderboard&>(engine::LeaderboardService::of(*game));
    const char* user = std::getenv("USER");
    // An unset USER and an empty one both give "Player".
    const std::string login = user && *user ? user : "Player";
    EXPECT_EQ(boards.playerName(), login);
    auto label = [&](const std::string& path) {
        return game.object(path).requireComponent<engine::Text>().text();
    };
    EXPECT_EQ(label("Canvas/Settings/Name/Label"), "Name: " + login);
    auto& input = engine::Input::of(*game);
    // One frame down and one frame up make each tap a press of its own; without the release, the
    // two N taps below would be one held key.
    auto tap = [&](engine::Key key) {
        input.setKey(key, true);
        game.frames(1);
        input.setKey(key, false);
        game.frames(1);
    };

    game.click("Canvas/Leaderboard");
    ASSERT_TRUE(game.object("Canvas/NamePrompt").activeSelf()) << "asked before the boards";
    EXPECT_EQ(game->find("LeaderboardView"), nullptr);
    EXPECT_EQ(label("Canvas/NamePrompt/Field/Text"), login);
    // The field opens filled with the login, so it takes one Backspace for each character to empty
    // it. Anything left over would stand in front of the typed name.
    for (size_t i = 0; i < login.size(); ++i) tap(engine::Key::Backspace);
    // Shift is held across the whole tap of A and released before the rest, so the keys A, N, N, 7
    // give "Ann7".
    input.setKey(engine::Key::LeftShift, true);
    tap(engine::Key::A);
    input.setKey(engine::Key::LeftShift, false);
    for (engine::Key key : {engine::Key::N, engine::Key::N, engine::Key::Digit7}) tap(key);
    EXPECT_EQ(label("Canvas/NamePrompt/Field/Text"), "Ann7");
    game.click("Canvas/NamePrompt/OK");
    game.frames(1);
    EXPECT_FALSE(game.object("Canvas/NamePrompt").activeSelf());
    EXPECT_NE(game->find("LeaderboardView"), nullptr) << "the boards follow the name";
    EXPECT_EQ(game->settings().getString("PlayerName"), "Ann7");
    EXPECT_EQ(boards.playerName(), "Ann7");
    EXPECT_EQ(label("Canvas/Settings/Name/Label"), "Name: Ann7");
    // Gives the player an entry under "Ann7", so that the later change of name has something to
    // carry along.
    boards.reportScore(300, "Level 1", nullptr);
    game.click("LeaderboardView/Backdrop/Panel/Close");
    game.frames(1);

    game.click("Canvas/Leaderboard");
    game.frames(1);
    EXPECT_FALSE(game.object("Canvas/NamePrompt").activeSelf()) << "asked only once";
    game.click("LeaderboardView/Backdrop/Panel/Close");
    game.frames(1);

    game.click("Canvas/SettingsButton");
    game.click("Canvas/Settings/Name");
    ASSERT_TRUE(game.object("Canvas/NamePrompt").activeSelf());
    // The prompt opens with the current name, so one Backspace turns "Ann7" into "Ann".
    tap(engine::Key::Backspace);
    game.click("Canvas/NamePrompt/OK");
    EXPECT_EQ(label("Canvas/Settings/Name/Label"), "Name: Ann");
    // The 300 was reported as "Ann7". A single entry under "Ann" shows that the entry was renamed,
    // neither left behind nor doubled.
    EXPECT_EQ(boards.board("Level 1"), (std::vector<engine::LeaderboardEntry>{{"Ann", 300}}));
}

// Each test gets a game of its own and opens boards on it as the player Ann.
class LocalBoards : public testing::Test {
  protected:
    // The name has to match the one given in open(), or the tests would write one file and the
    // service read another.
    std::filesystem::path file() {
        return game->application().persistentDataPath() / "boards.json";
    }
    // Each call builds a new service that reads the file again, separate from the one the game has
    // registered.
    engine::LocalLeaderboard open() {
        return engine::LocalLeaderboard(*game, {"boards.json", "Ann", "leaderboard_view"});
    }
    MenuGame game;
};

TEST_F(LocalBoards, KeepsEachPlayersBestInItsFileAndShowsTheBestFirst) {
    // The stream is a temporary that closes at the end of the statement, so the text is on disk
    // before open() reads it.
    std::ofstream(file()) << R"({"boards": {"B": [{"player": "Bea", "score": 50}, )"
                             R"({"player": "Cy", "score": 200}]}})";
    auto boards = open();
    // Starts as the opposite of the expected answer, so a callback that never runs fails the
    // check.
    bool answered = true;
    boards.reportScore(90, "B", [&](bool ok) { answered = ok; });
    EXPECT_FALSE(answered) << "no one is signed in";
    boards.authenticate(nullptr);
    boards.reportScore(90, "B", [&](bool ok) { answered = ok; });
    boards.reportScore(60, "B", nullptr);  // not better: the best stays
    EXPECT_TRUE(answered);
    // Ann's 90 ranks between 200 and 50. Had the later 60 replaced it, the order would be the same
    // and only the number would differ.
    const std::vector<engine::LeaderboardEntry> expected{{"Cy", 200}, {"Ann", 90}, {"Bea", 50}};
    EXPECT_EQ(boards.board("B"), expected);
    EXPECT_EQ(open().board("B"), expected) << "read back from the file";
    EXPECT_EQ(boards.describeBoards(),
              "1.  Cy   200   unverified\n2.  Ann   90   unverified\n3.  Bea   50   unverified");

    game->loadScene("Menu");
    game.frames(1);
    boards.showLeaderboardUI();
    game.frames(1);
    EXPECT_EQ(
        game.object("LeaderboardView/Backdrop/Panel/Rows").requireComponent<engine::Text>().text(),
        boards.describeBoards());
    game.click("LeaderboardView/Backdrop/Panel/Close");
    game.frames(1);
    EXPECT_EQ(game->find("LeaderboardView"), nullptr);
}

TEST_F(LocalBoards, ABrokenFileIsMovedAsideReportedAndNeverOverwrittenUnread) {
    // Four ways to be broken: text that is not JSON, an entry without a score, a score beyond the
    // signed 64-bit range, and an entry that gives its score twice.
    for (const char* broken :
         {"{not json", R"({"boards": {"B": [{"player": "Bea"}]}})",
          R"({"boards": {"B": [{"player": "Bea", "score": 18446744073709551615}]}})",
          R"({"boards": {"B": [{"player": "Bea", "score": 5, "score": 7}]}})"}) {
        std::ofstream(file()) << broken;
        auto boards = open();
        EXPECT_TRUE(boards.board("B").empty());
        EXPECT_EQ(contents(file().string() + ".bad"), broken);
        EXPECT_TRUE(game->log().lines().back().find("is broken") != std::string::npos);
        EXPECT_TRUE(game->log().lines().back().find("moved aside to") != std::string::npos);
        // Frees the plain .bad name for the next round, which expects its own copy there.
        std::filesystem::remove(file().string() + ".bad");
    }
    // This line comes from the third case and the fourth has logged since, so the whole log is
    // searched and not just its last line. Entries are counted from 1.
    EXPECT_TRUE(game->log().contains(
        "Leaderboard file " + file().string() +
        " is broken (board B: the score 18446744073709551615 of entry 1 is larger than a score "
        "can be): moved aside to " +
        file().string() + ".bad"));
    // When it cannot be moved aside (folders stand in the way of every name it could take),
    // nothing is written over it.
    std::ofstream(file()) << "{not json";
    // Takes .bad first, then .bad.1, .bad.2 and so on, up to keptAside names in all. The inner
    // folder keeps each one from being empty, so a plain remove cannot clear it out of the way.
    for (int kept = 0; kept < engine::FileAccess::keptAside; ++kept)
        std::filesystem::create_directories(file().string() + ".bad" +
                                            (kept > 0 ? "." + std::to_string(kept) : "") + "/keep");
    auto boards = open();
    EXPECT_FALSE(boards.canWrite());
    // Signed in first, so that the refusal below can only come from the file and not from a
    // missing sign-in.
    boards.authenticate(nullptr);
    bool answered = true;
    boards.reportScore(5, "B", [&](bool ok) { answered = ok; });
    EXPECT_FALSE(answered);
    EXPECT_EQ(contents(file()), "{not json");
}

// A board of times ranks the lowest first: a slower try keeps the best, a faster one takes its
// place, and the file says which boards rank so, so it reads alike before the game declares them.
TEST_F(LocalBoards, ABoardOfTimesRanksTheLowestFirstAndSaysSoInItsFile) {
    std::ofstream(file()) << R"({"boards": {"T": [{"player": "Bea", "score": 700}, )"
                             R"({"player": "Cy", "score": 950}]}})";
    auto boards = open();
    // Comes before the first report, because whether a new time beats the stored one depends on
    // the declared order.
    boards.declareBoard("T", engine::ScoreOrder::LowerIsBetter, engine::ScoreUnit::Milliseconds);
    boards.authenticate(nullptr);
    // One report with the board and Ann's place expected after it. The tries share one service, so
    // each starts from the board the last one left.
    struct Try {
        std::int64_t time;
        std::vector<engine::LeaderboardEntry> board;
        int place;
    };
    const Try tries[] = {
        {900, {{"Bea", 700}, {"Ann", 900}, {"Cy", 950}}, 2},
        {990, {{"Bea", 700}, {"Ann", 900}, {"Cy", 950}}, 2},  // slower: the best stays
        {650, {{"Ann", 650}, {"Bea", 700}, {"Cy", 950}}, 1},
    };
    for (const Try& t : tries) {
        boards.reportScore(t.time, "T", nullptr);
        EXPECT_EQ(boards.board("T"), t.board) << t.time;
        const engine::BoardStanding standing = boards.standing("T", 2);
        EXPECT_EQ(standing.top, std::vector(t.board.begin(), t.board.begin() + 2)) << t.time;
        EXPECT_EQ(standing.place, t.place) << t.time;
        // Places count from 1, so place - 1 is the player's own row: in the first try, place 2
        // picks index 1, Ann's 900.
        EXPECT_EQ(standing.best, t.board[static_cast<std::size_t>(t.place - 1)].score);
    }
    EXPECT_EQ(open().board("T"), tries[2].board) << "read back, undeclared";
    // A board without entries gives place 0, which cannot be taken for a rank.
    EXPECT_EQ(open().standing("Nobody's", 10).place, 0);
    EXPECT_EQ(open().standing("T", 10).best, 650);
    EXPECT_EQ(open().describeBoards(),
              "1.  Ann   0.65 s   unverified\n2.  Bea   0.70 s   unverified\n3.  Cy   0.95 s   "
              "unverified")
        << "times shown as seconds";
    // Two columns side by side: the boards split evenly, in order.
    boards.reportScore(40, "P", nullptr);
    // P comes first although it was reported last. With two boards in the file each gets its name
    // as a heading, which the single board above did without.
    EXPECT_EQ(boards.describeBoards(0, 2), "P\n1.  Ann   40   unverified");
    EXPECT_EQ(boards.describeBoards(1, 2),
              "T\n1.  Ann   0.65 s   unverified\n2.  Bea   0.70 s   unverified\n3.  Cy   0.95 s   "
              "unverified");
}

// The view offers the entries that carry a run one at a time; Watch closes the view and hands the
// picked entry's run file to the game's watcher. Without a watcher nothing is offered.
TEST_F(LocalBoards, TheViewOffersTheRunsToWatch) {
    auto boards = open();
    boards.authenticate(nullptr);
    boards.reportRun(300, "Level 1", "# a run of level 1\n", nullptr);
    boards.reportRun(41350, "Challenge 2Game", "# a run of 2Game\n", nullptr);
    // Has a score but no run, so it must not be counted among the runs on offer.
    boards.reportScore(90, "Level 2", nullptr);
    game->loadScene("Menu");
    game.frames(1);
    // Looks the text up afresh on each call, since the view is closed and shown again in between.
    auto pick = [&] {
        return game.object("LeaderboardView/Backdrop/Panel/Pick")
            .requireComponent<engine::Text>()
            .text();
    };
    boards.showLeaderboardUI();
    EXPECT_EQ(pick(), "");
    EXPECT_FALSE(game.object("LeaderboardView/Backdrop/Panel/Watch").activeSelf());
    game.click("LeaderboardView/Backdrop/Panel/Close");
    game.frames(1);

    std::vector<std::filesystem::path> watched;
    boards.setRunWatcher([&](const std::filesystem::path& run) { watched.push_back(run); });
    boards.showLeaderboardUI();
    // The bare 41350 is no time in seconds, as this service was told no unit for the board.
    EXPECT_EQ(pick(), "Run 1 of 2:  Challenge 2Game, Ann  41350  unverified");
    // Previous on the first run wraps round to the last, here the second of two.
    game.click("LeaderboardView/Backdrop/Panel/Previous");
    EXPECT_EQ(pick(), "Run 2 of 2:  Level 1, Ann  300  unverified");
    game.click("LeaderboardView/Backdrop/Panel/Watch");
    game.frames(1);
    EXPECT_EQ(game->find("LeaderboardView"), nullptr);
    // Stops the test here if the count is wrong, because the next lines index watched[0].
    ASSERT_EQ(watched.size(), 1u);
    EXPECT_EQ(contents(watched[0]), "# a run of level 1\n");
    EXPECT_EQ(watched[0].parent_path(), engine::BoardFile::runsFolderOf(file()));
}

}  // namespace
