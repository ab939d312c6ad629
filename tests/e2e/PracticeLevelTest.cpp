#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "support/ScriptedRun.h"

namespace {

// "Practice" was made in the map editor alone, from the objects tileset (see
// assets/maps/Practice.tmj): its track plays it from the start through every key, the
// checkpoint, the sign platform and the boss key to the lever and the results panel.
TEST(PracticeLevel, ATrackFinishesItIntoTheResultsPanel) {
    constexpr int frames = 1100;
    ScriptedRun run("Practice", frames, fixtureTrack("practice.track"), {frames});
    ASSERT_EQ(run.result().exitCode, 0) << run.result().output;
    const std::vector<std::string> lines = run.logLines();
    for (const std::string& line : lines)
        EXPECT_THAT(line, testing::Not(testing::StartsWith("Error"))) << line;
    EXPECT_TRUE(passesThrough(lines, {"key0 found", "key1 found", "True True", "Checkpoint Reached",
                                      "key2 found", "imaginary boss enemy", "Data Saved"}));
    const auto stars = std::find_if(lines.begin(), lines.end(), [](const std::string& line) {
        return line.starts_with("Number of Stars Awarded = ");
    });
    ASSERT_NE(stars, lines.end());
    EXPECT_GE(std::stoi(stars->substr(stars->rfind(' ') + 1)), 1);
    EXPECT_EQ(run.savedGame()["lives"], 3) << "no life lost on the way";

    Surface picture = run.picture(frames);
    ASSERT_TRUE(picture);
    const Rgb star = pixel(*picture, 640 - 130, 720 / 2 - 40);
    EXPECT_TRUE(star.r > 230 && star.g > 180 && star.b < 110) << "the first star is golden";
}

}  // namespace
