#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "support/ScriptedRun.h"

namespace {

std::string textOf(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

/// A run's log without the lines that name its own folder.
std::vector<std::string> logBesides(const ScriptedRun& run) {
    std::vector<std::string> lines = run.logLines();
    const std::string folder = run.dataFolder().parent_path().string();
    std::erase_if(lines,
                  [&](const std::string& line) { return line.find(folder) != std::string::npos; });
    return lines;
}

/// A level played on its track to the results panel, and how far its run goes.
struct KeptLevel {
    const char* level;
    int frames;
};

}  // namespace

// A level finished on its track keeps its run beside the save; that run, played on its own
// from the level's start, passes the same log, scores the same and
// leaves the same save.
TEST(KeptRunPlay, AKeptRunReplaysTheLevelItsPlayerFinished) {
    for (const KeptLevel& level : {KeptLevel{"1", 4700}, KeptLevel{"6", 4630}}) {
        SCOPED_TRACE(std::string("level ") + level.level);
        const std::string track = fixtureTrack(std::string("level-") + level.level + ".track");
        ASSERT_FALSE(track.empty());
        const ScriptedRun played(level.level, level.frames, track, {});
        ASSERT_EQ(played.result().exitCode, 0) << played.result().output;
        const std::filesystem::path file =
            played.dataFolder() / "runs" / (std::string(level.level) + ".track");
        const std::string kept = textOf(file);
        ASSERT_THAT(kept, testing::StartsWith(std::string("# Paw Trials run: level=") +
                                              level.level + " hero="));
        EXPECT_THAT(kept, testing::HasSubstr(" seed=1 "));

        const ScriptedRun replayed(level.level, level.frames, kept, {});
        ASSERT_EQ(replayed.result().exitCode, 0) << replayed.result().output;
        const std::vector<std::string> log = logBesides(played);
        ASSERT_THAT(log, testing::Contains(testing::StartsWith("Number of Stars Awarded")));
        EXPECT_EQ(logBesides(replayed), log);
        EXPECT_EQ(replayed.savedGame(), played.savedGame());
        EXPECT_EQ(textOf(replayed.dataFolder() / "runs" / (std::string(level.level) + ".track")),
                  kept)
            << "the replay keeps the very same run";
    }
}
