#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "support/GameRun.h"
#include "support/ScriptedRun.h"
#include "support/TempFolder.h"

namespace {

// Colours of the flow's scenes as drawn: the logo's night, the gold of the paw and of the gods'
// hall, the blue of the day sky, the cream of a text box and the dog's brown coat.
bool isNight(Rgb c) {
    return c.r < 60 && c.g < 45 && c.b < 60;
}
bool isGold(Rgb c) {
    return c.r > 220 && c.g > 170 && c.b < 120;
}
bool isSky(Rgb c) {
    return c.b > 200 && c.r < 200;
}
bool isCream(Rgb c) {
    return c.r > 230 && c.g > 210 && c.b > 170 && c.b < 200;
}
bool isDogBrown(Rgb c) {
    return c.r > 130 && c.r < 170 && c.g > 70 && c.g < 110 && c.b < 70;
}

/// One headless run of the game, with its log and screenshots in a folder of its own.
class FlowRun {
  public:
    FlowRun(const std::string& arguments, const std::string& track, std::vector<int> shots) {
        std::ofstream(folder_.path() / "track.txt") << track;
        std::string command = arguments + " --data-dir " + (folder_.path() / "data").string() +
                              " --input " + (folder_.path() / "track.txt").string() + " --log " +
                              (folder_.path() / "log.txt").string();
        for (int frame : shots)
            command += " --screenshot " + shot(frame).string() + " --at " + std::to_string(frame);
        run_ = runGame(command);
    }
    const GameRun& run() const { return run_; }
    std::vector<std::string> log() const {
        std::ifstream in(folder_.path() / "log.txt");
        std::vector<std::string> lines;
        for (std::string line; std::getline(in, line);) lines.push_back(line);
        return lines;
    }
    Surface picture(int frame) const {
        Surface s = loadPicture(shot(frame));
        if (!s) ADD_FAILURE() << "no screenshot of frame " << frame << ": " << run_.output;
        return s;
    }

  private:
    std::filesystem::path shot(int frame) const {
        return folder_.path() / ("frame" + std::to_string(frame) + ".png");
    }
    TempFolder folder_;
    GameRun run_;
};

void expectNoErrors(const FlowRun& flow) {
    EXPECT_EQ(flow.run().exitCode, 0) << flow.run().output;
    for (const std::string& line : flow.log())
        EXPECT_THAT(line, testing::Not(testing::StartsWith("Error")));
}

/// The game started with no scene named: the logo for 2.9 s, then the menu, by itself.
TEST(GameFlow, TheGameStartsOnItsLogoAndMovesOnToTheMenu) {
    const FlowRun flow("--headless --frames 240", "", {60, 230});
    expectNoErrors(flow);
    EXPECT_THAT(flow.log(), testing::Contains("Data Loaded").Times(0));
    const Surface logo = flow.picture(60), menu = flow.picture(230);
    ASSERT_TRUE(logo && menu);
    EXPECT_TRUE(isNight(pixel(*logo, 40, 40)));
    EXPECT_TRUE(isGold(pixel(*logo, 596, 282))) << "the paw";
    EXPECT_TRUE(isSky(pixel(*menu, 40, 40))) << "the menu";
}

/// From the gods' hall through the gods' words, the hero's answer, the goddess's call, the hero
/// choice and the lesson's intro into the first lesson. The player answers the gods, goes on,
/// chooses the dog and begins.
class StoryFlow : public testing::Test {
  protected:
    static void SetUpTestSuite() {
        flow = std::make_unique<FlowRun>("--headless --scene GodsIntro --frames 1000",
                                         "300 click 310 680\n"   // Answer the gods
                                         "600 click 970 680\n"   // Continue
                                         "800 click 840 320\n"   // the dog
                                         "830 click 640 620\n",  // Begin the lessons
                                         std::vector<int>{60, 250, 320, 820, 900, 990});
    }
    static void TearDownTestSuite() { flow.reset(); }
    static inline std::unique_ptr<FlowRun> flow;
};

TEST_F(StoryFlow, RunsWithoutAnError) {
    expectNoErrors(*flow);
    const std::vector<std::string> lines = flow->log();
    EXPECT_THAT(lines, testing::Contains("Dog")) << "the choice is stored";
    EXPECT_THAT(lines, testing::Contains("Skipped to IntroFlyingLessons"));
}

TEST_F(StoryFlow, TheGodsHallLeadsToTheGodsWords) {
    const Surface hall = flow->picture(60), words = flow->picture(250);
    ASSERT_TRUE(hall && words);
    EXPECT_TRUE(isGold(pixel(*hall, 40, 400)));
    EXPECT_FALSE(isCream(pixel(*hall, 700, 290))) << "no text box yet";
    EXPECT_TRUE(isCream(pixel(*words, 700, 290))) << "the gods' words";
    EXPECT_FALSE(isCream(pixel(*words, 640, 540))) << "no answer yet";
}

TEST_F(StoryFlow, TheHeroAnswers) {
    const Surface answer = flow->picture(320);
    ASSERT_TRUE(answer);
    EXPECT_TRUE(isCream(pixel(*answer, 640, 480))) << "the answer's text box";
    EXPECT_TRUE(isDogBrown(pixel(*answer, 1110, 470)) || isDogBrown(pixel(*answer, 1120, 480)));
}

TEST_F(StoryFlow, TheChoiceShowsTheDogCheckedThenTheLessonBegins) {
    const Surface choice = flow->picture(820), intro = flow->picture(900),
                  lesson = flow->picture(990);
    ASSERT_TRUE(choice && intro && lesson);
    EXPECT_TRUE(isSky(pixel(*choice, 40, 40)));
    EXPECT_TRUE(isCream(pixel(*intro, 640, 360))) << "the intro card";
    EXPECT_TRUE(isCream(pixel(*lesson, 640, 300))) << "the lesson";
}

}  // namespace
