#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "platform/core/FileAccess.h"
#include "support/GameRun.h"
#include "support/TempFolder.h"
#include "support/TestPaths.h"

namespace {

using engine::FileAccess;

/// The save tool on files made from the seed save the build wrote.
class SaveTool : public testing::Test {
  protected:
    GameRun check(const FileAccess::Bytes& bytes) {
        FileAccess::writeAllBytes(folder / "game.dat", bytes);
        return runProgram("pawtrials-save", "check " + (folder / "game.dat").string());
    }
    const FileAccess::Bytes seed =
        FileAccess::readAllBytes(testPaths::binaryDir() + "/assets/streaming/game.dat");
    TempFolder folder;
};

TEST_F(SaveTool, SaysInPlainWordsHowMuchOfACutShortSaveIsMissing) {
    const GameRun run = check(FileAccess::Bytes(seed.begin(), seed.end() - 1));
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.output.find("the message is cut short: 1 more byte needed, 0 bytes left"),
              std::string::npos)
        << run.output;
}

TEST_F(SaveTool, TakesASaveWithBytesAfterItsMessage) {
    FileAccess::Bytes padded = seed;
    padded.insert(padded.end(), {0, 0, 0, 0});
    const GameRun run = check(padded);
    EXPECT_EQ(run.exitCode, 0) << run.output;
}

TEST_F(SaveTool, NamesTheLineAndColumnOfABrokenDescription) {
    std::ofstream(folder / "save.json") << "{\n  \"coinCount\": 3,\n  \"lives\": }\n";
    const GameRun run = runProgram("pawtrials-save", "make " + (folder / "save.json").string() +
                                                         " " + (folder / "game.dat").string());
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.output, "pawtrials-save: " + (folder / "save.json").string() +
                              ":3:12: syntax error while parsing value - unexpected '}'; "
                              "expected '[', '{', or a literal\n");
    EXPECT_FALSE(FileAccess::exists(folder / "game.dat"));
}

}  // namespace
