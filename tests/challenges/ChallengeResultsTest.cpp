/*
 * Checks how challenge tries become kept records, medals and displayed text, and how a challenge
 * list with a wrong entry is refused. Results go through a file in the test engine's data folder:
 * tries are recorded, the file is loaded again, and the best and the count of tries are compared.
 * Coins and survival count upwards while times count downwards, so the cases run both directions
 * through the same calls. A damaged results file is absorbed with a notice, whereas a wrong
 * challenge entry throws.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "challenges/ChallengeBook.h"
#include "challenges/ChallengeResults.h"
#include "support/TestEngine.h"

namespace {

// Coins and Survival share the scene "1Game", and so one record, and also the small thresholds: a
// survival of 30000 ms is far past gold at 30.
Challenge challengeOf(Measure measure) {
    Challenge c;
    c.scene = measure == Measure::Time ? "2Game" : "1Game";
    c.measure = measure;
    c.timeLimit = 60;
    if (measure == Measure::Time) {
        // Times are in milliseconds and fall towards gold, the reverse of the other branch.
        c.bronze = 40000, c.silver = 30000, c.gold = 24000;
    } else {
        c.bronze = 10, c.silver = 20, c.gold = 30;
    }
    return c;
}

// A missing file gives an empty string, since a failed read only sets a flag on the stream.
std::string contents(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

class ChallengeResultsFile : public testing::Test {
  protected:
    std::filesystem::path file() const {
        return engine.dataFolder().path() / ChallengeResults::fileName;
    }
    TestEngine engine;
};

// A try that beats the best replaces it, a worse one is counted but leaves it; the results
// outlive the run. Scores climb, times fall.
TEST_F(ChallengeResultsFile, ABetterTryReplacesTheBestAndAWorseOneNot) {
    struct Case {
        Measure measure;
        std::vector<std::int64_t> tries;
        std::vector<bool> newBest;
        std::int64_t best;
    };
    // Equal is not better: the second 25 gives false, and 33561 is one millisecond slower than the
    // 33560 before it. Both still count as tries.
    const Case cases[] = {
        {Measure::Coins, {12, 9, 25, 25}, {true, false, true, false}, 25},
        {Measure::Survival, {4000, 9000, 8000}, {true, true, false}, 9000},
        {Measure::Time, {41000, 52000, 33560, 33561}, {true, false, true, false}, 33560},
    };
    for (const Case& c : cases) {
        const Challenge challenge = challengeOf(c.measure);
        // Coins and Survival both record under "1Game", so with the file left in place the four
        // coin tries would be added to the three survival ones.
        std::filesystem::remove(file());
        auto results = ChallengeResults::load(*engine);
        for (std::size_t i = 0; i < c.tries.size(); ++i)
            EXPECT_EQ(results.record(challenge, c.tries[i]), c.newBest[i]) << c.tries[i];
        const ChallengeRecord expected{c.best, static_cast<int>(c.tries.size())};
        EXPECT_EQ(results.of(challenge.scene), expected);
        // The record must come back from the file in a new run, not from memory. A scene without a
        // try reads as nullopt, not as a record of zeros.
        engine.restart();
        EXPECT_EQ(ChallengeResults::load(*engine).of(challenge.scene), expected) << "kept";
        EXPECT_EQ(ChallengeResults::load(*engine).of("7Game"), std::nullopt);
    }
    EXPECT_FALSE(std::filesystem::exists(engine.dataFolder().path() / "game.dat"))
        << "the save is not touched";
}

TEST(Medals, EachResultEarnsTheMedalOfTheThresholdsItReaches) {
    struct Case {
        Measure measure;
        std::int64_t result;
        Medal medal;
        const char* shown;
    };
    // A threshold includes its own value: 40000 ms earns bronze and 40001 nothing, though both
    // show as 40.00 s, because the medal is judged on full milliseconds.
    const Case cases[] = {
        {Measure::Coins, 9, Medal::None, "9 coins"},
        {Measure::Coins, 10, Medal::Bronze, "10 coins"},
        {Measure::Coins, 29, Medal::Silver, "29 coins"},
        {Measure::Coins, 30, Medal::Gold, "30 coins"},
        {Measure::Time, 40001, Medal::None, "40.00 s"},
        {Measure::Time, 40000, Medal::Bronze, "40.00 s"},
        {Measure::Time, 24001, Medal::Silver, "24.00 s"},
        {Measure::Time, 23990, Medal::Gold, "23.99 s"},
        {Measure::Survival, 30000, Medal::Gold, "30.00 s"},
    };
    for (const Case& c : cases) {
        const Challenge challenge = challengeOf(c.measure);
        EXPECT_EQ(challenge.medalFor(c.result), c.medal) << c.result;
        EXPECT_EQ(challenge.describe(c.result), c.shown);
    }
}

// A file that cannot be read as results is kept aside, logged and told; the results start empty
// and the next finished try writes a good file.
TEST_F(ChallengeResultsFile, ABrokenFileIsSetAsideAndThePlayerTold) {
    // The cases go from text that is no JSON to JSON of the wrong shape or with unusable numbers.
    // 18446744073709551615 is 2^64 - 1, which a signed 64-bit best cannot hold.
    const std::string broken[] = {
        R"({"results": {"1Game": {"best": 12, "tr)",
        "\x89PNG garbage\x01\x02",
        R"([1, 2, 3])",
        R"({"results": [{"best": 12, "tries": 1}]})",
        R"({"results": {"1Game": {"best": "12", "tries": 1}}})",
        R"({"results": {"1Game": {"best": 12}}})",
        R"({"results": {"1Game": {"best": -5, "tries": 1}}})",
        R"({"results": {"1Game": {"best": 12, "tries": 1.5}}})",
        R"({"results": {"1Game": {"best": 18446744073709551615, "tries": 1}}})",
        R"({"results": {"1Game": 12}})",
    };
    const Challenge challenge = challengeOf(Measure::Coins);
    for (const std::string& text : broken) {
        // Removing the copy kept by the pass before makes sure that the contents compared below
        // come from this text.
        std::filesystem::remove(file().string() + ".bad");
        // The temporary stream closes at the end of the statement, so the text is written out
        // before load reads it.
        std::ofstream(file(), std::ios::binary) << text;
        auto results = ChallengeResults::load(*engine);
        EXPECT_EQ(results.of("1Game"), std::nullopt) << text;
        EXPECT_EQ(contents(file().string() + ".bad"), text) << "kept as it was";
        EXPECT_TRUE(
            engine->log().contains(std::string("Notice: ") + ChallengeResults::setAsideNotice))
            << text;
        // With nothing kept, even 3 is a new best, and the reload counts a single try.
        EXPECT_TRUE(results.record(challenge, 3));
        EXPECT_EQ(ChallengeResults::load(*engine).of("1Game"), (ChallengeRecord{3, 1})) << text;
    }
}

TEST(ChallengeBooks, AWrongEntryIsRefusedNamingTheChallengeAndTheEntry) {
    auto book = [](const std::string& entry) {
        return nlohmann::json::parse(R"({"challenges": [)" + entry + "]}");
    };
    // The braces are added at the parse call, so that a case can append its own entries to this
    // part.
    const std::string good = R"("scene": "1Game", "name": "N", "rule": "R")";
    // Messages number challenges from 1. Medals of 1, 2, 3 suit coins but run the wrong way for a
    // time, where gold must be the smallest. The entry with "hue" lacks gold too, yet the unknown
    // name is what gets reported.
    const std::pair<std::string, std::string> cases[] = {
        {good + R"(, "measure": "laps", "medals": {"bronze": 1, "silver": 2, "gold": 3})",
         "challenge 1: measure \"laps\""},
        {good + R"(, "measure": "coins", "medals": {"bronze": 3, "silver": 2, "gold": 1})",
         "challenge 1: the medals should climb"},
        {good + R"(, "measure": "time", "medals": {"bronze": 1, "silver": 2, "gold": 3})",
         "challenge 1: the medals should climb"},
        {good + R"(, "measure": "survival", "medals": {"bronze": 1, "silver": 2, "gold": 3})",
         "challenge 1: a survival needs a timeLimit"},
        {good + R"(, "measure": "coins", "medals": {"bronze": 1, "silver": 2}, "hue": 1)",
         "challenge 1: unknown entry \"hue\""},
        {good +
             R"(, "measure": "coins", "timeLimit": -1, "medals": {"bronze": 1, "silver": 2, "gold": 3})",
         "challenge 1: timeLimit should be"},
    };
    for (const auto& [entry, message] : cases) {
        try {
            ChallengeBook::parse("book.json", book("{" + entry + "}"));
            ADD_FAILURE() << "taken: " << entry;
        } catch (const std::runtime_error& e) {
            EXPECT_NE(std::string(e.what()).find("book.json: " + message), std::string::npos)
                << e.what();
        }
    }
}

}  // namespace
