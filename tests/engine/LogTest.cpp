/*
 * Writes 30000 numbered lines through a log that echoes to a file, then checks that memory holds
 * only a recent tail while the file holds them all in order.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "platform/core/Log.h"
#include "support/TempFolder.h"

namespace {

TEST(Log, KeepsABoundedTailInMemoryAndWritesEveryLineThrough) {
    TempFolder folder;
    engine::Log log;
    ASSERT_TRUE(log.echoToFile((folder / "game.log").string()));
    const int lines = 30000;
    for (int i = 0; i < lines; ++i) log.write("line " + std::to_string(i));

    // The tail may hold up to twice keptLines, so its size is checked as a range and not as one
    // number.
    EXPECT_LE(log.lines().size(), 2 * engine::Log::keptLines);
    EXPECT_GE(log.lines().size(), engine::Log::keptLines);
    EXPECT_EQ(log.lines().back(), "line 29999");
    EXPECT_TRUE(log.contains("line 29000"));
    EXPECT_FALSE(log.contains("line 0")) << "the oldest lines leave memory";
    EXPECT_EQ(log.written(), static_cast<std::size_t>(lines));

    log.silence();
    std::ifstream file(folder / "game.log");
    int inFile = 0;
    for (std::string line; std::getline(file, line);)
        EXPECT_EQ(line, "line " + std::to_string(inFile++));
    EXPECT_EQ(inFile, lines) << "the file holds every line";
}

}  // namespace
