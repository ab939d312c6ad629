/*
 * Plays short stories of errors through LogRepeats and compares the lines that reach the log. Each
 * frame reports its errors and is then closed with endFrame under the same number; a flush follows
 * the last one. A new error is logged at once, its repeats are only counted, and the count is
 * written when the series ends.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "platform/core/LogRepeats.h"

namespace {

using Lines = std::vector<std::string>;

/// Errors reported frame by frame: each entry is one frame's errors as "PLACE=WHAT".
struct Story {
    const char* name;
    std::vector<Lines> frames;
    Lines logged;  // after the last frame and a flush
};

class LogRepeatsTest : public testing::TestWithParam<Story> {};

TEST_P(LogRepeatsTest, FoldsTheSameErrorOfOnePlaceInConsecutiveFrames) {
    engine::Log log;
    log.silence();
    engine::LogRepeats repeats(log);
    long frame = 0;
    for (const Lines& errors : GetParam().frames) {
        ++frame;
        for (const std::string& error : errors) {
            // Splits at the first equals sign, so "A=boom" is place "A" and text "boom"; every
            // entry needs one.
            const size_t equals = error.find('=');
            repeats.report(error.substr(0, equals), error.substr(equals + 1), frame);
        }
        // Called for frames without errors too, since an empty frame is what ends a series.
        repeats.endFrame(frame);
    }
    // Writes the counts still open, as when the last frame was still failing.
    repeats.flush();
    EXPECT_EQ(log.lines(), GetParam().logged);
}

// With two places, each has its own count. A fails in frames 1 and 2, so its single repeat is
// written first; B fails in frame 3 as well, and its two repeats follow. A repeat within one frame
// counts like one in the next.
INSTANTIATE_TEST_SUITE_P(
    Stories, LogRepeatsTest,
    testing::Values(Story{"StopsAfterThreeFrames",
                          {{"A=boom"}, {"A=boom"}, {"A=boom"}, {}},
                          {"A: boom", "A: boom \u2026 repeated 2 times"}},
                    Story{"SeveralTimesInOneFrame",
                          {{"A=boom", "A=boom"}, {}},
                          {"A: boom", "A: boom \u2026 repeated 1 time"}},
                    Story{"ChangesItsText",
                          {{"A=boom"}, {"A=boom"}, {"A=bang"}, {}},
                          {"A: boom", "A: boom \u2026 repeated 1 time", "A: bang"}},
                    Story{"SkipsAFrame", {{"A=boom"}, {}, {"A=boom"}, {}}, {"A: boom", "A: boom"}},
                    Story{"TwoPlacesApart",
                          {{"A=boom", "B=boom"}, {"A=boom", "B=boom"}, {"B=boom"}, {}},
                          {"A: boom", "B: boom", "A: boom \u2026 repeated 1 time",
                           "B: boom \u2026 repeated 2 times"}},
                    Story{"StillFailingWhenTheGameCloses",
                          {{"A=boom"}, {"A=boom"}},
                          {"A: boom", "A: boom \u2026 repeated 1 time"}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
