#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "support/ScriptedRun.h"

namespace {

/// A challenge, the track in tests/e2e/fixtures that plays it to its results panel, and what the
/// try must end with.
struct ChallengeRun {
    const char* scene;
    const char* name;
    int frames;  ///< enough for the results panel to show
    std::int64_t result;
    const char* shown;  ///< the result as the log and the panel write it
    const char* medal;
};

std::ostream& operator<<(std::ostream& out, const ChallengeRun& c) {
    return out << c.scene;
}

nlohmann::json jsonFile(const std::filesystem::path& file) {
    std::ifstream in(file);
    return in ? nlohmann::json::parse(in, nullptr, false) : nlohmann::json();
}

class ChallengePlaythrough : public testing::TestWithParam<ChallengeRun> {};

// The track plays the challenge to its end: the try starts from its card, ends with its result
// and medal, keeps the result as the best and its run beside it, reports it with its run to the
// challenge's board, where the run's replay verifies it, shows the results panel, and leaves the
// saved progress as it was.
TEST_P(ChallengePlaythrough, EndsWithItsResultMedalKeptBestAndBoardEntry) {
    const ChallengeRun& c = GetParam();
    const std::string number(1, c.scene[0]);
    const std::string track = fixtureTrack("challenge-" + number + ".track");
    ASSERT_FALSE(track.empty());
    ScriptedRun run(c.scene, c.frames, track, {c.frames});
    ASSERT_EQ(run.result().exitCode, 0) << run.result().output;
    const std::vector<std::string> lines = run.logLines();
    for (const std::string& line : lines)
        EXPECT_THAT(line, testing::Not(testing::StartsWith("Error"))) << line;
    EXPECT_TRUE(
        passesThrough(lines, {std::string("Challenge started: ") + c.name,
                              std::string("Challenge result: ") + c.shown + ", medal " + c.medal}));

    const nlohmann::json kept = jsonFile(run.dataFolder() / "challenges.json");
    EXPECT_EQ(kept["results"][c.scene], (nlohmann::json{{"best", c.result}, {"tries", 1}}));
    std::ifstream keptRun(run.dataFolder() / "runs" / (std::string(c.scene) + ".track"));
    std::string heading;
    std::getline(keptRun, heading);
    EXPECT_THAT(heading, testing::StartsWith(std::string("# Paw Trials run: level=") + c.scene));
    EXPECT_THAT(heading, testing::HasSubstr(" score=" + std::to_string(c.result) + " "));
    const nlohmann::json boards = jsonFile(run.dataFolder() / "leaderboard.json");
    const nlohmann::json& board = boards["boards"][std::string("Challenge ") + c.scene];
    ASSERT_EQ(board.size(), 1u) << boards.dump();
    EXPECT_EQ(board[0]["score"], c.result);
    EXPECT_TRUE(board[0].contains("run")) << "taken once its run replayed to the same result";

    EXPECT_FALSE(std::filesystem::exists(run.dataFolder() / "game.dat"))
        << "a challenge writes no progress";

    Surface picture = run.picture(c.frames);
    ASSERT_TRUE(picture);
    const Rgb face = pixel(*picture, 640, 420);  // the results panel's cream face
    EXPECT_GT(face.r, 230) << face;
    EXPECT_GT(face.g, 200) << face;
}

/// A track's lines with their frames moved by `by`; the Go press at its frame, the rest `late`
/// frames later still.
std::string shifted(const std::string& track, int by, int late = 0) {
    std::istringstream in(track);
    std::string out;
    for (std::string line; std::getline(in, line);) {
        if (line.empty() || line[0] == '#') continue;
        const std::size_t space = line.find(' ');
        const bool go = line.substr(space + 1) == "tap Return";
        out += std::to_string(std::stoi(line.substr(0, space)) + by + (go ? 0 : late)) +
               line.substr(space) + "\n";
    }
    return out;
}

// A first time trial that starts a second late, Retry from its results panel, and a second try
// a second faster: the second is the new best, kept and on the board, and the first is counted.
TEST(ChallengeRetry, ASecondTryThatBeatsTheFirstIsTheNewBest) {
    const std::string track = fixtureTrack("challenge-2.track");
    const std::string twice = shifted(track, 0, 60) + "1400 tap Return\n" + shifted(track, 1402);
    ScriptedRun run("2Game", 2900, twice, {2900});
    ASSERT_EQ(run.result().exitCode, 0) << run.result().output;
    EXPECT_TRUE(passesThrough(
        run.logLines(), {"Challenge result: 21.31 s, medal Silver", "Challenge started: Time Trial",
                         "Challenge result: 20.31 s, medal Gold"}));
    const nlohmann::json kept = jsonFile(run.dataFolder() / "challenges.json");
    EXPECT_EQ(kept["results"]["2Game"], (nlohmann::json{{"best", 20317}, {"tries", 2}}));
    const nlohmann::json boards = jsonFile(run.dataFolder() / "leaderboard.json");
    EXPECT_EQ(boards["boards"]["Challenge 2Game"][0]["score"], 20317);
    EXPECT_EQ(boards["lowerFirst"],
              (nlohmann::json{"Challenge 2Game", "Challenge 5Game", "Challenge 7Game"}));
}

INSTANTIATE_TEST_SUITE_P(
    Hall, ChallengePlaythrough,
    testing::Values(ChallengeRun{"1Game", "Coin Rush", 3700, 62, "62 coins", "Silver"},
                    ChallengeRun{"2Game", "Time Trial", 1400, 20317, "20.31 s", "Gold"},
                    ChallengeRun{"3Game", "No Hit", 1150, 30, "30 coins", "Silver"},
                    ChallengeRun{"4Game", "Dragon Run", 1900, 62, "62 coins", "Silver"},
                    ChallengeRun{"5Game", "Boss Duel", 1100, 16033, "16.03 s", "Silver"},
                    ChallengeRun{"6Game", "Survival", 5600, 90000, "90.00 s", "Gold"},
                    ChallengeRun{"7Game", "Gauntlet", 1200, 18267, "18.26 s", "Silver"}),
    [](const testing::TestParamInfo<ChallengeRun>& info) {
        return std::string("Challenge") + info.param.scene;
    });

}  // namespace
