#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "replays/RunArchive.h"
#include "support/TempFolder.h"

namespace {

KeptRun runOf(int score, double seconds) {
    KeptRun run;
    run.level = "3";
    run.hero = "Dog";
    run.seed = 7;
    run.version = RunArchive::gameVersion();
    run.mapHash = "00ff";
    run.score = score;
    run.frames = static_cast<long>(seconds * 60);
    run.seconds = seconds;
    run.track = "1 step 0.0166666675\n10 axis Horizontal 1\n";
    return run;
}

/// What the archive held before a new run came, and the new run.
struct Keeping {
    const char* what;
    std::optional<KeptRun> before;
    /// Text written over the kept file (a broken run) before the new run comes.
    const char* brokenFile;
    /// A temporary file a game killed while writing left beside the kept run.
    bool killedWriteLeft;
    KeptRun offered;
    bool kept;
};

}  // namespace

// The best run stays: by score, then by time; a broken file gives way; and a write cut short by
// a kill leaves the run kept before it whole (and is swept away by the next write).
TEST(RunArchive, KeepsTheBestRunOfALevel) {
    const std::vector<Keeping> cases{
        {"the first run", std::nullopt, nullptr, false, runOf(100, 60), true},
        {"a higher score", runOf(100, 60), nullptr, false, runOf(150, 90), true},
        {"a lower score", runOf(100, 60), nullptr, false, runOf(90, 30), false},
        {"the same score, faster", runOf(100, 60), nullptr, false, runOf(100, 59.5), true},
        {"the same score, slower", runOf(100, 60), nullptr, false, runOf(100, 61), false},
        {"over a broken file", std::nullopt, "# not a run\n", false, runOf(10, 60), true},
        {"after a killed write, a worse run", runOf(100, 60), nullptr, true, runOf(50, 60), false},
    };
    for (const Keeping& c : cases) {
        SCOPED_TRACE(c.what);
        TempFolder folder;
        const RunArchive archive(folder.path());
        if (c.before) {
            ASSERT_TRUE(archive.keep(*c.before));
        }
        if (c.brokenFile) {
            std::filesystem::create_directories(folder.path());
            std::ofstream(archive.fileOf("3")) << c.brokenFile;
        }
        // A write that died half-way: its temporary, of a process that no longer runs.
        const std::filesystem::path stray = archive.fileOf("3").string() + ".tmp-999999999";
        if (c.killedWriteLeft) std::ofstream(stray) << runOf(999, 1).text().substr(0, 40);

        EXPECT_EQ(archive.keep(c.offered), c.kept);
        const std::optional<KeptRun> best = archive.best("3");
        ASSERT_TRUE(best);
        const KeptRun& expected = c.kept ? c.offered : *c.before;
        EXPECT_EQ(best->score, expected.score);
        EXPECT_EQ(best->seconds, expected.seconds);
        EXPECT_EQ(best->track, expected.track);
        if (c.killedWriteLeft) {
            EXPECT_EQ(archive.all().size(), 1u) << "the stray is no run";
        }
    }
}

// A challenge's run is kept by the challenge's own order: a timed one keeps the lower time.
TEST(RunArchive, KeepsAChallengesBestByItsOwnOrder) {
    TempFolder folder;
    const RunArchive archive(folder.path());
    constexpr auto lower = engine::ScoreOrder::LowerIsBetter;
    ASSERT_TRUE(archive.keep(runOf(20317, 20), lower));
    EXPECT_FALSE(archive.keep(runOf(21317, 21), lower)) << "slower";
    EXPECT_TRUE(archive.keep(runOf(19000, 19), lower)) << "faster";
    EXPECT_FALSE(archive.keep(runOf(18000, 18))) << "a level's order: a lower score is worse";
    EXPECT_EQ(archive.best("3")->score, 19000);
}

// The file reads back as it was written, and a file that leaves out a fact is refused, naming it.
TEST(KeptRun, ReadsBackAndNamesAMissingFact) {
    const KeptRun run = runOf(1234, 77.25);
    const KeptRun back = KeptRun::parse(run.text(), "3.track");
    EXPECT_EQ(back.text(), run.text());
    EXPECT_EQ(back.hero, "Dog");
    EXPECT_EQ(back.seed, 7u);

    std::string noSeed = run.text();
    noSeed.erase(noSeed.find(" seed=7"), 7);
    try {
        KeptRun::parse(noSeed, "3.track");
        FAIL() << "a run without its seed was read";
    } catch (const KeptRunError& e) {
        EXPECT_STREQ(e.what(), "3.track: the run does not say its seed");
    }
    EXPECT_THROW(KeptRun::parse("10 tap Jump\n", "x.track"), KeptRunError);
}

// What a run began with reads back exactly (a checkpoint's floats to the bit); a run kept
// before starts were noted still reads, with none; a broken start is named.
TEST(KeptRun, ReadsWhatTheRunBeganWith) {
    KeptRun run = runOf(900, 60);
    const KeptRun old = KeptRun::parse(run.text(), "3.track");
    EXPECT_FALSE(old.start) << "an old header has no start";
    run.start = KeptRun::Start{"110", 2, 700, 14, KeptRun::Start::Point{197.7523193f, -2.435f}};
    const KeptRun back = KeptRun::parse(run.text(), "3.track");
    EXPECT_EQ(back.start, run.start);
    EXPECT_NE(run.text().find(" keys=110 lives=2 carriedScore=700 carriedCoins=14 checkpoint="),
              std::string::npos);
    struct Broken {
        const char* from;
        const char* to;
        const char* why;
    };
    for (const Broken& edit :
         {Broken{"keys=110", "keys=1x0", "3.track: the run's keys '1x0' are not 0s and 1s"},
          Broken{"lives=2", "lives=", "3.track: the run does not say its lives"},
          Broken{"checkpoint=", "checkpoint=x",
                 "3.track: the run's checkpoint 'x197.752319' is "
                 "not a number"}}) {
        std::string broken = run.text();
        broken.replace(broken.find(edit.from), std::string(edit.from).size(), edit.to);
        try {
            KeptRun::parse(broken, "3.track");
            ADD_FAILURE() << "a broken start was read: " << edit.to;
        } catch (const KeptRunError& e) {
            EXPECT_STREQ(e.what(), edit.why);
        }
    }
}
