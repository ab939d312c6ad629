/*
 * Tests stored settings, the file layer beneath them, link opening and tweens, using a real engine
 * or a real temporary folder. Disk trouble is produced with real means: an fsync that fails while
 * a flag is set, a folder sitting on a temporary file's name, FIFOs, a sparse file and the id of a
 * process that has ended. The settings tests mostly share one path: put a file in the data folder,
 * restart the engine, then read the settings and the log of that start. Calls that might block run
 * in a forked child with a time limit first.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "engine/Recorder.h"
#include "platform/core/FileAccess.h"
#include "support/TempFolder.h"
#include "support/TestEngine.h"

using nlohmann::json;

/// While set, every fsync of the test program fails as a full or broken disk makes it fail.
std::atomic<bool> failingFlushes{false};

// Defined in the test program, this takes the place of the C library's fsync for calls that the
// linker binds by name, so the file code reaches it unchanged.
extern "C" int fsync(int fd) {
    if (failingFlushes) {
        errno = EIO;
        return -1;
    }
    // Goes to the kernel by call number, since calling fsync here would come straight back to this
    // function. On failure syscall returns -1 and sets errno, just as fsync does.
    return static_cast<int>(::syscall(SYS_fsync, fd));
}

namespace {

// The directory iterator holds a descriptor of its own while it runs, so the result is one higher
// than what the caller has open. Compare two results with each other and don't read one as an
// exact count.
std::size_t openFiles() {
    std::size_t count = 0;
    for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd")) {
        (void)entry;
        ++count;
    }
    return count;
}

TEST(StoredSettings, SurviveARestartAndKeepOneKindPerKey) {
    TestEngine engine;
    engine->settings().setString("SelectedPlayer", "Dog");
    engine->settings().setFloat("CPX", 12.5f);
    engine->settings().setFloat("CPY", -3);
    // Set and then deleted before the restart, so the check on CPY shows that a deletion lasts as
    // well as a value.
    engine->settings().deleteKey("CPY");
    engine.restart();
    auto& settings = engine->settings();
    EXPECT_EQ(settings.getString("SelectedPlayer"), "Dog");
    EXPECT_FLOAT_EQ(settings.getFloat("CPX"), 12.5f);
    EXPECT_FALSE(settings.hasKey("CPY"));
    EXPECT_EQ(settings.getString("CPX"), "") << "a float key read as a string gives the default";
    EXPECT_EQ(settings.getString("Missing"), "");
}

TEST(StoredSettings, AnUnreadableFileIsKeptAsideAndReported) {
    TestEngine engine;
    const auto file = engine.dataFolder() / "settings.json";
    // An opening brace with no JSON after it, as a file cut short would look, so parsing fails.
    engine::FileAccess::writeAllText(file, "{ half a file");
    engine.restart();
    EXPECT_FALSE(engine->settings().hasKey("anything"));
    EXPECT_TRUE(engine::FileAccess::exists(file.string() + ".bad"));
    // An ASSERT, because the next line reads the first log entry and would go out of range on an
    // empty log.
    ASSERT_EQ(engine->log().lines().size(), 1u);
    EXPECT_NE(engine->log().lines()[0].find("are unreadable"), std::string::npos);
}

TEST(FileAccess, AFailedWriteLeavesTheOldFileWhole) {
    TempFolder folder;
    const auto file = folder / "game.dat";
    engine::FileAccess::writeAllText(file, "old progress");
    // Block the temporary file's name with a folder, so the new bytes cannot be written.
    std::filesystem::create_directory(file.string() + ".tmp-" + std::to_string(::getpid()));
    // The blocking works because writeAllText names its temporary after the file, then ".tmp-",
    // then this process's id. If that scheme changes, the folder blocks nothing and this write
    // succeeds, so the name here has to change with it.
    EXPECT_THROW(engine::FileAccess::writeAllText(file, "new"), std::runtime_error);
    const auto bytes = engine::FileAccess::readAllBytes(file);
    EXPECT_EQ(std::string(bytes.begin(), bytes.end()), "old progress");
}

TEST(FileAccess, AFailedFlushClosesItsFileAndLeavesNoTemporary) {
    TempFolder folder;
    const auto file = folder / "game.dat";
    engine::FileAccess::writeAllText(file, "old progress");
    // Taken before the failures start. One descriptor leaked per failed write would raise the
    // later count by 20.
    const auto openBefore = openFiles();
    // The flag is shared by the whole program and has to be cleared before anything else writes.
    // The loop therefore uses EXPECT_THROW, which carries on after a miss, where an ASSERT would
    // return with the flag still set.
    failingFlushes = true;
    for (int i = 0; i < 20; ++i)
        EXPECT_THROW(engine::FileAccess::writeAllText(file, "new"), std::runtime_error);
    failingFlushes = false;
    EXPECT_EQ(openFiles(), openBefore) << "every failed flush closed its file";
    EXPECT_FALSE(std::filesystem::exists(file.string() + ".tmp-" + std::to_string(::getpid())));
    const auto bytes = engine::FileAccess::readAllBytes(file);
    EXPECT_EQ(std::string(bytes.begin(), bytes.end()), "old progress");
}

TEST(FileAccess, AWriteOfExactlyWhatTheFileHoldsLeavesItAloneAndAnyOtherWrites) {
    TempFolder folder;
    const auto file = folder / "game.dat";
    // With every flush failing, a write that happens shows itself by throwing.
    struct Case {
        const char* bytes;
        // True when the bytes differ from what the file holds, so the write has to reach the
        // failing flush and throw.
        bool written;
    };
    // The texts sit as close to the stored one as they can: last letter changed, one byte shorter,
    // one byte longer, and empty. Comparing lengths alone would miss the first, and comparing just
    // the new bytes' length would miss the shorter and the empty one.
    for (const Case& c : {Case{"old progress", false}, Case{"old progresS", true},
                          Case{"old progres", true}, Case{"old progress!", true}, Case{"", true}}) {
        // Flushes work at this point. The first round creates the file, and later rounds find it
        // still holding these bytes because the failed writes left it alone.
        engine::FileAccess::writeAllText(file, "old progress");
        struct stat before {};
        ASSERT_EQ(::stat(file.c_str(), &before), 0);
        failingFlushes = true;
        if (c.written)
            EXPECT_THROW(engine::FileAccess::writeAllText(file, c.bytes), std::runtime_error)
                << c.bytes;
        else
            EXPECT_NO_THROW(engine::FileAccess::writeAllText(file, c.bytes)) << c.bytes;
        failingFlushes = false;
        struct stat after {};
        ASSERT_EQ(::stat(file.c_str(), &after), 0);
        // Renaming a temporary over the file would give the path another inode, so equal numbers
        // show that it is still the same file after both a skipped and a failed write.
        EXPECT_EQ(after.st_ino, before.st_ino) << "the file itself was never replaced";
    }
}

TEST(FileAccess, TemporariesOfAnEarlierRunAreRemovedAtStart) {
    TestEngine engine;
    const auto& data = engine.dataFolder();
    // A child that ends at once and is then waited for leaves an id that no running process has,
    // which is what a crashed earlier run leaves in its file names.
    const pid_t gone = ::fork();
    // _exit skips the exit handlers and stream buffers that the child inherited from the test
    // program.
    if (gone == 0) ::_exit(0);
    ::waitpid(gone, nullptr, 0);
    const std::string dead = ".tmp-" + std::to_string(gone);
    const std::string alive = ".tmp-" + std::to_string(::getppid());  // another game still saving
    for (const std::string& name :
         {"game.dat" + dead, "settings.json" + dead, "game.dat" + alive, std::string("notes.txt")})
        engine::FileAccess::writeAllText(data / name, "x");
    std::filesystem::create_directory(data / ("folder" + dead));

    engine.restart();
    EXPECT_FALSE(std::filesystem::exists(data / ("game.dat" + dead)));
    EXPECT_FALSE(std::filesystem::exists(data / ("settings.json" + dead)));
    EXPECT_TRUE(std::filesystem::exists(data / ("game.dat" + alive)));
    EXPECT_TRUE(std::filesystem::exists(data / "notes.txt"));
    EXPECT_TRUE(std::filesystem::exists(data / ("folder" + dead))) << "only files go";
    // The two are game.dat and settings.json with the dead id. The live process's file, notes.txt
    // and the folder are not counted.
    EXPECT_TRUE(
        engine->log().contains("Removed 2 unfinished temporary file(s) that an earlier run "
                               "left in " +
                               data.path().string()));
}

/// Runs what in a child process and says whether it ended within seconds (a child that is still
/// waiting then is killed), so that a test of a hang fails instead of hanging.
template <class What>
bool endsWithin(int seconds, What what) {
    // The child works on a copy of the memory, so changes that what makes to objects are lost to
    // the parent, while its changes to files remain.
    const pid_t child = ::fork();
    if (child == 0) {
        what();
        ::_exit(0);
    }
    // Each tick is 10 ms, so 10 seconds make 1000 polls. WNOHANG lets waitpid return 0 at once
    // while the child is still running.
    for (int tick = 0; tick < seconds * 100; ++tick) {
        // This also reaps the child. The exit status is not asked for, so an end by a signal
        // counts as having ended too.
        if (::waitpid(child, nullptr, WNOHANG) == child) return true;
        ::usleep(10000);
    }
    ::kill(child, SIGKILL);
    ::waitpid(child, nullptr, 0);
    return false;
}

// Gives the message of a std::runtime_error as a value to compare. An empty result means that what
// returned normally, and exceptions of other types pass through to the caller.
std::string errorOf(const std::function<void()>& what) {
    try {
        what();
    } catch (const std::runtime_error& e) {
        return e.what();
    }
    return "";
}

TEST(FileAccess, AFifoIsRefusedForReadingAndWritingWithoutWaitingForAWriter) {
    TempFolder folder;
    const auto fifo = folder / "game.dat";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0644), 0);
    const auto read = [&] { engine::FileAccess::readAllBytes(fifo); };
    const auto write = [&] { engine::FileAccess::writeAllText(fifo, "progress"); };
    // The child shows just that both calls come back; their messages are dropped there. The ASSERT
    // then keeps the same calls below from hanging the test program.
    ASSERT_TRUE(endsWithin(10, [&] {
        errorOf(read);
        errorOf(write);
    }));
    EXPECT_EQ(errorOf(read), "cannot read " + fifo.string() + ": it is not a regular file");
    EXPECT_EQ(errorOf(write), "cannot write " + fifo.string() + ": it is not a regular file");
    struct stat status {};
    ASSERT_EQ(::stat(fifo.c_str(), &status), 0);
    EXPECT_TRUE(S_ISFIFO(status.st_mode)) << "left as it was";
    // A device that opens without waiting but never reaches an end, so a check made for blocking
    // alone would not stop this read.
    EXPECT_EQ(errorOf([] { engine::FileAccess::readAllBytes("/dev/zero"); }),
              "cannot read /dev/zero: it is not a regular file");
}

TEST(FileAccess, AFileLargerThanItsLimitIsRefusedBeforeItIsRead) {
    TempFolder folder;
    const auto sparse = folder / "game.dat";
    engine::FileAccess::writeAllText(sparse, "x");
    std::filesystem::resize_file(sparse, std::uintmax_t{2} << 30);  // 2 GiB, but no disk used
    EXPECT_EQ(errorOf([&] { engine::FileAccess::readAllBytes(sparse); }),
              "cannot read " + sparse.string() + ": it is larger than the limit of 16 MiB");
    // One byte over a limit of 1000 is refused, yet the same 1001 bytes are read under a limit of
    // 1001: the limit itself is still allowed.
    std::filesystem::resize_file(sparse, 1001);
    EXPECT_EQ(errorOf([&] { engine::FileAccess::readAllBytes(sparse, 1000); }),
              "cannot read " + sparse.string() + ": it is larger than the limit of 1000 bytes");
    EXPECT_EQ(engine::FileAccess::readAllBytes(sparse, 1001).size(), 1001u);
}

TEST(FileAccess, EveryFileSetAsideIsKeptUpToTheBound) {
    TempFolder folder;
    const auto file = folder / "game.dat";
    std::vector<std::string> kept;
    // With ten names kept, rounds 0 to 9 fill ".bad" to ".bad.9". Rounds 10 and 11 both take
    // ".bad.9" again, so it ends up holding "broken 11". The fixed indexes below depend on that
    // bound.
    for (int i = 0; i < engine::FileAccess::keptAside + 2; ++i) {
        engine::FileAccess::writeAllText(file, "broken " + std::to_string(i));
        kept.push_back(engine::FileAccess::moveAside(file).filename().string());
    }
    EXPECT_EQ(kept[0], "game.dat.bad");
    EXPECT_EQ(kept[1], "game.dat.bad.1");
    EXPECT_EQ(kept[9], "game.dat.bad.9");
    EXPECT_EQ(kept[11], "game.dat.bad.9") << "past the bound the last one is taken again";
    const auto text = [&](const std::string& name) {
        const auto bytes = engine::FileAccess::readAllBytes(folder / name);
        return std::string(bytes.begin(), bytes.end());
    };
    EXPECT_EQ(text("game.dat.bad"), "broken 0") << "the first broken file is never lost";
    EXPECT_EQ(text("game.dat.bad.8"), "broken 8");
    EXPECT_EQ(text("game.dat.bad.9"), "broken 11");
    EXPECT_FALSE(engine::FileAccess::exists(file));
}

TEST(StoredSettings, AFileMissingOneSectionKeepsTheOtherAndSaysWhatWasDropped) {
    TestEngine engine;
    const auto file = engine.dataFolder() / "settings.json";
    // Two defects in one file: "Broken" holds a number among the strings, and "floats" sits inside
    // "lost" and not at the top level, so that section counts as missing.
    const std::string text =
        R"({"strings": {"SelectedPlayer": "Dog", "Broken": 3}, "lost": {"floats": 1}})";
    engine::FileAccess::writeAllText(file, text);
    engine.restart();
    EXPECT_EQ(engine->settings().getString("SelectedPlayer"), "Dog") << "the hero choice stays";
    EXPECT_FALSE(engine->settings().hasKey("Broken"));
    EXPECT_EQ(engine->log().lines(),
              std::vector<std::string>{"Stored settings " + file.string() +
                                       ": dropped \"Broken\" (3 is no string), the \"floats\" "
                                       "section (missing); keeping the rest, the file as it was "
                                       "is kept as " +
                                       file.string() + ".bad"});
    const auto kept = engine::FileAccess::readAllBytes(file.string() + ".bad");
    EXPECT_EQ(std::string(kept.begin(), kept.end()), text) << "nothing is lost";
}

TEST(StoredSettings, AFloatBeyondAFloatsRangeIsDroppedAndTheRestKept) {
    TestEngine engine;
    const auto file = engine.dataFolder() / "settings.json";
    // 1e300 is a valid double but lies far beyond the largest float, about 3.4e38, while 3e38
    // still fits. The empty "strings" section is there so that no missing section is reported
    // beside the dropped value.
    engine::FileAccess::writeAllText(
        file, R"({"strings": {}, "floats": {"CPX": 1e300, "CPY": -2.5, "Big": 3e38}})");
    engine.restart();
    EXPECT_FALSE(engine->settings().hasKey("CPX"));
    EXPECT_FLOAT_EQ(engine->settings().getFloat("CPY"), -2.5f);
    EXPECT_FLOAT_EQ(engine->settings().getFloat("Big"), 3e38f);
    ASSERT_EQ(engine->log().lines().size(), 1u);
    EXPECT_NE(engine->log().lines()[0].find("dropped \"CPX\" (1e+300 is no finite float)"),
              std::string::npos)
        << engine->log().lines()[0];
}

TEST(StoredSettings, AFifoInPlaceOfTheFileIsSetAsideWithoutWaiting) {
    TestEngine engine;
    const auto file = engine.dataFolder() / "settings.json";
    ASSERT_EQ(::mkfifo(file.c_str(), 0644), 0);
    // The child restarts its own copy of the engine, but the data folder is shared, so the FIFO it
    // sets aside has moved for the parent as well.
    ASSERT_TRUE(endsWithin(10, [&] { engine.restart(); }));
    ASSERT_TRUE(std::filesystem::is_fifo(file.string() + ".bad")) << "set aside by that start";
    // A second FIFO for a restart in this process, whose log can be read. The name ".bad" is taken
    // by now, so this one goes to ".bad.1".
    ASSERT_EQ(::mkfifo(file.c_str(), 0644), 0);
    engine.restart();
    EXPECT_NE(engine->log().lines().at(0).find("it is not a regular file"), std::string::npos);
    EXPECT_TRUE(std::filesystem::is_fifo(file.string() + ".bad.1"));
    engine->settings().setString("SelectedPlayer", "Cat");
    EXPECT_TRUE(engine::FileAccess::exists(file)) << "a new file in its place";
}

/// A stand-in URL handler on the PATH that waits until the test lets it go, then writes the
/// address it was given.
class SlowUrlHandler {
  public:
    // PATH has to be set, since a std::string cannot be built from the null pointer that getenv
    // gives otherwise. The folder goes in front of the old PATH, so this xdg-open is found before
    // an installed one.
    SlowUrlHandler() : oldPath_(std::getenv("PATH")) {
        std::ofstream script(folder_ / "xdg-open");
        // The script looks for the file "go" up to 500 times, 0.01 s apart, so it ends by itself
        // after some five seconds even when the test never lets it go.
        script << "#!/bin/sh\n"
               << "for i in $(seq 1 500); do [ -e '" << (folder_ / "go").string()
               << "' ] && break; sleep 0.01; done\n"
               << "echo \"$1\" > '" << (folder_ / "opened").string() << "'\n";
        // Closing writes out the buffered text before anything can run the script.
        script.close();
        std::filesystem::permissions(folder_ / "xdg-open", std::filesystem::perms::owner_all);
        ::setenv("PATH", (folder_.path().string() + ":" + oldPath_).c_str(), 1);
    }
    // Runs before the members are destroyed, so PATH stops naming the folder before the folder
    // itself goes.
    ~SlowUrlHandler() { ::setenv("PATH", oldPath_.c_str(), 1); }
    void letGo() const { std::ofstream(folder_ / "go") << "go"; }
    bool opened() const { return std::filesystem::exists(folder_ / "opened"); }
    // Empty until the script has written its line. The shell creates the file before echo fills
    // it, so opened() can be true a moment earlier; wait on the address when its text matters.
    std::string address() const {
        std::ifstream in(folder_ / "opened");
        std::string line;
        std::getline(in, line);
        return line;
    }

  private:
    TempFolder folder_;
    std::string oldPath_;
};

TEST(Application, OpensALinkWithoutWaitingForTheHandlerToEnd) {
    // Built before the engine, so PATH already leads to the script when the link is opened, and
    // restored after the engine is gone.
    const SlowUrlHandler handler;
    TestEngine engine;
    // The space and the semicolon are in the link because a shell would split the address at them.
    EXPECT_TRUE(engine->application().openURL("https://example.org/a b;c"));
    EXPECT_FALSE(handler.opened()) << "the call came back while the handler still runs";
    handler.letGo();
    for (int tick = 0; tick < 500 && handler.address().empty(); ++tick) ::usleep(10000);
    EXPECT_EQ(handler.address(), "https://example.org/a b;c") << "one argument, no shell";
}

class Tweens : public ::testing::Test {
  protected:
    Tweens() : engine(registerRecorder) {
        engine.load({{"objects", {{{"name", "Panel"}, {"position", {0, 600, 0}}}}}});
        panel = engine->find("Panel");
    }
    TestEngine engine;
    // A plain pointer to an object that the engine holds; it must not be used after destroy.
    engine::GameObject* panel;
};

TEST_F(Tweens, MoveWithEaseOutAndLandExactlyOnTheTarget) {
    engine->tweens().moveTo(*panel, {0, 0, 0}, 0.7f);
    engine.frames(35, 0.01f);  // half the time: ease-out has covered three quarters
    // After 0.35 s of 0.7 s, a quadratic ease-out has covered 1 - 0.5 * 0.5 = 0.75 of the 600
    // units, which leaves 150.
    EXPECT_NEAR(panel->transform().position().y, 150, 1e-3);
    // Brings the total to 75 frames, or 0.75 s, past the end of the tween. The exact comparison
    // below therefore also rules out an overshoot.
    engine.frames(40, 0.01f);
    EXPECT_EQ(panel->transform().position(), (engine::Vec3{0, 0, 0}));
    EXPECT_FALSE(engine->tweens().isTweening(*panel));
}

TEST_F(Tweens, StopWithGameTimeAndGiveWayToANewTweenOfTheSameTarget) {
    engine->tweens().moveTo(*panel, {0, 0, 0}, 0.7f);
    engine->time().timeScale = 0;
    engine.frames(100);
    EXPECT_EQ(panel->transform().position().y, 600);
    engine->time().timeScale = 1;
    // Ten frames carry the panel part of the way, so the tween back starts while the first is
    // still running.
    engine.frames(10, 0.01f);
    engine->tweens().moveTo(*panel, {0, 600, 0}, 0.7f);  // the slide back replaces the slide in
    // 0.8 s outlasts both tweens. Had the first one survived, it would have gone on pulling the
    // panel towards 0.
    engine.frames(80, 0.01f);
    EXPECT_EQ(panel->transform().position().y, 600);
}

TEST_F(Tweens, EndUntouchedWhenTheirObjectIsRemoved) {
    engine->tweens().moveTo(*panel, {0, 0, 0}, 0.7f);
    engine->destroy(*panel);
    engine.frames(10);  // the sanitizer build catches any touch of the freed object
    EXPECT_EQ(engine->find("Panel"), nullptr);
}

}  // namespace
