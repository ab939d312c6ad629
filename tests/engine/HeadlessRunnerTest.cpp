/*
 * These tests run the built game as a separate process and judge it from outside, by its exit
 * code, its printed output and the files it leaves. Runs that end by themselves go through
 * runGame, which returns the code and the output together. Tests that need a signal, a second game
 * or a deadline spawn the binary themselves, poll a file until the game is known to be running,
 * and then collect the process with waitpid. Temporary folders serve as data folders, so that
 * saves, logs and locks of different tests stay apart.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "core/SaveFileReader.h"
#include "platform/core/FileAccess.h"
#include "support/GameRun.h"
#include "support/TempFolder.h"
#include "support/TestPaths.h"

// POSIX leaves it to the program to declare this. It is handed to posix_spawn so that a started
// game gets this process's environment, including variables a test has just set.
extern char** environ;

namespace {

// A file that does not exist gives an empty string, not an error. The waiting loops below depend
// on this, since they begin to read a log before the game has created it.
std::string contentsOf(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

/// The level's progress as the run left it in its data folder; fails the test if unreadable.
void expectValidSave(const TempFolder& data) {
    EXPECT_NO_THROW(SaveFileReader::decode(engine::FileAccess::readAllBytes(data / "game.dat")));
}

TEST(HeadlessRunner, RunsTheFramesAndExitsCleanly) {
    TempFolder data;
    const GameRun run =
        runGame("--headless --scene Empty --frames 5 --data-dir " + data.path().string());
    EXPECT_EQ(run.exitCode, 0) << run.output;
}

TEST(HeadlessRunner, TheEndOfTheRunTakesTheLevelDownAndSavesIt) {
    TempFolder data;
    // The run ends only because its 120 frames are used up; nothing in the test asks the level to
    // stop.
    const GameRun run = runGame("--headless --scene Sandbox --frames 120 --data-dir " +
                                data.path().string() + " --log " + (data / "log.txt").string());
    EXPECT_EQ(run.exitCode, 0) << run.output;
    const std::string log = contentsOf(data / "log.txt");
    // Both lines in one string: the save must follow the level's shutdown directly, with no other
    // line between them.
    EXPECT_THAT(log, testing::HasSubstr("OnDisable called\nData Saved\n"));
    expectValidSave(data);
}

TEST(HeadlessRunner, ATerminationSignalEndsTheRunThroughTheLevelsHooks) {
    TempFolder data;
    const std::string binary = testPaths::binaryDir() + "/pawtrials";
    const std::string folder = data.path().string(), log = (data / "log.txt").string();
    // The entries point into the strings above, which must live until the spawn has returned, and
    // the null pointer ends the list. The frame count is far too high to be reached, so an early
    // end can only come from the signal or a failure.
    std::vector<const char*> argv{binary.c_str(), "--headless", "--scene",    "Sandbox",
                                  "--frames",     "100000000",  "--data-dir", folder.c_str(),
                                  "--log",        log.c_str(),  nullptr};
    pid_t pid = 0;
    // posix_spawn returns an error number instead of setting errno; 0 means the process was
    // started.
    ASSERT_EQ(posix_spawn(&pid, binary.c_str(), nullptr, nullptr,
                          const_cast<char* const*>(argv.data()), environ),
              0);
    // Wait (a bounded while) until the level is running, then ask the game to end.
    for (int i = 0; i < 3000 && contentsOf(log).find("Data Loaded") == std::string::npos; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    // Sent only after "Data Loaded" has appeared, or after about 30 s of waiting, so that normally
    // there is a running level to take down and save.
    kill(pid, SIGTERM);
    int status = 0;
    waitpid(pid, &status, 0);
    // WIFEXITED is false for a process that a signal killed. It is true here only if the game
    // caught SIGTERM and left through a normal exit.
    ASSERT_TRUE(WIFEXITED(status)) << "ended by the signal itself";
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_THAT(contentsOf(log), testing::HasSubstr("OnDisable called\nData Saved\n"));
    expectValidSave(data);
}

// The game as a player starts it: a window and no --frames, so no last frame for any picture
// to lie beyond. It runs (its recorder writes frames) until it is asked to close.
TEST(HeadlessRunner, AWindowRunWithoutAFrameCountRunsUntilItIsClosed) {
    TempFolder data;
    const std::string binary = testPaths::binaryDir() + "/pawtrials";
    const std::string folder = data.path().string(), track = (data / "play.track").string();
    std::vector<const char*> argv{binary.c_str(), "--scene",  "Empty",       "--data-dir",
                                  folder.c_str(), "--record", track.c_str(), nullptr};
    // SDL's dummy drivers provide a window and sound without a screen or a sound card, so the run
    // without --headless also works on a build machine. They are set in this process because the
    // child takes over its environment.
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, binary.c_str(), nullptr, nullptr,
                                    const_cast<char* const*>(argv.data()), environ);
    // The child already has its own copy of the environment. Clearing the variables before the
    // assertion below means that a failed spawn cannot leave them set for later tests.
    unsetenv("SDL_VIDEODRIVER");
    unsetenv("SDL_AUDIODRIVER");
    ASSERT_EQ(spawned, 0);
    int status = 0;
    bool ended = false;  // by itself: a refused command line
    // The wait ends at the first recorded step, at the game's own exit, or after 3000 polls of 10
    // ms, about 30 s.
    for (int i = 0; i < 3000 && !ended && contentsOf(track).find(" step ") == std::string::npos;
         ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        // With WNOHANG, waitpid returns 0 while the game runs and its process id once it has
        // ended. That call also collects the process, so it must not be signalled or waited for
        // again.
        ended = waitpid(pid, &status, WNOHANG) == pid;
    }
    // Only a game that is still running is asked to close. Otherwise `status` already holds the
    // result from the loop.
    if (!ended) {
        kill(pid, SIGTERM);
        waitpid(pid, &status, 0);
    }
    EXPECT_FALSE(ended) << "the game did not start";
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_THAT(contentsOf(track), testing::HasSubstr(" step ")) << "it ran frames";
}

TEST(HeadlessRunner, ASaveThatCannotBeWrittenStillLetsTheLevelRestartAfterATimeout) {
    TempFolder data;
    // A folder in the place of the save file: every save fails, as in a read-only folder.
    std::filesystem::create_directories(data / "game.dat");
    // 5600 frames are about 93 s at 60 frames a second, which leaves time for the failed save, the
    // timeout and the restart.
    const GameRun run = runGame("--headless --scene Sandbox --frames 5600 --data-dir " +
                                data.path().string() + " --log " + (data / "log.txt").string());
    EXPECT_EQ(run.exitCode, 0) << run.output;
    const std::string log = contentsOf(data / "log.txt");
    // The later searches start from this position, so the "Data Loaded" of the first start cannot
    // pass for the one after the restart.
    const size_t failed = log.find("Data not saved: ");
    ASSERT_NE(failed, std::string::npos);
    EXPECT_NE(log.find("Notice: Progress could not be saved", failed), std::string::npos);
    EXPECT_NE(log.find("Data Loaded", failed), std::string::npos) << "the level restarted";
}

// A bad option is said in its one line, with the way to the usage, not the whole usage.
TEST(HeadlessRunner, ABadOptionSaysItsOneLineAndPointsToHelp) {
    const GameRun run = runGame("--headless --frames 1 --fly");
    EXPECT_EQ(run.exitCode, 2);
    // The whole output is compared, so any further line would fail the test. It also shows that
    // the option is refused before the game says anything about the missing --data-dir.
    EXPECT_EQ(run.output, "pawtrials: unknown option '--fly'\nsee --help\n");
}

// Frame 0, the scene as loaded, is the first of the pictures taken every N frames.
TEST(HeadlessRunner, ScreenshotsEveryNFramesBeginWithFrameZero) {
    TempFolder data;
    const GameRun run = runGame("--headless --scene Empty --frames 4 --screenshot-every 2 --out " +
                                (data / "shots").string() + " --data-dir " + data.path().string());
    EXPECT_EQ(run.exitCode, 0) << run.output;
    std::vector<std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(data / "shots"))
        files.push_back(entry.path().filename().string());
    // A directory is listed in no particular order, so the names are sorted before they are
    // compared. With 4 frames and a picture every 2, frames 0, 2 and 4 are taken: the last frame
    // counts too.
    std::sort(files.begin(), files.end());
    EXPECT_EQ(files, (std::vector<std::string>{"frame_000000.png", "frame_000002.png",
                                               "frame_000004.png"}));
}

// The save's place is said once a run, not again by every scene that brings a data controller
// (the logo and then, from frame 174 on, the menu here).
TEST(HeadlessRunner, TheSavePathIsSaidOnceARun) {
    TempFolder data;
    const GameRun run = runGame("--headless --scene Logo --frames 240 --data-dir " +
                                data.path().string() + " --log " + (data / "log.txt").string());
    EXPECT_EQ(run.exitCode, 0) << run.output;
    const std::string log = contentsOf(data / "log.txt");
    // With the line break at its end this matches only where the path closes a line, so a longer
    // name such as "game.dat.bad" is not counted.
    const std::string path = (data / "game.dat").string() + "\n";
    size_t times = 0;
    for (size_t at = log.find(path); at != std::string::npos; at = log.find(path, at + 1)) ++times;
    EXPECT_EQ(times, 1u) << log;
}

TEST(HeadlessRunner, HelpIsAnsweredWhateverElseIsGiven) {
    // "--fly" alone is refused with exit code 2, but together with --help it must give the usage
    // and 0. The help option therefore wins, also when the bad option stands before it.
    for (const char* arguments : {"--help", "-h", "--fly --help", "--headless --help"}) {
        const GameRun run = runGame(arguments);
        EXPECT_EQ(run.exitCode, 0) << arguments;
        // Searching backwards from position 0 can match only at the very start, so this is a test
        // for a prefix.
        EXPECT_EQ(run.output.rfind("usage: pawtrials", 0), 0u) << arguments;
    }
}

/// Every "--option" a text names (the man page writes its dashes as "\-").
std::set<std::string> optionsNamedIn(std::string text) {
    // Without this step the manual's "\-\-frames" would not match the pattern below, and the two
    // sets could never be equal.
    text = std::regex_replace(text, std::regex(R"(\\-)"), "-");
    // The name must begin and end with a letter, so a dash or punctuation after it is left out.
    // The iterator keeps a pointer to the regex, which therefore has to be a named object that
    // outlives the loop.
    const std::regex option("--[a-z][a-z-]*[a-z]");
    std::set<std::string> names;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), option);
         it != std::sregex_iterator(); ++it)
        names.insert(it->str());
    // Being a set, it drops repeated mentions and ignores their order, so texts that are laid out
    // differently can be compared.
    return names;
}

TEST(HeadlessRunner, TheVersionAndTheUsageAndTheManualPageAgreeOnEveryOption) {
    const GameRun version = runGame("--headless --version");
    EXPECT_EQ(version.exitCode, 0);
    // MatchesRegex must match the whole output, so the version has to be the only line.
    EXPECT_THAT(version.output, testing::MatchesRegex("pawtrials [0-9]+\\.[0-9]+\\.[0-9]+\n"));

    const auto usage = optionsNamedIn(runGame("--help").output);
    const auto manual =
        optionsNamedIn(contentsOf(testPaths::sourceDir() + "/packaging/pawtrials.6"));
    EXPECT_EQ(usage, manual) << "the manual page lists other options than --help";
    TempFolder scratch;  // where an option's value may make a file or folder
    for (const std::string& option : usage) {
        // Every option gets a path as its value, whether or not that makes sense for it. The run
        // may well be refused, for instance because --frames is then given twice; only the answer
        // "unknown option" counts as a failure.
        const GameRun run = runGame("--headless --frames 1 --data-dir " + scratch.path().string() +
                                    " " + option + " " + (scratch / "value").string());
        EXPECT_EQ(run.output.find("unknown option '" + option), std::string::npos) << option;
    }
}

TEST(HeadlessRunner, WithoutADataFolderARunKeepsItsFilesInAFolderOfItsOwn) {
    TempFolder home;  // stands in for the player's own data folder
    // The game would look here for the player's data folder. Since the folder starts out empty,
    // finding it empty afterwards shows that the run wrote nothing there.
    setenv("XDG_DATA_HOME", home.path().c_str(), 1);
    const GameRun run = runGame("--headless --scene Sandbox --frames 5");
    unsetenv("XDG_DATA_HOME");
    EXPECT_EQ(run.exitCode, 0) << run.output;
    const std::string said = "pawtrials: no --data-dir: this run keeps its save and settings in ";
    // An assertion rather than an expectation, because the substr below needs output at least as
    // long as this text.
    ASSERT_EQ(run.output.rfind(said, 0), 0u) << run.output;
    // The folder's name is what stands between the fixed text and the next comma. For "...
    // settings in /tmp/x, ..." it is "/tmp/x".
    const std::string folder =
        run.output.substr(said.size(), run.output.find(',', said.size()) - said.size());
    EXPECT_FALSE(std::filesystem::exists(folder)) << "removed when the run ends";
    EXPECT_TRUE(std::filesystem::is_empty(home.path())) << "the player's save is not touched";
}

/// Starts the game without waiting for it; returns its process id.
pid_t startGame(const std::vector<std::string>& arguments) {
    // The argument pointers refer to `binary` and to the caller's strings. They need to live only
    // until posix_spawn returns, since the new process has its own copy by then. The caller has to
    // collect the process, with exitCodeOf or exitCodeWithin.
    const std::string binary = testPaths::binaryDir() + "/pawtrials";
    std::vector<char*> argv{const_cast<char*>(binary.c_str())};
    for (const auto& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    pid_t pid = 0;
    posix_spawn(&pid, binary.c_str(), nullptr, nullptr, argv.data(), environ);
    return pid;
}

// Blocks until the process ends. A game killed by a signal gives -1, which no real exit code can
// be, as those run from 0 to 255.
int exitCodeOf(pid_t pid) {
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Two games on one folder lost a level's completion in 3 runs of 4: the second one is refused.
TEST(HeadlessRunner, TwoGamesStartedAtOnceOnOneFolderLetOnlyOneRun) {
    TempFolder data;
    std::vector<pid_t> games;
    // Both games share the data folder but have a log each, so the files show which of them got to
    // run.
    for (const char* log : {"first.txt", "second.txt"})
        games.push_back(
            startGame({"--headless", "--scene", "Sandbox", "--frames", "300", "--data-dir",
                       data.path().string(), "--log", (data / log).string()}));
    // The order of waiting does not matter: if the second game ends first, the system keeps its
    // status until it is asked for.
    const int first = exitCodeOf(games[0]), second = exitCodeOf(games[1]);
    // Either game may win the race, so the test checks the sum and then picks the logs by exit
    // code. If the first game gives 2, "first.txt" must not exist and "second.txt" must hold the
    // save.
    EXPECT_EQ(first + second, 2) << "one ran to its end (0), the other was refused (2)";
    EXPECT_FALSE(std::filesystem::exists(data / (first == 2 ? "first.txt" : "second.txt")))
        << "the refused game touched no file of the folder, its log included";
    EXPECT_THAT(contentsOf(data / (first == 0 ? "first.txt" : "second.txt")),
                testing::HasSubstr("OnDisable called\nData Saved\n"));
    expectValidSave(data);
}

TEST(HeadlessRunner, TheSecondGameOnAFolderNamesItAndTheRunningGame) {
    TempFolder data;
    const std::string log = (data / "log.txt").string();
    // With this many frames the first game keeps the folder for the whole test. Waiting for "Data
    // Loaded" makes sure it has taken the folder before the second game tries.
    const pid_t running = startGame({"--headless", "--scene", "Sandbox", "--frames", "100000000",
                                     "--data-dir", data.path().string(), "--log", log});
    for (int i = 0; i < 3000 && contentsOf(log).find("Data Loaded") == std::string::npos; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    const GameRun second =
        runGame("--headless --scene Sandbox --frames 5 --data-dir " + data.path().string());
    EXPECT_EQ(second.exitCode, 2);
    // The process number can be compared exactly because posix_spawn started the game directly,
    // with no shell in between.
    EXPECT_EQ(second.output, "pawtrials: the data folder " + data.path().string() +
                                 " is in use by another running game (process " +
                                 std::to_string(running) +
                                 "); close it first, or give this game a folder of its own with "
                                 "--data-dir DIR\n");
    // The first game is still running here, so this shows that the refusal concerns the folder and
    // not the game as a whole.
    TempFolder own;
    EXPECT_EQ(
        runGame("--headless --scene Sandbox --frames 5 --data-dir " + own.path().string()).exitCode,
        0)
        << "a folder of its own";
    kill(running, SIGKILL);  // dies without a word: the kernel drops its lock
    // The result is of no interest, but the wait is needed: only when the killed process has been
    // collected is it sure to have ended, and the next run may then take its folder.
    exitCodeOf(running);
    EXPECT_EQ(runGame("--headless --scene Sandbox --frames 5 --data-dir " + data.path().string())
                  .exitCode,
              0)
        << "the lock of a dead game never blocks";
}

/// Waits (a bounded while) for a started game to end; kills it and gives -1 if it does not.
int exitCodeWithin(pid_t pid, int seconds) {
    // A poll every 10 ms makes 100 a second, so a limit of 60 s is 6000 polls. The time spent in
    // the calls themselves comes on top.
    for (int tick = 0; tick < seconds * 100; ++tick) {
        int status = 0;
        if (waitpid(pid, &status, WNOHANG) == pid)
            return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    // After SIGKILL the second waitpid may block, as the process is bound to end; it keeps a dead
    // child from being left behind. The -1 stands for a timeout as well as for death by a signal.
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
    return -1;
}

// The check after a write opened the FIFO for reading and waited for ever as the game closed.
TEST(HeadlessRunner, AFifoNamedLikeTheSaveIsSetAsideAndTheGameSavesAndEnds) {
    TempFolder data;
    // A FIFO opened for reading normally blocks until someone opens it for writing, which nobody
    // does here.
    ASSERT_EQ(mkfifo((data / "game.dat").c_str(), 0644), 0);
    const pid_t game =
        startGame({"--headless", "--scene", "Sandbox", "--frames", "60", "--data-dir",
                   data.path().string(), "--log", (data / "log.txt").string()});
    // The game is started in the background and given a deadline, so one that hangs fails the test
    // after 60 s instead of stopping the whole suite.
    EXPECT_EQ(exitCodeWithin(game, 60), 0) << contentsOf(data / "log.txt");
    EXPECT_THAT(contentsOf(data / "log.txt"),
                testing::HasSubstr("Save file not read: cannot read " +
                                   (data / "game.dat").string() + ": it is not a regular file"));
    // The FIFO is renamed, not deleted, which frees the name for the regular save file that is
    // read next.
    EXPECT_TRUE(std::filesystem::is_fifo(data / "game.dat.bad"));
    expectValidSave(data);
}

TEST(HeadlessRunner, TheLinesOfTheStartReachTheLogFile) {
    TempFolder data;
    // A child that exits at once and is collected provides a process id that belongs to no running
    // process. _exit ends it without running exit handlers or flushing output buffers copied from
    // the test program.
    const pid_t gone = fork();
    if (gone == 0) _exit(0);
    waitpid(gone, nullptr, 0);
    // The id in the name makes the file look like one left by a game that died while writing. A
    // live process's id would not show that.
    engine::FileAccess::writeAllText(data / ("game.dat.tmp-" + std::to_string(gone)), "x");
    // Deliberately broken JSON, so that reading the settings has something to report.
    engine::FileAccess::writeAllText(data / "settings.json", "{ half");
    // One frame is enough, as both messages come from the start of the game, before the scene
    // runs.
    const GameRun run = runGame("--headless --scene Empty --frames 1 --data-dir " +
                                data.path().string() + " --log " + (data / "log.txt").string());
    EXPECT_EQ(run.exitCode, 0) << run.output;
    const std::string log = contentsOf(data / "log.txt");
    EXPECT_THAT(log, testing::HasSubstr("Removed 1 unfinished temporary file(s)"));
    EXPECT_THAT(log, testing::HasSubstr("Stored settings " + (data / "settings.json").string() +
                                        " are unreadable"));
}

// A command line the game must refuse. `name` becomes part of the test's name, and `firstLine` is
// compared with the first line of the output only. The two strings are std::string because some
// cases build them from the path of the binaries.
struct BadCommand {
    const char* name;
    std::string arguments;
    std::string firstLine;
};

class BadCommands : public ::testing::TestWithParam<BadCommand> {};

TEST_P(BadCommands, GiveOneLineAndExitCode2) {
    TempFolder data;
    std::string arguments = GetParam().arguments;
    // A case that tests --data-dir brings its own; adding a second one would give the error for a
    // repeated option instead of the expected one.
    if (arguments.find("--data-dir") == std::string::npos)
        arguments += " --data-dir " + data.path().string();
    const GameRun run = runGame(arguments);
    EXPECT_EQ(run.exitCode, 2);
    // If the output has no line break, find returns npos and substr takes all of it.
    EXPECT_EQ(run.output.substr(0, run.output.find('\n')), GetParam().firstLine);
}

// The names must be unique and hold only letters, digits and underscores, as they become test
// names. Where a case needs a path that is a file and not a folder, it uses the game's own binary,
// which must exist for the test to run at all. In the screenshot case, frame 20 lies beyond the 10
// frames asked for, so the picture could never be taken.
INSTANTIATE_TEST_SUITE_P(
    Each, BadCommands,
    ::testing::Values(
        BadCommand{"UnknownOption", "--headless --frames 1 --fly",
                   "pawtrials: unknown option '--fly'"},
        BadCommand{"MissingScene", "--headless --scene Atlantis --frames 1",
                   "pawtrials: no scene named 'Atlantis' (scenes/Atlantis.json)"},
        BadCommand{"BadFrameCount", "--headless --scene Empty --frames ten",
                   "pawtrials: --frames takes a positive whole number of frames, "
                   "not 'ten'"},
        BadCommand{"NegativeFrameCount", "--headless --scene Empty --frames -1",
                   "pawtrials: --frames takes a positive whole number of frames, "
                   "not '-1'"},
        BadCommand{"NoFrameCount", "--headless --scene Empty",
                   "pawtrials: --headless needs --frames N"},
        BadCommand{"ScreenshotAfterTheLastFrame",
                   "--headless --frames 10 --screenshot shot.png --at 20",
                   "pawtrials: --at 20 is after the last frame (--frames 10)"},
        BadCommand{"InputTrackIsAFolder", "--headless --frames 1 --input /",
                   "pawtrials: /: is a folder, not an input track"},
        BadCommand{"DataFolderIsAFile",
                   "--headless --frames 1 --data-dir " + testPaths::binaryDir() + "/pawtrials",
                   "pawtrials: --data-dir '" + testPaths::binaryDir() +
                       "/pawtrials' is a file, not a folder"},
        // A window run has no last frame: the checks after the screenshots'
        // are reached.
        BadCommand{"DataFolderIsAFileInAWindowRun",
                   "--data-dir " + testPaths::binaryDir() + "/pawtrials",
                   "pawtrials: --data-dir '" + testPaths::binaryDir() +
                       "/pawtrials' is a file, not a folder"},
        BadCommand{"DataFolderBelowAFile",
                   "--headless --frames 1 --data-dir " + testPaths::binaryDir() + "/pawtrials/data",
                   "pawtrials: --data-dir '" + testPaths::binaryDir() +
                       "/pawtrials/data' lies below '" + testPaths::binaryDir() +
                       "/pawtrials', a file, not a folder"},
        BadCommand{"SceneOutOfTheAssets",
                   "--headless --frames 1 --scene ../../../../../../etc/passwd",
                   "pawtrials: scene name '../../../../../../etc/passwd' leads out "
                   "of the scenes folder"},
        BadCommand{"InputTrackThatNeverEnds",
                   "--headless --scene Empty --frames 1 --input /dev/zero",
                   "pawtrials: cannot read /dev/zero: it is not a regular file (an "
                   "input track)"},
        BadCommand{"UnknownRenderer", "--renderer vulkan",
                   "pawtrials: --renderer takes auto, gpu or software, not 'vulkan'"},
        BadCommand{"EmptyDataFolder", "--headless --frames 1 --data-dir ''",
                   "pawtrials: --data-dir needs a value"},
        BadCommand{"FlagGivenTwice", "--headless --frames 1 --frames 2",
                   "pawtrials: --frames is given twice"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
