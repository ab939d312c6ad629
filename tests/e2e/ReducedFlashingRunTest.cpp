// Level 7's lightning as a player sees it: with reduced flashing no frame of the storm lights up
// more than a sliver of the view, where the same run with full flashing shows the bolts bright.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <string>

#include "support/GameRun.h"
#include "support/ScriptedRun.h"
#include "support/TempFolder.h"
#include "support/TestPaths.h"

namespace {

/// Pixels as bright as a lightning flash (luma above 92 %).
int flashPixels(const SDL_Surface& picture) {
    int bright = 0;
    for (int y = 0; y < picture.h; ++y)
        for (int x = 0; x < picture.w; ++x) {
            const Rgb p = pixel(picture, x, y);
            bright += 0.2126 * p.r + 0.7152 * p.g + 0.0722 * p.b > 0.92 * 255;
        }
    return bright;
}

/// The brightest of level 7's frames 160 to 560 (bolts in view on its track), every 40 frames.
int brightestFrame(bool reducedFlashing) {
    const TempFolder data;
    if (reducedFlashing)
        std::ofstream(data / "settings.json") << R"({"floats": {"ReducedFlashing": 1}})";
    std::string shots;
    for (int frame = 160; frame <= 560; frame += 40)
        shots += " --screenshot " + (data / (std::to_string(frame) + ".png")).string() + " --at " +
                 std::to_string(frame);
    const GameRun run =
        runGame("--headless --scene 7 --frames 561 --data-dir " + data.path().string() +
                " --input " + testPaths::testDir() + "/e2e/fixtures/level-7.track" + shots);
    EXPECT_EQ(run.exitCode, 0) << run.output;
    int brightest = 0;
    for (int frame = 160; frame <= 560; frame += 40) {
        const Surface picture = loadPicture(data / (std::to_string(frame) + ".png"));
        if (!picture) {
            ADD_FAILURE() << "no picture of frame " << frame;
            continue;
        }
        brightest = std::max(brightest, flashPixels(*picture));
    }
    return brightest;
}

TEST(ReducedFlashing, NoFrameOfTheStormLightsUpMoreThanASliverOfTheView) {
    constexpr int sliver = 1280 * 720 / 100;
    EXPECT_LT(brightestFrame(true), sliver);
    EXPECT_GT(brightestFrame(false), sliver) << "full flashing shows the bolts bright";
}

}  // namespace
