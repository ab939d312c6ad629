#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "support/ScriptedRun.h"

namespace {

/// The one device a player has in a run.
enum class Device { Keyboard, Pad };

/// A track's line in the run's own words ("tap Select", "tap Up", "axis Horizontal 1", a
/// recorded "tap Jump" or "click X Y") as the device gives it: keys, or the pad's buttons.
std::string onDevice(int frame, const std::string& action, Device device) {
    const bool pad = device == Device::Pad;
    std::istringstream words(action);
    std::string verb, name;
    words >> verb >> name;
    const std::string at = std::to_string(frame) + " ";
    if (verb == "axis") {  // the run holds a direction: an arrow, or the d-pad
        float value = 0;
        words >> value;
        const std::string right = pad ? "PadDpadRight" : "Right";
        const std::string left = pad ? "PadDpadLeft" : "Left";
        if (value > 0) return at + "press " + right + "\n";
        if (value < 0) return at + "press " + left + "\n";
        return at + "release " + right + "\n" + at + "release " + left + "\n";
    }
    if (verb == "click") name = "Select";  // a recorded click on a panel's button
    struct Name {
        const char *neutral, *key, *padButton;
    };
    static const Name names[] = {{"Select", "Return", "PadSouth"},  {"Back", "Escape", "PadEast"},
                                 {"Pause", "P", "PadStart"},        {"Jump", "Space", "PadSouth"},
                                 {"Fire1", "X", "PadWest"},         {"Up", "Up", "PadDpadUp"},
                                 {"Down", "Down", "PadDpadDown"},   {"Left", "Left", "PadDpadLeft"},
                                 {"Right", "Right", "PadDpadRight"}};
    const auto found = std::find_if(std::begin(names), std::end(names),
                                    [&](const Name& n) { return name == n.neutral; });
    if (found == std::end(names)) throw std::invalid_argument("no device name for " + name);
    return at + "tap " + (pad ? found->padButton : found->key) + "\n";
}

struct Line {
    int frame;
    std::string action;
};

/// A recorded track of tests/e2e/fixtures, its frames moved to start after `framesBefore`.
std::vector<Line> fixtureLines(const std::string& file, int framesBefore) {
    std::istringstream in(fixtureTrack(file));
    std::vector<Line> lines;
    for (std::string line; std::getline(in, line);) {
        if (line.empty() || line[0] == '#') continue;
        const size_t space = line.find(' ');
        lines.push_back({std::stoi(line.substr(0, space)) + framesBefore, line.substr(space + 1)});
    }
    return lines;
}

/// The frame of a recorded track's last click (a lesson's "Go on").
int lastClick(const std::vector<Line>& lines) {
    int frame = 0;
    for (const Line& line : lines)
        if (line.action.starts_with("click")) frame = line.frame;
    return frame;
}

// The run, from the first logo: the menu's Story, the story's answer buttons, the dog chosen,
// the first lesson (its hero-senses "Got it" and its "Go on" pressed), level 1 to its results,
// "Play again", a pause whose Sound and Music are switched off and on, Resume, a second pause
// left by "Menu", the level selection opened and left by Back, the world map (its advert closed,
// level 1's panel, Play), a pause there left by "World map", and the map's back to the menu.
constexpr int lessonStart = 1785;     // the lesson is loaded after this frame
constexpr int levelAfterGoOn = 116;   // level 1's first frame, after the card's 1.9 s
constexpr int levelOneFrames = 4700;  // the level's track to its panel's stars and unlock

struct Stages {
    int goOn, levelStart, results;
};

Stages stages() {
    const int goOn = lastClick(fixtureLines("flying-lessons.track", lessonStart));
    const int levelStart = goOn + levelAfterGoOn;
    return {goOn, levelStart, levelStart + levelOneFrames};
}

std::string runTrack(Device device) {
    const Stages at = stages();
    std::vector<Line> lines = {
        {240, "tap Up"},                             // the focus from Play to Story
        {260, "tap Select"},                         // Story
        {420, "tap Select"},                         // "Who's there?"
        {920, "tap Select"},                         // "Follow Gabriel", focused as it is offered
        {1150, "tap Select"},                        // "Answer the gods"
        {1300, "tap Select"},                        // "Who is she?"
        {1420, "tap Select"},                        // "Continue"
        {1640, "tap Right"},                         // from the cat to the dog
        {1650, "tap Select"},                        // the dog
        {1660, "tap Down"},   {1670, "tap Select"},  // "Begin the lessons"
    };
    for (const Line& line : fixtureLines("flying-lessons.track", lessonStart))
        lines.push_back(line);
    lines.push_back({at.goOn + 1, "axis Horizontal 0"});
    for (const Line& line : fixtureLines("level-1.track", at.levelStart)) lines.push_back(line);
    const std::vector<Line> afterResults = {
        {0, "axis Horizontal 0"}, {60, "tap Left"},      // from "Next level" to "Play again"
        {70, "tap Select"},       {200, "tap Pause"},    // the level again; paused
        {300, "tap Down"},        {310, "tap Select"},   // Sound off
        {330, "tap Select"},      {340, "tap Right"},    // on, and to Music
        {350, "tap Select"},      {370, "tap Select"},   // Music off and on
        {380, "tap Up"},          {390, "tap Select"},   // Resume
        {450, "tap Pause"},       {550, "tap Down"},     // paused again
        {560, "tap Down"},        {570, "tap Right"},    // past Level selection to Menu
        {580, "tap Select"},                             // the menu
        {650, "tap Select"},                             // Play: the level selection
        {700, "tap Back"},        {720, "tap Down"},     // back; to World map
        {730, "tap Select"},                             // the world map
        {960, "tap Select"},                             // the advert's Close
        {1000, "tap Select"},                            // the panel of the level the cat stands on
        {1100, "tap Down"},       {1110, "tap Select"},  // Play: level 1 from the map
        {1250, "tap Pause"},      {1350, "tap Down"},    // paused
        {1360, "tap Down"},       {1370, "tap Select"},  // "World map"
        {1650, "tap Back"},                              // the map's back to the menu
    };
    for (const Line& line : afterResults) lines.push_back({at.results + line.frame, line.action});
    std::stable_sort(lines.begin(), lines.end(),
                     [](const Line& a, const Line& b) { return a.frame < b.frame; });
    std::string track;
    for (const Line& line : lines) track += onDevice(line.frame, line.action, device);
    return track;
}

// The focus rim's gold, the cream of a panel, the day sky and a button's yellow.
bool isRim(Rgb c) {
    return c.r == 255 && c.g == 209 && c.b == 64;
}
bool isCream(Rgb c) {
    return c.r > 230 && c.g > 210 && c.b > 170 && c.b < 200;
}
bool isSky(Rgb c) {
    return c.b > 200 && c.r < 200;
}
bool isButtonYellow(Rgb c) {
    return c.r > 240 && c.g > 190 && c.g < 230 && c.b < 90;
}

/// Whether the focus rim runs along the top of a button whose centre and height are given in
/// screen pixels (the rim lies 4 pixels outside its edge).
bool focusedAt(const Surface& picture, int x, int y, int height) {
    return picture && isRim(pixel(*picture, x, y - height / 2 - 2));
}

bool anyRed(const Surface& picture, int x, int y, int w, int h) {
    for (int py = y; py < y + h; ++py)
        for (int px = x; px < x + w; ++px)
            if (const Rgb c = pixel(*picture, px, py); c.r > 220 && c.g < 100 && c.b < 100)
                return true;
    return false;
}

class KeysAndPadRun : public testing::TestWithParam<Device> {
  protected:
    void SetUp() override {
        const Stages at = stages();
        const int r = at.results;
        frames_ = {1655,    at.goOn - 160, at.goOn - 10, r + 65,   r + 305,
                   r + 320, r + 690,       r + 1365,     r + 1600, r + 1850};
        run_ = std::make_unique<ScriptedRun>("", r + 1860, runTrack(GetParam()), frames_);
    }
    Surface shot(size_t i) const { return run_->picture(frames_[i]); }
    std::vector<int> frames_;
    std::unique_ptr<ScriptedRun> run_;
};

TEST_P(KeysAndPadRun, GoesFromTheLogoThroughStoryLessonLevelPauseAndMapWithoutAPointer) {
    ASSERT_EQ(run_->result().exitCode, 0) << run_->result().output;
    const std::vector<std::string> lines = run_->logLines();
    for (const std::string& line : lines)
        EXPECT_THAT(line, testing::Not(testing::StartsWith("Error"))) << line;
    EXPECT_TRUE(
        passesThrough(lines, {"Skipped to storyLine1", "Dog", "Skipped to IntroFlyingLessons",
                              "playerHIt", "Skipped to Intro1", "Checkpoint Reached",
                              "imaginary boss enemy", "Number of Stars Awarded = 3"}));
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "lets start pointing"), 6);

    const Surface choice = shot(0), senses = shot(1), lessonEnd = shot(2), results = shot(3);
    EXPECT_TRUE(focusedAt(choice, 840, 320, 260)) << "the dog, chosen";
    EXPECT_TRUE(focusedAt(senses, 640, 450, 64)) << "Got it";
    EXPECT_TRUE(focusedAt(lessonEnd, 640, 425, 70)) << "Go on";
    EXPECT_TRUE(focusedAt(results, 520, 480, 64)) << "Play again";

    const Surface soundOn = shot(4), soundOff = shot(5), levelSelection = shot(6);
    EXPECT_TRUE(focusedAt(soundOn, 560, 382, 56)) << "the pause panel's Sound";
    ASSERT_TRUE(soundOn && soundOff);
    EXPECT_FALSE(anyRed(soundOn, 495, 362, 50, 40));
    EXPECT_TRUE(anyRed(soundOff, 495, 362, 50, 40)) << "the speaker crossed out";
    ASSERT_TRUE(levelSelection);
    EXPECT_TRUE(isCream(pixel(*levelSelection, 640, 40))) << "the menu's level selection";

    const Surface mapPause = shot(7), map = shot(8), menu = shot(9);
    EXPECT_TRUE(focusedAt(mapPause, 528, 460, 56)) << "the way back to the map";
    ASSERT_TRUE(map && menu);
    EXPECT_TRUE(isButtonYellow(pixel(*map, 40, 40))) << "the world map's back button";
    EXPECT_TRUE(isSky(pixel(*menu, 40, 40))) << "the menu at the end";

    std::ifstream in(run_->dataFolder() / "settings.json");
    std::stringstream settings;
    settings << in.rdbuf();
    EXPECT_THAT(settings.str(), testing::HasSubstr("\"SelectedPlayer\": \"Dog\""));
}

INSTANTIATE_TEST_SUITE_P(OneDevice, KeysAndPadRun, testing::Values(Device::Keyboard, Device::Pad),
                         [](const testing::TestParamInfo<Device>& info) {
                             return info.param == Device::Keyboard ? "Keyboard" : "Pad";
                         });

}  // namespace
