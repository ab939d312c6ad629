#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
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
    bool hasTrack = true;  ///< a level's track is there (tests/e2e/fixtures/level-N.track)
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

bool fixtureExists(const std::string& name) {
    return std::filesystem::exists(std::string(testPaths::testDir()) + "/e2e/fixtures/" + name);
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
    const std::string file = "level-" + number + ".track";
    if (!fixtureExists(file)) return {number, "", 600, true, false};
    std::string play = fixtureTrack(file);
    const int last = lastFrameOf(play);
    constexpr int panelWithin = 40 * 60;
    for (int frame = last + 60; frame <= last + panelWithin; frame += 30)
        play += std::to_string(frame) + " click 760 480\n";  // the panel's Next
    return {number, play, last + panelWithin + 60, true};
}

/// The whole game in the order a player meets it: the logo, the menu's Story, the story with
/// its answers and the cat chosen, both lessons, every level after its card, the end and the
/// credits, and the menu again. A level slots in with its track as it lands; levels 10 to 14
/// follow their cards as the loaders and level 11's panel lead.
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

/// Stages [from, to) as one track and the frames they take.
std::pair<std::string, int> trackOf(const std::vector<Stage>& stages, size_t from, size_t to) {
    std::string track = "# The whole game, stage by stage\n";
    int frames = 0;
    for (size_t i = from; i < to; ++i) {
        track += "scene " + stages[i].scene + "\n" + stages[i].play;
        frames += stages[i].frames;
    }
    return {track, frames};
}

int levelNumber(const Stage& stage) {
    return std::stoi(stage.scene);
}

/// The game in two parts while levels lack their tracks: the first runs from the logo to the
/// first level without one (its scene is the part's last stage), the second from the stage
/// after the last one without a track (the end) on a save in which every level before it is
/// done. With every track there, the first part is the whole game.
class WholeGameRun : public testing::Test {
  protected:
    static void SetUpTestSuite() {
        const std::vector<Stage> stages = theGame();
        size_t firstMissing = stages.size(), afterLastMissing = 0;
        for (size_t i = 0; i < stages.size(); ++i)
            if (stages[i].isLevel && !stages[i].hasTrack) {
                firstMissing = std::min(firstMissing, i);
                afterLastMissing = i + 1;
            }
        const size_t firstEnd = std::min(firstMissing + 1, stages.size());
        for (size_t i = 0; i < firstEnd; ++i)
            if (stages[i].isLevel && stages[i].hasTrack) played.push_back(levelNumber(stages[i]));
        const auto [first, firstFrames] = trackOf(stages, 0, firstEnd);
        firstFrameCount = firstFrames;
        firstPart = std::make_unique<ScriptedRun>("", firstFrames, first, std::vector<int>{});
        if (afterLastMissing == 0) return;
        for (size_t i = 0; i < afterLastMissing; ++i)
            if (stages[i].isLevel) allLevels.push_back(levelNumber(stages[i]));
        const auto [second, secondFrames] = trackOf(stages, afterLastMissing, stages.size());
        secondFrameCount = secondFrames;
        secondPart =
            std::make_unique<ScriptedRun>(stages[afterLastMissing].scene, secondFrames, second,
                                          std::vector<int>{secondFrames}, "", everyLevelDone());
    }
    static void TearDownTestSuite() {
        firstPart.reset();
        secondPart.reset();
    }

    /// The seed's progress with every level of the game unlocked and given three stars.
    static nlohmann::json everyLevelDone() {
        std::ifstream in(testPaths::sourceDir() + "/assets/streaming/game.json");
        nlohmann::json save = nlohmann::json::parse(in);
        save["isFirstBoot"] = false;
        for (int level : allLevels) {
            save["levelData"][level]["isUnlocked"] = true;
            save["levelData"][level]["starsAwarded"] = 3;
        }
        return save;
    }

    static void expectNoErrors(const ScriptedRun& run) {
        EXPECT_EQ(run.result().exitCode, 0) << run.result().output;
        for (const std::string& line : run.logLines())
            EXPECT_THAT(line, testing::Not(testing::StartsWith("Error")));
    }

    static inline std::unique_ptr<ScriptedRun> firstPart, secondPart;
    static inline std::vector<int> played, allLevels;
    static inline int firstFrameCount = 0, secondFrameCount = 0;
};

// From the logo through the story and both lessons, every level on its track gets its stars and
// opens the next, and no error is logged on the way.
TEST_F(WholeGameRun, PlaysTheStoryTheLessonsAndEveryLevelWithATrack) {
    expectNoErrors(*firstPart);
    const std::vector<std::string> lines = firstPart->logLines();
    EXPECT_TRUE(passesThrough(lines, {"Skipped to Intro1", "Skipped to Vesk3"}))
        << "both lessons gone through to their ways on";
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                            [](const std::string& line) {
                                return line.starts_with("Number of Stars Awarded = ");
                            }),
              static_cast<long>(played.size()))
        << "one results panel a level";
    const nlohmann::json save = firstPart->savedGame();
    ASSERT_FALSE(save.is_null());
    for (int level : played) {
        EXPECT_GE(save["levelData"][level]["starsAwarded"].get<int>(), 1) << "level " << level;
        EXPECT_EQ(save["levelData"][level + 1]["isUnlocked"], true) << "after level " << level;
    }
    EXPECT_EQ(save["lives"], 3) << "no life lost on the way";
    std::cout << "[ whole game ] the first part plays levels " << testing::PrintToString(played)
              << " in " << firstFrameCount << " frames at most\n";
}

// From the last level's end (a save in which every level is done), the end and the credits lead
// back to the menu, and the save still holds every level starred and unlocked.
TEST_F(WholeGameRun, EndsThroughTheEndAndTheCreditsOnTheMenuWithEveryLevelDone) {
    if (!secondPart) GTEST_SKIP() << "every level has its track: the first part is the game";
    expectNoErrors(*secondPart);
    const Surface menu = secondPart->picture(secondFrameCount);
    ASSERT_TRUE(menu);
    EXPECT_TRUE(isSky(pixel(*menu, 40, 40))) << "the menu";
    const nlohmann::json save = secondPart->savedGame();
    ASSERT_FALSE(save.is_null());
    for (int level : allLevels) {
        EXPECT_EQ(save["levelData"][level]["starsAwarded"], 3) << "level " << level;
        EXPECT_EQ(save["levelData"][level]["isUnlocked"], true) << "level " << level;
    }
}

}  // namespace
