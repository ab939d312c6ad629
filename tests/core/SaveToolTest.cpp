/*
 * Runs the pawtrials-save program as a user would and judges it by its exit code, its output and
 * the files it leaves. The fixture reads the seed save from the build folder, and each test works
 * on altered copies in a temporary folder of its own. Some tests feed check a save that is cut
 * short or has bytes added; others have make turn a JSON description into a save, including while
 * it is being killed. The build must therefore have produced both the program and the seed save
 * first.
 */
#include <gtest/gtest.h>

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/core/FileAccess.h"
#include "support/GameRun.h"
#include "support/TempFolder.h"
#include "support/TestPaths.h"

// POSIX has programs declare this themselves; posix_spawn below passes it on, so the tool inherits
// the environment of the test.
extern char** environ;

namespace {

using engine::FileAccess;

/// The save tool on files made from the seed save the build wrote.
class SaveTool : public testing::Test {
  protected:
    GameRun check(const FileAccess::Bytes& bytes) {
        FileAccess::writeAllBytes(folder / "game.dat", bytes);
        return runProgram("pawtrials-save", "check " + (folder / "game.dat").string());
    }
    /// save.json: the seed save as the tool describes it.
    void writeSeedDescription() {
        FileAccess::writeAllBytes(folder / "seed.dat", seed);
        // The stream is a temporary, so the file is flushed and closed at the end of the
        // statement, before a later run of the tool opens it.
        std::ofstream(folder / "save.json")
            << runProgram("pawtrials-save", "dump " + (folder / "seed.dat").string()).output;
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

TEST_F(SaveTool, RefusesASaveWithDataAfterItsMessageNamingWhere) {
    FileAccess::Bytes longer = seed;
    // The first byte that is not zero is the third one added, hence seed.size() + 2 in the
    // message; the count of 4 covers the zeros as well.
    longer.insert(longer.end(), {0, 0, 7, 0});
    const GameRun run = check(longer);
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.output.find("at byte " + std::to_string(seed.size() + 2) +
                              ": 4 byte(s) follow the end of the message"),
              std::string::npos)
        << run.output;
}

/// The temporary files in folder.
std::vector<std::string> temporariesIn(const std::filesystem::path& folder) {
    // Looks only at the folder itself, not below it, and takes .tmp- anywhere in a name.
    std::vector<std::string> found;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        if (entry.path().filename().string().find(".tmp-") != std::string::npos)
            found.push_back(entry.path().filename().string());
    return found;
}

// Killed while writing, the tool left its temporary file behind about once in five.
TEST_F(SaveTool, MakeKilledAtAnyMomentLeavesNoTemporaryFile) {
    writeSeedDescription();
    const auto description = (folder / "save.json").string();
    const auto save = (folder / "game.dat").string();
    const std::string binary = testPaths::binaryDir() + "/pawtrials-save";
    // The delay grows by 37 microseconds a run and wraps at 3000, so the kills are spread over the
    // first 3 ms: run 81 waits 2997 and run 82 waits 34. Odd runs send SIGTERM, even ones SIGINT.
    for (int run = 0; run < 200; ++run) {
        std::vector<const char*> argv{binary.c_str(), "make", description.c_str(), save.c_str(),
                                      nullptr};
        // A tool that has already finished keeps its pid until waitpid collects it, so the kill
        // cannot reach another process.
        pid_t pid = 0;
        ASSERT_EQ(posix_spawn(&pid, binary.c_str(), nullptr, nullptr,
                              const_cast<char* const*>(argv.data()), environ),
                  0);
        ::usleep(static_cast<useconds_t>(run * 37 % 3000));
        ::kill(pid, run % 2 ? SIGTERM : SIGINT);
        ::waitpid(pid, nullptr, 0);
        // Checked only after waitpid, when the tool can no longer create or remove files.
        ASSERT_EQ(temporariesIn(folder.path()), std::vector<std::string>{}) << "kill " << run;
    }
}

TEST_F(SaveTool, MakeRemovesWhatAKilledRunLeftOfItsFileAndNothingElse) {
    // Yields a pid whose process has ended and been collected. The child leaves through _exit, so
    // it neither runs the test program's exit handlers nor flushes its buffers a second time.
    const pid_t gone = ::fork();
    if (gone == 0) ::_exit(0);
    ::waitpid(gone, nullptr, 0);
    const std::string dead = ".tmp-" + std::to_string(gone);
    for (const std::string& name : {"game.dat" + dead, "other.dat" + dead})
        FileAccess::writeAllText(folder / name, "x");
    // Runs the tool's dump only; the two leftovers are there for the make that follows.
    writeSeedDescription();
    const GameRun run = runProgram("pawtrials-save", "make " + (folder / "save.json").string() +
                                                         " " + (folder / "game.dat").string());
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_FALSE(std::filesystem::exists(folder / ("game.dat" + dead)));
    EXPECT_TRUE(std::filesystem::exists(folder / ("other.dat" + dead))) << "not the tool's";
}

TEST_F(SaveTool, NamesTheLineAndColumnOfABrokenDescription) {
    std::ofstream(folder / "save.json") << "{\n  \"coinCount\": 3,\n  \"lives\": }\n";
    const GameRun run = runProgram("pawtrials-save", "make " + (folder / "save.json").string() +
                                                         " " + (folder / "game.dat").string());
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.output, "pawtrials-save: " + (folder / "save.json").string() +
                              ":3:12: syntax error while parsing value - unexpected '}'; "
                              "expected '[', '{', or a literal\n");
    // A description that fails to parse must not leave even an empty save behind.
    EXPECT_FALSE(FileAccess::exists(folder / "game.dat"));
}

}  // namespace
