#include <gtest/gtest.h>

#include <string>

#include "support/GameRun.h"
#include "support/TempFolder.h"

namespace {

TEST(HeadlessRunner, RunsTheFramesAndExitsCleanly) {
    TempFolder data;
    const GameRun run =
        runGame("--headless --scene Empty --frames 5 --data-dir " + data.path().string());
    EXPECT_EQ(run.exitCode, 0) << run.output;
}

struct BadCommand {
    const char* name;
    const char* arguments;
    const char* firstLine;
};

class BadCommands : public ::testing::TestWithParam<BadCommand> {};

TEST_P(BadCommands, GiveOneLineAndExitCode2) {
    TempFolder data;
    const GameRun run =
        runGame(std::string(GetParam().arguments) + " --data-dir " + data.path().string());
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_EQ(run.output.substr(0, run.output.find('\n')), GetParam().firstLine);
}

INSTANTIATE_TEST_SUITE_P(
    Each, BadCommands,
    ::testing::Values(BadCommand{"UnknownOption", "--headless --frames 1 --fly",
                                 "pawtrials: unknown option '--fly'"},
                      BadCommand{"MissingScene", "--headless --scene Atlantis --frames 1",
                                 "pawtrials: no scene named 'Atlantis' (scenes/Atlantis.json)"},
                      BadCommand{"BadFrameCount", "--headless --scene Empty --frames ten",
                                 "pawtrials: --frames takes a whole number of frames, not 'ten'"},
                      BadCommand{"NoFrameCount", "--headless --scene Empty",
                                 "pawtrials: --headless needs --frames N"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
