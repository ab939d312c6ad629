/*
 * Exercises stored settings, file writes and tweens, the first two against real files on disk. The
 * restart tests put state into the data folder, call restart() and read the outcome through the
 * new engine, so settings and log have to be fetched again afterwards. The write tests steer a
 * replacement fsync through one global flag, which has to be clear again before a write that
 * should succeed. The tween tests share a fixture with a single panel and advance it by frames of
 * known length.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <filesystem>

#include "engine/Recorder.h"
#include "platform/core/FileAccess.h"
#include "support/TestEngine.h"

using nlohmann::json;

/// While set, every fsync of the test program fails as a full or broken disk makes it fail.
std::atomic<bool> failingFlushes{false};

// Taking the C library's name makes flushes of the linked file code land here. The normal path
// goes through the raw system call, because calling fsync by name would enter this function again
// without end.
extern "C" int fsync(int fd) {
    if (failingFlushes) {
        // Returning -1 only says that the flush failed; callers learn the reason from errno, so it
        // is set first.
        errno = EIO;
        return -1;
    }
    return static_cast<int>(::syscall(SYS_fsync, fd));
}

namespace {

// Counts the entries of /proc/self/fd, which lists the open descriptors of this process. The
// descriptor the iterator itself holds is counted in each call too, so only the comparison of two
// results means anything.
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
    // The key is deleted after it was set, so the restart also shows that a deletion is stored and
    // the old value does not come back.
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
    // This is cut-off JSON, put in place while the first engine still runs; the engine made by
    // restart() is the one that has to cope with it.
    engine::FileAccess::writeAllText(file, "{ half a file");
    engine.restart();
    EXPECT_FALSE(engine->settings().hasKey("anything"));
    EXPECT_TRUE(engine::FileAccess::exists(file.string() + ".bad"));
    // The count is fatal because the next line indexes the first entry. A single line also means
    // that nothing else was logged at the start.
    ASSERT_EQ(engine->log().lines().size(), 1u);
    EXPECT_NE(engine->log().lines()[0].find("are unreadable"), std::string::npos);
}

// New bytes go to a neighbour of the target named after it and the process id, such as
// game.dat.tmp-4321 in process 4321, so a failure there has not touched the target yet.
TEST(FileAccess, AFailedWriteLeavesTheOldFileWhole) {
    TempFolder folder;
    const auto file = folder / "game.dat";
    engine::FileAccess::writeAllText(file, "old progress");
    // Block the temporary file's name with a folder, so the new bytes cannot be written.
    std::filesystem::create_directory(file.string() + ".tmp-" + std::to_string(::getpid()));
    EXPECT_THROW(engine::FileAccess::writeAllText(file, "new"), std::runtime_error);
    const auto bytes = engine::FileAccess::readAllBytes(file);
    EXPECT_EQ(std::string(bytes.begin(), bytes.end()), "old progress");
}

TEST(FileAccess, AFailedFlushClosesItsFileAndLeavesNoTemporary) {
    TempFolder folder;
    const auto file = folder / "game.dat";
    engine::FileAccess::writeAllText(file, "old progress");
    // Counted after a write that succeeded and before the failing ones. Twenty failures that each
    // kept one descriptor would raise the later count by 20.
    const auto openBefore = openFiles();
    failingFlushes = true;
    for (int i = 0; i < 20; ++i)
        EXPECT_THROW(engine::FileAccess::writeAllText(file, "new"), std::runtime_error);
    // The checks inside the loop are non-fatal, so this line is reached even when one fails. A
    // flag left set would make the writes of later tests fail.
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
        // True when the bytes differ from the stored ones, so that a write is attempted and runs
        // into the failing flush.
        bool written;
    };
    // The stored text has 12 bytes. The cases are the same text, the same length with another last
    // letter, 11 bytes, 13 bytes and none, so comparing only lengths or only a common beginning
    // would get at least one of them wrong.
    for (const Case& c : {Case{"old progress", false}, Case{"old progresS", true},
                          Case{"old progres", true}, Case{"old progress!", true}, Case{"", true}}) {
        engine::FileAccess::writeAllText(file, "old progress");
        struct stat before {};
        ASSERT_EQ(::stat(file.c_str(), &before), 0);
        // Both fatal stat checks stand outside the stretch in which the flag is set, since a fatal
        // failure leaves the test at once and would skip the reset.
        failingFlushes = true;
        if (c.written)
            EXPECT_THROW(engine::FileAccess::writeAllText(file, c.bytes), std::runtime_error)
                << c.bytes;
        else
            EXPECT_NO_THROW(engine::FileAccess::writeAllText(file, c.bytes)) << c.bytes;
        failingFlushes = false;
        struct stat after {};
        ASSERT_EQ(::stat(file.c_str(), &after), 0);
        // Renaming a temporary over the target would put another inode behind the same path, so an
        // equal number shows that neither the skipped nor the failed write swapped the file.
        EXPECT_EQ(after.st_ino, before.st_ino) << "the file itself was never replaced";
    }
}

TEST(FileAccess, TemporariesOfAnEarlierRunAreRemovedAtStart) {
    TestEngine engine;
    const auto& data = engine.dataFolder();
    // A child that ends at once supplies a process id that was real but no longer runs. Without
    // the wait it would stay a zombie, whose id still counts as existing.
    const pid_t gone = ::fork();
    // _exit ends the child without running exit handlers or flushing buffers copied from the test
    // program, which would otherwise happen twice.
    if (gone == 0) ::_exit(0);
    ::waitpid(gone, nullptr, 0);
    const std::string dead = ".tmp-" + std::to_string(gone);
    // The parent of the test program supplies the id of another process that is running.
    const std::string alive = ".tmp-" + std::to_string(::getppid());  // another game still saving
    for (const std::string& name :
         {"game.dat" + dead, "settings.json" + dead, "game.dat" + alive, std::string("notes.txt")})
        engine::FileAccess::writeAllText(data / name, "x");
    // The folder carries the dead id as well, so its name alone would qualify it for removal.
    std::filesystem::create_directory(data / ("folder" + dead));

    engine.restart();
    EXPECT_FALSE(std::filesystem::exists(data / ("game.dat" + dead)));
    EXPECT_FALSE(std::filesystem::exists(data / ("settings.json" + dead)));
    EXPECT_TRUE(std::filesystem::exists(data / ("game.dat" + alive)));
    EXPECT_TRUE(std::filesystem::exists(data / "notes.txt"));
    EXPECT_TRUE(std::filesystem::exists(data / ("folder" + dead))) << "only files go";
    // The two are game.dat and settings.json with the dead id; the folder is not counted.
    EXPECT_TRUE(
        engine->log().contains("Removed 2 unfinished temporary file(s) that an earlier run "
                               "left in " +
                               data.path().string()));
}

// Holds one panel at (0, 600, 0). The engine owns the object, so the pointer must not be used
// after the panel is destroyed.
class Tweens : public ::testing::Test {
  protected:
    Tweens() : engine(registerRecorder) {
        engine.load({{"objects", {{{"name", "Panel"}, {"position", {0, 600, 0}}}}}});
        panel = engine->find("Panel");
    }
    TestEngine engine;
    engine::GameObject* panel;
};

TEST_F(Tweens, MoveWithEaseOutAndLandExactlyOnTheTarget) {
    engine->tweens().moveTo(*panel, {0, 0, 0}, 0.7f);
    engine.frames(35, 0.01f);  // half the time: ease-out has covered three quarters
    // After 0.35 s of 0.7 s the progress is 0.5, eased to 1 - 0.5 * 0.5 = 0.75, which leaves 600 *
    // 0.25 = 150.
    EXPECT_NEAR(panel->transform().position().y, 150, 1e-3);
    // Brings the total to 0.75 s, past the end of the tween. The comparison that follows is exact,
    // so the surplus 0.05 s may not carry the panel beyond its target.
    engine.frames(40, 0.01f);
    EXPECT_EQ(panel->transform().position(), (engine::Vec3{0, 0, 0}));
    EXPECT_FALSE(engine->tweens().isTweening(*panel));
}

TEST_F(Tweens, StopWithGameTimeAndGiveWayToANewTweenOfTheSameTarget) {
    engine->tweens().moveTo(*panel, {0, 0, 0}, 0.7f);
    // With a time scale of 0 the hundred frames add no tween time, so the panel has not moved at
    // all.
    engine->time().timeScale = 0;
    engine.frames(100);
    EXPECT_EQ(panel->transform().position().y, 600);
    engine->time().timeScale = 1;
    engine.frames(10, 0.01f);
    engine->tweens().moveTo(*panel, {0, 600, 0}, 0.7f);  // the slide back replaces the slide in
    // These 0.8 s outlast the second tween and what was left of the first, so a surviving first
    // tween would also have had time to pull the panel towards 0.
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
