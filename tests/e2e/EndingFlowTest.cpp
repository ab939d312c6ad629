#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "support/ScreenColours.h"

namespace {

/// Whether a row of a picture shows gold text between two columns.
bool goldInRow(const SDL_Surface& picture, int y, int fromX, int toX) {
    for (int x = fromX; x < toX; ++x)
        if (isGold(pixel(picture, x, y))) return true;
    return false;
}

void expectNoErrors(const ScriptedRun& run) {
    EXPECT_EQ(run.result().exitCode, 0) << run.result().output;
    for (const std::string& line : run.logLines())
        EXPECT_THAT(line, testing::Not(testing::StartsWith("Error")));
}

/// The end of the game watched without a key: the heroes speak, Gabriel answers, the credits
/// roll by themselves at 30 s and stop on the thanks, and the menu follows 35.9 s later.
class EndingWatched : public testing::Test {
  protected:
    static constexpr int creditsAt = 1801;  // the frame after the closing scene's 30 s
    static void SetUpTestSuite() {
        run = std::make_unique<ScriptedRun>(
            "TheEnd", creditsAt + 2170, "",
            std::vector<int>{300, 600, creditsAt + 300, creditsAt + 2000, creditsAt + 2165});
    }
    static void TearDownTestSuite() { run.reset(); }
    static inline std::unique_ptr<ScriptedRun> run;
};

TEST_F(EndingWatched, RunsFromTheEndThroughTheCreditsToTheMenuWithoutAnError) {
    expectNoErrors(*run);
    const Surface menu = run->picture(creditsAt + 2165);
    ASSERT_TRUE(menu);
    EXPECT_TRUE(isSky(pixel(*menu, 40, 40))) << "the menu";
}

TEST_F(EndingWatched, TheHeroesSpeakThenGabrielAnswers) {
    const Surface heroes = run->picture(300), gabriel = run->picture(600);
    ASSERT_TRUE(heroes && gabriel);
    EXPECT_TRUE(isCream(pixel(*heroes, 700, 440))) << "the heroes' words";
    EXPECT_FALSE(isCream(pixel(*heroes, 700, 600))) << "Gabriel not yet";
    EXPECT_TRUE(isCream(pixel(*gabriel, 700, 600))) << "Gabriel's answer";
}

TEST_F(EndingWatched, TheCreditsRollUpAndStopOnTheThanks) {
    const Surface rolling = run->picture(creditsAt + 300), stopped = run->picture(creditsAt + 2000);
    ASSERT_TRUE(rolling && stopped);
    // 5 s in, at 58 pixels a second, the title's top has risen from the bottom to row 430.
    EXPECT_TRUE(goldInRow(*rolling, 455, 400, 880)) << "the title, risen into view";
    EXPECT_TRUE(goldInRow(*stopped, 360, 400, 880)) << "the thanks in the middle";
}

/// Every way a story scene is skipped takes the closing scene to the credits and the credits to
/// the menu; the closing scene's own button rolls the credits once it is offered.
struct Skip {
    const char* how;
    std::string track;
    std::string skipsTheEnd;  ///< logged as the closing scene gives way ("" for its button)
};

std::ostream& operator<<(std::ostream& out, const Skip& skip) {
    return out << skip.how;
}

class EndingSkipped : public testing::TestWithParam<Skip> {};

TEST_P(EndingSkipped, LeadsToTheCreditsAndOnToTheMenu) {
    const Skip& skip = GetParam();
    const int end = 800;
    const ScriptedRun run("TheEnd", end, skip.track, {end - 5});
    expectNoErrors(run);
    std::vector<std::string> stages = {"Skipped to Menu"};
    if (!skip.skipsTheEnd.empty()) stages.insert(stages.begin(), skip.skipsTheEnd);
    EXPECT_TRUE(passesThrough(run.logLines(), stages));
    const Surface menu = run.picture(end - 5);
    ASSERT_TRUE(menu);
    EXPECT_TRUE(isSky(pixel(*menu, 40, 40))) << "the menu";
}

INSTANTIATE_TEST_SUITE_P(
    Ways, EndingSkipped,
    testing::Values(Skip{"Escape", "60 tap Escape\n200 tap Escape\n", "Skipped to Credits"},
                    Skip{"Pad", "60 tap PadEast\n200 tap PadBack\n", "Skipped to Credits"},
                    Skip{"Click", "60 click 100 100\n200 click 640 600\n", "Skipped to Credits"},
                    Skip{"Button", "600 click 990 675\n700 tap Escape\n", ""}),
    [](const testing::TestParamInfo<Skip>& info) { return std::string(info.param.how); });

}  // namespace
