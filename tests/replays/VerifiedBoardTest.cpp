#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "menus/MenuGame.h"
#include "platform/core/ContentHash.h"
#include "platform/services/LocalLeaderboard.h"
#include "replays/RunCheck.h"
#include "support/ScriptedRun.h"

namespace {

constexpr const char* board = "Challenge 1Game";

std::string textOf(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

std::string replaced(std::string text, const std::string& from, const std::string& to) {
    const auto at = text.find(from);
    return at == std::string::npos ? text : text.replace(at, from.size(), to);
}

/// Coin Rush played on its track to its results panel once for every test here: the run kept,
/// and the board file with the entry its replay verified, and the entry's run beside it.
class VerifiedBoards : public testing::Test {
  protected:
    static void SetUpTestSuite() {
        played_ = new ScriptedRun("1Game", 3700, fixtureTrack("challenge-1.track"), {});
    }
    static void TearDownTestSuite() {
        delete played_;
        played_ = nullptr;
    }
    static std::filesystem::path data() { return played_->dataFolder(); }
    static nlohmann::json boardFile() {
        return nlohmann::json::parse(textOf(data() / "leaderboard.json"));
    }
    static std::string entryRun() { return boardFile()["boards"][board][0]["run"]; }
    static std::string runText() { return textOf(data() / "runs" / "1Game.track"); }

    /// A copy of the played board file and its runs, edited, in a folder of the test's own.
    std::filesystem::path boardCopy(
        const std::function<void(nlohmann::json&, std::filesystem::path& run)>& edit) {
        std::filesystem::copy(data() / "leaderboard-runs", folder_ / "leaderboard-runs");
        nlohmann::json boards = boardFile();
        std::filesystem::path run = folder_ / "leaderboard-runs" / (entryRun() + ".track");
        edit(boards, run);
        std::ofstream(folder_ / "leaderboard.json") << boards.dump(2);
        return folder_ / "leaderboard.json";
    }

    static ScriptedRun* played_;
    TempFolder folder_;
};
ScriptedRun* VerifiedBoards::played_ = nullptr;

/// Replaces the run file's content and names it by its new content.
void rewriteRun(nlohmann::json& boards, std::filesystem::path& run, const std::string& text) {
    std::filesystem::remove(run);
    const std::string hash = engine::contentHash(text);
    run = run.parent_path() / (hash + ".track");
    std::ofstream(run) << text;
    boards["boards"][board][0]["run"] = hash;
}

/// An edit of the board file or its run, and what `pawtrials-board verify` must say of it.
struct Forgery {
    const char* what;
    std::function<void(nlohmann::json&, std::filesystem::path&)> edit;
    int exitCode;
    std::string says;
};

}  // namespace

// The played result is on its board, proven by its run; `pawtrials-board verify` replays every
// entry's run and names why each forgery is refused, and an entry from before boards carried
// runs is unverified, not refused.
TEST_F(VerifiedBoards, VerifyReplaysEachEntryAndNamesWhyAForgeryIsRefused) {
    const nlohmann::json played = boardFile()["boards"][board];
    ASSERT_EQ(played.size(), 1u) << boardFile().dump();
    ASSERT_EQ(played[0]["score"], 62);
    const std::vector<Forgery> forgeries{
        {"the true entry", [](nlohmann::json&, std::filesystem::path&) {}, 0, ": \u2713 verified"},
        {"a score edited in the board file",
         [](nlohmann::json& b, std::filesystem::path&) { b["boards"][board][0]["score"] = 67; }, 1,
         " 67: \u2717 refused: the board says 67 but its run scored 62"},
        {"a track edited in the run file",
         [](nlohmann::json&, std::filesystem::path& run) {
             std::ofstream(run) << replaced(textOf(run), " axis Horizontal -1",
                                            " axis Horizontal 1");
         },
         1, ": \u2717 refused: its run file was changed after the run was played"},
        {"a track edited and named anew",
         [](nlohmann::json& b, std::filesystem::path& run) {
             rewriteRun(b, run,
                        replaced(textOf(run), "740 axis Horizontal -1", "700 axis Horizontal -1"));
         },
         1, ": \u2717 refused: the replay scores 49, not 62"},
        {"a run moved to another challenge's board",
         [](nlohmann::json& b, std::filesystem::path&) {
             b["boards"]["Challenge 3Game"] = b["boards"][board];
             b["boards"].erase(board);
         },
         1, ": \u2717 refused: its run is of 1Game, not of this board's 3Game"},
        {"a run of an older version of the game",
         [](nlohmann::json& b, std::filesystem::path& run) {
             rewriteRun(b, run, replaced(textOf(run), " version=", " version=0.0.1-"));
         },
         1,
         ": \u2717 refused: it cannot be played in this game: the run was played in version "
         "0.0.1-"},
        {"a run that says it lasts for ever",
         [](nlohmann::json& b, std::filesystem::path& run) {
             const std::string text = textOf(run);
             const auto from = text.find(" frames=") + 8;
             rewriteRun(b, run,
                        text.substr(0, from) + "999999999" + text.substr(text.find(' ', from)));
         },
         1, ": \u2717 refused: its run says it lasts 999999999 frames, which no level does"},
        {"a run name that is a path",
         [](nlohmann::json& b, std::filesystem::path&) {
             b["boards"][board][0]["run"] = "../../leaderboard";
         },
         1, ": \u2717 refused: its run name '../../leaderboard' is not a content hash"},
        {"an old entry without a run",
         [](nlohmann::json& b, std::filesystem::path&) { b["boards"][board][0].erase("run"); }, 0,
         " 62: unverified"},
    };
    for (const Forgery& f : forgeries) {
        SCOPED_TRACE(f.what);
        std::filesystem::remove_all(folder_.path());
        std::filesystem::create_directories(folder_.path());
        const GameRun verified =
            runProgram("pawtrials-board", "verify " + boardCopy(f.edit).string());
        EXPECT_EQ(verified.exitCode, f.exitCode) << verified.output;
        EXPECT_THAT(verified.output, testing::HasSubstr(f.says));
    }
}

// `show` lists place, player, score and mark; a missing or broken file is named, and a wrong
// command line gets the usage.
TEST_F(VerifiedBoards, ShowListsTheBoardAndBadFilesAreNamed) {
    const std::filesystem::path file = boardCopy([](nlohmann::json& b, std::filesystem::path&) {
        b["boards"][board].push_back({{"player", "Old"}, {"score", 70}});
    });
    const GameRun shown = runProgram("pawtrials-board", "show " + file.string());
    EXPECT_EQ(shown.exitCode, 0) << shown.output;
    EXPECT_THAT(shown.output, testing::HasSubstr(std::string(board) + "\n    1. Old"));
    EXPECT_THAT(shown.output,
                testing::MatchesRegex("(.|\n)*\n    2\\. [^ ]+ +62   \u2713 verified\n"
                                      "(.|\n)*"));
    EXPECT_THAT(shown.output, testing::HasSubstr("70   unverified"));

    std::ofstream(folder_ / "broken.json") << R"({"boards": {"B": [{"player": "Bea"}]}})";
    for (const auto& [file, says] :
         {std::pair{folder_ / "none.json", (folder_ / "none.json").string() + ": no such file"},
          std::pair{folder_ / "broken.json",
                    (folder_ / "broken.json").string() +
                        ": board B has an entry without a player name and a whole score"}}) {
        const GameRun refused = runProgram("pawtrials-board", "verify " + file.string());
        EXPECT_EQ(refused.exitCode, 1);
        EXPECT_EQ(refused.output, "pawtrials-board: " + says + "\n");
    }
    EXPECT_EQ(runProgram("pawtrials-board", "check " + file.string()).exitCode, 2);
}

// The menu's boards offer the verified entry's run: Watch run plays it in its challenge, to the
// same result, and brings the player back to the menu; the board is as it was.
TEST_F(VerifiedBoards, AnEntrysRunIsWatchedFromTheBoards) {
    std::filesystem::create_directories(folder_ / "data");
    std::filesystem::copy(data() / "leaderboard-runs", folder_ / "data" / "leaderboard-runs");
    std::filesystem::copy(data() / "leaderboard.json", folder_ / "data" / "leaderboard.json");
    // The Leaderboard button, the name prompt's OK, the view's Watch run.
    std::ofstream(folder_ / "track.txt")
        << "20 click 640 528\n60 click 520 460\n100 click 780 630\n";
    const GameRun run =
        runGame("--headless --scene Menu --frames 4400 --data-dir " + (folder_ / "data").string() +
                " --input " + (folder_ / "track.txt").string() + " --log " +
                (folder_ / "log.txt").string());
    ASSERT_EQ(run.exitCode, 0) << run.output;
    std::vector<std::string> log;
    std::ifstream in(folder_ / "log.txt");
    for (std::string line; std::getline(in, line);) log.push_back(line);
    EXPECT_TRUE(passesThrough(
        log,
        {"Replay of level 1Game: score 62, Cat", "Challenge started: Coin Rush",
         "Replay reached its results: score 62 (the run kept 62)", "Replay ended: back to Menu"}));
    EXPECT_EQ(nlohmann::json::parse(textOf(folder_ / "data" / "leaderboard.json"))["boards"][board],
              boardFile()["boards"][board])
        << "watching is no new result";
}

/// The game's own boards, checking runs with the built game.
class BoardsInTheGame : public VerifiedBoards {
  protected:
    engine::LocalLeaderboard& boards() {
        return static_cast<engine::LocalLeaderboard&>(engine::LeaderboardService::of(*game));
    }
    /// Steps frames until no check is left (or a long while has passed).
    void framesUntilChecked() {
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (boards().checking() && std::chrono::steady_clock::now() < giveUp) game.frames(1);
    }
    MenuGame game;
};

// A reported result waits, "checking…", while its run replays in the background: a check held
// back until the game has stepped frames of its own goes on meanwhile, and then the result stands
// on the board, verified, its run kept beside the board file. A forged one is refused with why,
// logged and told, and the true entry stays.
TEST_F(BoardsInTheGame, AResultIsTakenOnlyOnceItsRunReplaysToIt) {
    std::atomic<bool> framesStepped = false, heldUntilThen = false;
    const RunCheck replay(testPaths::binaryDir() + "/pawtrials");
    boards().setEntryChecker([&](const std::string& id, engine::ScoreUnit unit,
                                 const engine::LeaderboardEntry& entry,
                                 const std::filesystem::path& run) {
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (!framesStepped && std::chrono::steady_clock::now() < giveUp)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        heldUntilThen = heldUntilThen || framesStepped;
        return replay(id, unit, entry, run);
    });
    boards().authenticate(nullptr);
    game->loadScene("Empty");
    boards().reportRun(62, board, runText(), nullptr);
    ASSERT_EQ(boards().standing(board, 10).top.size(), 1u);
    EXPECT_EQ(boards().standing(board, 10).top[0].check, engine::EntryCheck::Checking);
    game.frames(10);
    EXPECT_TRUE(boards().board(board).empty()) << "not taken before its run is checked";
    framesStepped = true;
    framesUntilChecked();
    EXPECT_TRUE(heldUntilThen) << "the check held the frames up";
    ASSERT_EQ(boards().board(board).size(), 1u);
    const engine::LeaderboardEntry taken = boards().board(board)[0];
    EXPECT_EQ(taken.check, engine::EntryCheck::Verified);
    EXPECT_EQ(taken.score, 62);
    EXPECT_EQ(textOf(engine::BoardFile::runFileOf(boards().file(), taken.run)), runText());
    EXPECT_EQ(nlohmann::json::parse(textOf(boards().file()))["boards"][board][0]["run"], taken.run);

    boards().reportRun(67, board, runText(), nullptr);
    framesUntilChecked();
    EXPECT_EQ(boards().board(board), std::vector{taken}) << "the forged 67 is refused";
    const std::string why = "the board says 67 but its run scored 62";
    EXPECT_TRUE(game->log().contains("Board entry refused: " + std::string(board) + ", " +
                                     boards().playerName() + " 67: " + why));
    EXPECT_TRUE(game->log().contains("Notice: Your result on " + std::string(board) +
                                     " was refused: " + why));
}

// A board file edited by hand: the entry whose score was raised is refused when the game reads
// the file again, shown last without a place and with why; an entry without a run stays,
// unverified; the true one is verified.
TEST_F(BoardsInTheGame, AnEditedBoardFileIsCaughtWhenTheGameReadsIt) {
    const std::filesystem::path file = boardCopy([](nlohmann::json& b, std::filesystem::path&) {
        nlohmann::json& entries = b["boards"][board];
        nlohmann::json forged = entries[0];
        forged["player"] = "Forger";
        forged["score"] = 66;
        entries.push_back(forged);
        entries.push_back({{"player", "Old"}, {"score", 50}});
    });
    std::filesystem::copy(folder_.path(), game->application().persistentDataPath(),
                          std::filesystem::copy_options::recursive |
                              std::filesystem::copy_options::overwrite_existing);
    engine::LocalLeaderboard read(*game, {"leaderboard.json", "Ann", "leaderboard_view"});
    read.setEntryChecker(RunCheck(testPaths::binaryDir() + "/pawtrials"));
    EXPECT_THAT(read.describeBoards(), testing::HasSubstr("Forger   66   checking\u2026"));
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (read.checking() && std::chrono::steady_clock::now() < giveUp) read.beginFrame();
    const std::string played = boardFile()["boards"][board][0]["player"];
    EXPECT_EQ(
        read.describeBoards(),
        "1.  " + played +
            "   62   \u2713 verified\n2.  Old   50   unverified\n"
            "\u2013.  Forger   66   \u2717 refused\n      the board says 66 but its run scored 62");
    EXPECT_EQ(read.standing(board, 10).top.size(), 2u) << "a refused entry has no place";
}

// A check that cannot run (no game to replay with) is no proof of forgery: the result stands,
// unverified, and the log says why.
TEST_F(BoardsInTheGame, AResultWhoseCheckCannotRunStandsUnverified) {
    boards().setEntryChecker(RunCheck("/nowhere/pawtrials"));
    boards().authenticate(nullptr);
    game->loadScene("Empty");
    boards().reportRun(62, board, runText(), nullptr);
    framesUntilChecked();
    ASSERT_EQ(boards().board(board).size(), 1u);
    EXPECT_EQ(boards().board(board)[0].check, engine::EntryCheck::Unverified);
    EXPECT_TRUE(game->log().contains("Board entry not checked: " + std::string(board) + ", " +
                                     boards().playerName() +
                                     " 62: it could not be checked: cannot start "
                                     "/nowhere/pawtrials: No such file or directory"));
}
