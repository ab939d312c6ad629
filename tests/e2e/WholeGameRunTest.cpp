#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "support/ScreenColours.h"

namespace {

/// A stage of the game as a player meets it: the scene that begins it, what the player does
/// there (a part of the run's track, its frames counting from the scene's first frame) and the
/// most frames it takes.
struct Stage {
    std::string scene;
    std::string play;
    int frames;
    bool isLevel = false;
};

/// The last frame a track names.
int lastFrameOf(const std::string& track) {
    std::istringstream in(track);
    int last = 0;
    for (std::string line; std::getline(in, line);)
        if (!line.empty() && std::isdigit(static_cast<unsigned char>(line[0])))
            last = std::max(last, std::stoi(line));
    return last;
}

/// A scene that moves on by itself, or by what the player does in it.
Stage scene(const std::string& name, const std::string& play = "", int seconds = 10) {
    return {name, play, seconds * 60};
}

/// A lesson played on its track, which ends by going on from its door.
Stage lesson(const std::string& name, const std::string& track) {
    const std::string play = fixtureTrack(track);
    return {name, play, lastFrameOf(play) + 600};
}

/// A level played on its track to the results panel, whose Next is clicked as soon as it takes
/// clicks (once the stars are counted); the clicks before find nothing there.
Stage level(const std::string& number) {
    std::string play = fixtureTrack("level-" + number + ".track");
    EXPECT_FALSE(play.empty()) << "no track for level " << number;
    const int last = lastFrameOf(play);
    constexpr int panelWithin = 40 * 60;
    for (int frame = last + 60; frame <= last + panelWithin; frame += 30)
        play += std::to_string(frame) + " click 760 480\n";  // the panel's Next
    return {number, play, last + panelWithin + 60, true};
}

/// The whole game in the order a player meets it: the logo, the menu's Story, the story with
/// its answers and the cat chosen, both lessons, every level after its card, the end and the
/// credits, and the menu again. Levels 10 to 14 follow their cards as the loaders and level
/// 11's panel lead; a level added to the game slots in here with its track.
std::vector<Stage> theGame() {
    return {scene("Logo"),
            scene("Menu", "60 click 640 220\n"),             // Story
            scene("storyLine1", "660 click 840 680\n", 15),  // Follow Gabriel, offered at 10.5 s
            scene("GodsIntro"),
            scene("storyLine2", "200 click 310 680\n500 click 970 680\n", 15),  // answer, go on
            scene("SelectChar", "200 click 440 320\n230 click 640 620\n"),      // the cat, begin
            scene("IntroFlyingLessons"),
            lesson("FlyingLessons", "flying-lessons.track"),
            scene("Intro1"),
            level("1"),
            scene("Lesson2"),
            level("2"),
            scene("Intro3"),
            level("3"),
            scene("Intro4"),
            level("4"),
            scene("Intro5"),
            level("5"),
            scene("Intro6"),
            level("6"),
            scene("Intro7"),
            level("7"),
            scene("Vesk1"),
            level("8"),
            scene("Lesson9"),
            level("9"),
            scene("Vesk2"),
            lesson("FlyingLessons1", "flying-lessons1.track"),
            scene("Vesk3"),
            level("10"),
            scene("Vesk4"),
            level("11"),
            level("12"),
            scene("Vesk6"),
            level("13"),
            scene("Vesk7"),
            level("14"),
            scene("TheEnd", "", 32),
            scene("Credits", "", 38),
            scene("Menu")};
}

/// The stages as one track, and the frames they take at most.
std::pair<std::string, int> trackOf(const std::vector<Stage>& stages) {
    std::string track = "# The whole game, stage by stage\n";
    int frames = 0;
    for (const Stage& stage : stages) {
        track += "scene " + stage.scene + "\n" + stage.play;
        frames += stage.frames;
    }
    return {track, frames};
}

/// The whole game in one headless run, from the logo to the menu after the credits.
class WholeGameRun : public testing::Test {
  protected:
    static void SetUpTestSuite() {
        const std::vector<Stage> stages = theGame();
        for (const Stage& stage : stages)
            if (stage.isLevel) levels.push_back(std::stoi(stage.scene));
        const auto [track, frames] = trackOf(stages);
        lastFrame = frames;
        run = std::make_unique<ScriptedRun>("", frames, track, std::vector<int>{frames});
    }
    static void TearDownTestSuite() { run.reset(); }

    static inline std::unique_ptr<ScriptedRun> run;
    static inline std::vector<int> levels;
    static inline int lastFrame = 0;
};

// No error on the way; both lessons gone through to their ways on, and every level to its
// results panel.
TEST_F(WholeGameRun, PlaysTheStoryBothLessonsAndEveryLevelWithoutAnError) {
    EXPECT_EQ(run->result().exitCode, 0) << run->result().output;
    const std::vector<std::string> lines = run->logLines();
    for (const std::string& line : lines)
        EXPECT_THAT(line, testing::Not(testing::StartsWith("Error")));
    EXPECT_TRUE(passesThrough(lines, {"Cat", "Skipped to Intro1", "Skipped to Vesk3"}))
        << "the cat chosen, both lessons left by their ways on";
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                            [](const std::string& line) {
                                return line.starts_with("Number of Stars Awarded = ");
                            }),
              static_cast<long>(levels.size()))
        << "one results panel a level";
    std::cout << "[ whole game ] levels " << testing::PrintToString(levels) << " in at most "
              << lastFrame << " frames\n";
}

// After the last level, the end and the credits lead back to the menu, and the save holds every
// level starred and unlocked, with no life lost on the way.
TEST_F(WholeGameRun, EndsOnTheMenuWithEveryLevelStarredAndUnlocked) {
    const Surface menu = run->picture(lastFrame);
    ASSERT_TRUE(menu);
    EXPECT_TRUE(isSky(pixel(*menu, 40, 40))) << "the menu";
    const nlohmann::json save = run->savedGame();
    ASSERT_FALSE(save.is_null());
    for (int level : levels) {
        EXPECT_GE(save["levelData"][level]["starsAwarded"].get<int>(), 1) << "level " << level;
        EXPECT_EQ(save["levelData"][level]["isUnlocked"], true) << "level " << level;
    }
    EXPECT_EQ(save["levelData"][levels.back() + 1]["isUnlocked"], true) << "after the last";
    EXPECT_EQ(save["lives"], 3);
}

}  // namespace
