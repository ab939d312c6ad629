#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "support/ScriptedRun.h"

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
bool isCatOrange(Rgb c) {
    return c.r > 230 && c.g > 140 && c.g < 180 && c.b < 80;
}
bool isButtonYellow(Rgb c) {
    return c.r > 240 && c.g > 190 && c.g < 230 && c.b < 90;
}

/// A lesson's track (tests/e2e/fixtures), whose frames count from the lesson's first frame,
/// moved to a run in which the lesson is loaded after `framesBefore` frames.
std::string lessonTrack(const std::string& file, int framesBefore) {
    std::istringstream in(fixtureTrack(file));
    std::string track;
    for (std::string line; std::getline(in, line);) {
        if (line.empty() || line[0] == '#') continue;
        const size_t space = line.find(' ');
        track += std::to_string(std::stoi(line.substr(0, space)) + framesBefore) +
                 line.substr(space) + "\n";
    }
    return track;
}

/// A lesson played through: every pointer reached (the door logs nothing), each lava rock
/// shot, and the way on taken from the lesson's end.
void expectLessonPlayed(const std::vector<std::string>& lines, int lavaRocks,
                        const std::string& next) {
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "lets start pointing"), 6);
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "playerHIt"), lavaRocks);
    EXPECT_THAT(lines, testing::Contains("Skipped to " + next));
}

/// The pictures of a lesson played with its track, at frames of the lesson: the hero near the
/// start, the hero-senses panel with its button, and the lesson's end panel with its own.
void expectLessonPictures(const Surface& start, const Surface& senses, const Surface& end,
                          bool (*isHero)(Rgb)) {
    ASSERT_TRUE(start && senses && end);
    EXPECT_TRUE(isHero(pixel(*start, heroScreenX, heroScreenY))) << "the chosen hero at the start";
    EXPECT_FALSE(isCream(pixel(*start, 640, 300))) << "no panel yet";
    EXPECT_TRUE(isCream(pixel(*senses, 640, 300))) << "the hero-senses panel";
    EXPECT_TRUE(isButtonYellow(pixel(*senses, 640, 450))) << "its Got it button";
    EXPECT_TRUE(isCream(pixel(*end, 640, 330))) << "the lesson's end";
    EXPECT_TRUE(isButtonYellow(pixel(*end, 640, 425))) << "its Go on button";
}

void expectNoErrors(const ScriptedRun& flow) {
    EXPECT_EQ(flow.result().exitCode, 0) << flow.result().output;
    for (const std::string& line : flow.logLines())
        EXPECT_THAT(line, testing::Not(testing::StartsWith("Error")));
}

/// The game started with no scene named: the logo for 2.9 s, then the menu, by itself.
TEST(GameFlow, TheGameStartsOnItsLogoAndMovesOnToTheMenu) {
    const ScriptedRun flow("", 240, "", {60, 230});
    expectNoErrors(flow);
    EXPECT_THAT(flow.logLines(), testing::Contains("Data Loaded").Times(0));
    const Surface logo = flow.picture(60), menu = flow.picture(230);
    ASSERT_TRUE(logo && menu);
    EXPECT_TRUE(isNight(pixel(*logo, 40, 40)));
    EXPECT_TRUE(isGold(pixel(*logo, 596, 282))) << "the paw";
    EXPECT_TRUE(isSky(pixel(*menu, 40, 40))) << "the menu";
}

/// From the logo to the menu, whose Story button starts the story; Escape skips each story
/// scene in turn, and the hero choice (the cat, as nothing was chosen) leads into the first
/// lesson.
TEST(GameFlow, TheMenusStorySkippedSceneBySceneReachesTheFirstLesson) {
    const ScriptedRun flow("", 600,
                           "240 click 640 220\n"  // Story
                           "300 tap Escape\n330 tap Escape\n360 tap Escape\n390 tap Escape\n",
                           {560});
    expectNoErrors(flow);
    const std::vector<std::string> lines = flow.logLines();
    ASSERT_TRUE(passesThrough(
        lines, {"Skipped to storyLine1", "Skipped to GodsIntro", "Skipped to storyLine2",
                "Skipped to SelectChar", "Skipped to IntroFlyingLessons", "Data Loaded"}));
    const Surface lesson = flow.picture(560);
    ASSERT_TRUE(lesson);
    EXPECT_TRUE(isCatOrange(pixel(*lesson, heroScreenX, heroScreenY)))
        << "the cat at the lesson's start";
    EXPECT_FALSE(isCream(pixel(*lesson, 640, 300)));
}

/// From the gods' hall through the gods' words, the hero's answer, the goddess's call, the hero
/// choice and the lesson's intro into the first lesson, played to its door, and on through the
/// next intro into level 1. The player answers the gods, goes on, chooses the dog and begins.
class StoryFlow : public testing::Test {
  protected:
    static constexpr int lessonStart = 945;  // the lesson is loaded after this frame
    static void SetUpTestSuite() {
        flow = std::make_unique<ScriptedRun>(
            "GodsIntro", 2300,
            "300 click 310 680\n"    // Answer the gods
            "600 click 970 680\n"    // Continue
            "800 click 840 320\n"    // the dog
            "830 click 640 620\n" +  // Begin the lessons
                lessonTrack("flying-lessons.track", lessonStart),
            std::vector<int>{60, 250, 320, 820, 900, lessonStart + 45, lessonStart + 1000,
                             lessonStart + 1180, 2295});
    }
    static void TearDownTestSuite() { flow.reset(); }
    static inline std::unique_ptr<ScriptedRun> flow;
};

TEST_F(StoryFlow, RunsWithoutAnError) {
    expectNoErrors(*flow);
    const std::vector<std::string> lines = flow->logLines();
    EXPECT_THAT(lines, testing::Contains("Dog")) << "the choice is stored";
    EXPECT_THAT(lines, testing::Contains("Skipped to IntroFlyingLessons"));
    expectLessonPlayed(lines, 1, "Intro1");
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "Data Loaded"), 2) << "the lesson, level 1";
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

TEST_F(StoryFlow, TheChoiceShowsTheDogCheckedThenTheDogPlaysTheLesson) {
    const Surface choice = flow->picture(820), intro = flow->picture(900),
                  level = flow->picture(2295);
    ASSERT_TRUE(choice && intro && level);
    EXPECT_TRUE(isSky(pixel(*choice, 40, 40)));
    EXPECT_TRUE(isCream(pixel(*intro, 640, 360))) << "the intro card";
    expectLessonPictures(flow->picture(lessonStart + 45), flow->picture(lessonStart + 1000),
                         flow->picture(lessonStart + 1180), isDogBrown);
    EXPECT_TRUE(isDogBrown(pixel(*level, heroScreenX, heroScreenY))) << "the dog in level 1";
    EXPECT_FALSE(isCream(pixel(*level, 640, 330)));
}

/// From the lesson card before the second lesson, through the lesson to its door, and on
/// through its intro to level 10, the first of the frost peaks. The hero is the cat.
class SecondLessonFlow : public testing::Test {
  protected:
    static constexpr int lessonStart = 474;  // the card holds 7.9 s
    static void SetUpTestSuite() {
        flow = std::make_unique<ScriptedRun>(
            "Vesk2", 1894, lessonTrack("flying-lessons1.track", lessonStart),
            std::vector<int>{lessonStart - 10, lessonStart + 45, lessonStart + 1050,
                             lessonStart + 1200, 1890});
    }
    static void TearDownTestSuite() { flow.reset(); }
    static inline std::unique_ptr<ScriptedRun> flow;
};

TEST_F(SecondLessonFlow, PlaysTheLessonToItsEndWithoutAnError) {
    expectNoErrors(*flow);
    expectLessonPlayed(flow->logLines(), 2, "Vesk3");
}

TEST_F(SecondLessonFlow, ShowsTheCardTheLessonAndTheLevelAfterIt) {
    const Surface card = flow->picture(lessonStart - 10), after = flow->picture(1890);
    ASSERT_TRUE(card && after);
    EXPECT_TRUE(isCream(pixel(*card, 640, 360))) << "the lesson card";
    expectLessonPictures(flow->picture(lessonStart + 45), flow->picture(lessonStart + 1050),
                         flow->picture(lessonStart + 1200), isCatOrange);
    EXPECT_TRUE(isCatOrange(pixel(*after, heroScreenX, heroScreenY))) << "the cat in level 10";
    EXPECT_FALSE(isCream(pixel(*after, 640, 330))) << "a level, not a placeholder's page";
}

}  // namespace
