#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "menus/LeaderBoard.h"
#include "menus/MenuGame.h"
#include "platform/core/FileAccess.h"
#include "platform/services/LocalLeaderboard.h"
#include "support/TestEngine.h"

namespace {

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
    void authenticate(Done done) override {
        ++signIns;
        signedIn = true;
        done(true);
    }
    void reportScore(std::int64_t score, const std::string& board, Done done) override {
        reports.emplace_back(board, score);
        done(true);
    }
    void showLeaderboardUI() override { ++views; }

    bool signedIn = false;
    int signIns = 0, views = 0;
    std::vector<std::pair<std::string, std::int64_t>> reports;
};

TEST(LeaderBoard, SignsInOnceAndReportsTenToTheConfiguredBoard) {
    TestEngine engine([](engine::ClassRegistry& r) { r.add<LeaderBoard>("LeaderBoard"); });
    auto& service = engine->addSystem(std::make_unique<CountingLeaderboard>());
    engine.load({{"objects", {{{"name", "Board"}, {"components", {{{"class", "LeaderBoard"}}}}}}}});
    engine.frames(1);
    auto& board = engine->activeScene().findPath("Board")->requireComponent<LeaderBoard>();
    board.AuthenticateUser();
    board.AuthenticateUser();
    board.ReportScores();
    board.ShoeLeaderBoard();
    EXPECT_EQ(service.signIns, 1);
    ASSERT_EQ(service.reports.size(), 1u);
    EXPECT_EQ(service.reports[0],
              std::make_pair(std::string("YOUR_Android_LEADERBOARD_ID"), std::int64_t{10}));
    EXPECT_EQ(service.views, 1);
}

class LocalBoards : public testing::Test {
  protected:
    std::filesystem::path file() {
        return game->application().persistentDataPath() / "boards.json";
    }
    engine::LocalLeaderboard open() {
        return engine::LocalLeaderboard(*game, {"boards.json", "Ann", "leaderboard_view"});
    }
    MenuGame game;
};

TEST_F(LocalBoards, KeepsEachPlayersBestInItsFileAndShowsTheBestFirst) {
    std::ofstream(file()) << R"({"boards": {"B": [{"player": "Bea", "score": 50}, )"
                             R"({"player": "Cy", "score": 200}]}})";
    auto boards = open();
    bool answered = true;
    boards.reportScore(90, "B", [&](bool ok) { answered = ok; });
    EXPECT_FALSE(answered) << "no one is signed in";
    boards.authenticate(nullptr);
    boards.reportScore(90, "B", [&](bool ok) { answered = ok; });
    boards.reportScore(60, "B", nullptr);  // not better: the best stays
    EXPECT_TRUE(answered);
    const std::vector<engine::LeaderboardEntry> expected{{"Cy", 200}, {"Ann", 90}, {"Bea", 50}};
    EXPECT_EQ(boards.board("B"), expected);
    EXPECT_EQ(open().board("B"), expected) << "read back from the file";
    EXPECT_EQ(boards.describeBoards(), "1.  Cy   200\n2.  Ann   90\n3.  Bea   50");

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
        std::filesystem::remove(file().string() + ".bad");
    }
    EXPECT_TRUE(game->log().contains(
        "Leaderboard file " + file().string() +
        " is broken (board B: the score 18446744073709551615 of entry 1 is larger than a score "
        "can be): moved aside to " +
        file().string() + ".bad"));
    // When it cannot be moved aside (folders stand in the way of every name it could take),
    // nothing is written over it.
    std::ofstream(file()) << "{not json";
    for (int kept = 0; kept < engine::FileAccess::keptAside; ++kept)
        std::filesystem::create_directories(file().string() + ".bad" +
                                            (kept > 0 ? "." + std::to_string(kept) : "") + "/keep");
    auto boards = open();
    EXPECT_FALSE(boards.canWrite());
    boards.authenticate(nullptr);
    bool answered = true;
    boards.reportScore(5, "B", [&](bool ok) { answered = ok; });
    EXPECT_FALSE(answered);
    EXPECT_EQ(contents(file()), "{not json");
}

}  // namespace
