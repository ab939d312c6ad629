#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "support/FileText.h"
#include "support/ScriptedRun.h"

namespace {

/// A log without the lines that name the run's own folder.
std::vector<std::string> besides(std::vector<std::string> lines, const std::string& folder) {
    std::erase_if(lines,
                  [&](const std::string& line) { return line.find(folder) != std::string::npos; });
    return lines;
}

std::string replace(std::string text, const std::string& from, const std::string& to) {
    return text.replace(text.find(from), from.size(), to);
}

/// A level played on its track to the results panel, and how far its run goes.
struct KeptLevel {
    const char* level;
    int frames;
};

}  // namespace

// A level finished on its track keeps its run beside the save; `--replay` plays that run from
// the level's start to the same log, the same save and the very same kept run; a run from
// another version of the game or of the level refuses to play and says why.
TEST(KeptRunPlay, AKeptRunReplaysTheLevelItsPlayerFinished) {
    for (const KeptLevel& level : {KeptLevel{"1", 4700}, KeptLevel{"6", 5500}}) {
        SCOPED_TRACE(std::string("level ") + level.level);
        const std::string name = std::string(level.level) + ".track";
        const std::string track = fixtureTrack("level-" + name);
        ASSERT_FALSE(track.empty());
        const ScriptedRun played(level.level, level.frames, track, {});
        ASSERT_EQ(played.result().exitCode, 0) << played.result().output;
        const std::filesystem::path file = played.dataFolder() / "runs" / name;
        const std::string kept = fileText(file);
        ASSERT_THAT(kept, testing::StartsWith(std::string("# Paw Trials run: level=") +
                                              level.level + " hero="));
        EXPECT_THAT(kept, testing::HasSubstr(" seed=1 "));

        const TempFolder watch;
        const GameRun replayed = runGame(
            "--headless --replay " + file.string() + " --frames " + std::to_string(level.frames) +
            " --data-dir " + (watch / "data").string() + " --log " + (watch / "log.txt").string());
        ASSERT_EQ(replayed.exitCode, 0) << replayed.output;
        const std::vector<std::string> log =
            besides(played.logLines(), played.dataFolder().parent_path().string());
        ASSERT_THAT(log, testing::Contains(testing::StartsWith("Number of Stars Awarded")));
        EXPECT_EQ(besides(fileLines(watch / "log.txt"), watch.path().string()), log);
        const GameRun save =
            runProgram("pawtrials-save", "dump " + (watch / "data" / "game.dat").string());
        EXPECT_EQ(nlohmann::json::parse(save.output), played.savedGame());
        EXPECT_EQ(fileText(watch / "data" / "runs" / name), kept) << "the same run, kept again";

        const std::string hash = kept.substr(kept.find(" map=") + 5, 16);
        for (const auto& [edited, why] :
             {std::pair{replace(kept, " map=" + hash, " map=0123456789abcdef"),
                        std::string("level ") + level.level +
                            " has changed since the run "
                            "was played (its data differs)"},
              std::pair{replace(kept, " version=", " version=0.0.1-"),
                        std::string("the run was played in version 0.0.1-")}}) {
            std::ofstream(watch / "older.track") << edited;
            const GameRun refused =
                runGame("--headless --replay " + (watch / "older.track").string() + " --frames 10");
            EXPECT_EQ(refused.exitCode, 2);
            EXPECT_THAT(refused.output, testing::HasSubstr("older.track cannot be played: " + why));
        }
    }
}

// A level finished after a life lost and a start again at its checkpoint keeps the whole attempt:
// its run goes on across the load the death made (a part `scene 1`), so `--replay` plays the
// fall, the checkpoint and the rest to the same results, and the board verifies its entry.
TEST(KeptRunPlay, ARunWithADeathIsKeptWholeAndItsBoardEntryVerified) {
    const ScriptedRun played("1", 5200, fixtureTrack("level-1-death.track"), {});
    ASSERT_EQ(played.result().exitCode, 0) << played.result().output;
    EXPECT_EQ(played.savedGame()["lives"], 2) << "a life was lost on the way";
    const std::filesystem::path file = played.dataFolder() / "runs" / "1.track";
    EXPECT_THAT(fileLines(file), testing::Contains("scene 1")) << "the run goes on after the death";
    const nlohmann::json boards =
        nlohmann::json::parse(fileText(played.dataFolder() / "leaderboard.json"));
    ASSERT_EQ(boards["boards"]["Level 1"].size(), 1u) << "taken once its replay verified it";
    EXPECT_TRUE(boards["boards"]["Level 1"][0].contains("run"));

    const TempFolder watch;
    const GameRun replayed =
        runGame("--headless --replay " + file.string() + " --frames 5200 --data-dir " +
                (watch / "data").string() + " --log " + (watch / "log.txt").string());
    ASSERT_EQ(replayed.exitCode, 0) << replayed.output;
    const auto stars = [](const std::vector<std::string>& log) {
        return *std::find_if(log.begin(), log.end(), [](const std::string& line) {
            return line.starts_with("Number of Stars Awarded");
        });
    };
    EXPECT_EQ(stars(fileLines(watch / "log.txt")), stars(played.logLines()));
    EXPECT_EQ(fileText(watch / "data" / "runs" / "1.track"), fileText(file))
        << "the same run again";
    const GameRun verified = runProgram(
        "pawtrials-board", "verify " + (played.dataFolder() / "leaderboard.json").string());
    EXPECT_EQ(verified.exitCode, 0) << verified.output;
}

namespace {

/// A level played from a state a fresh game does not have: a save carried in from earlier
/// levels, or a checkpoint stored in the settings.
struct CarriedIn {
    const char* what;
    const char* level;
    int frames;
    std::string track;
    /// Changes made to the save a fresh game writes (none: no save placed).
    nlohmann::json save;
    /// The stored settings the game starts with ("": none).
    std::string settings;
    /// The words the kept run's header must carry.
    const char* start;
};

/// The lines of a log that a run's course decides: a replay reads no save of the player's, so
/// the lines of reading one are left out, and so are those naming the run's own folder.
std::vector<std::string> courseOf(const std::filesystem::path& log, const std::string& folder) {
    std::vector<std::string> lines = besides(fileLines(log), folder);
    std::erase(lines, "Data Refreshed");
    return lines;
}

/// The level-1 track after its death, counted from the load at the checkpoint.
std::string afterTheDeath() {
    const std::string track = fixtureTrack("level-1-death.track");
    return track.substr(track.rfind("scene 1\n") + 8);
}

}  // namespace

// A run of a level begun with keys carried over (the sign platform rises at the first key),
// with fewer lives and a score carried in, or from a checkpoint stored in the settings, keeps
// what it began with in its header; `--replay` sets it up again and reaches the same course,
// results and save; the same run without those facts plays differently.
TEST(KeptRunPlay, ARunReplaysFromWhatItsLevelBeganWith) {
    const std::string checkpoint =
        R"({"floats": {"CPX": 197.7523193359375, "CPY": -2.435000419616699},)"
        R"( "strings": {"CPScene": "1"}})";
    for (const CarriedIn& in :
         {CarriedIn{"keys carried over",
                    "2",
                    5000,
                    fixtureTrack("level-2.track"),
                    {{"keyFound", {true, true, false}}, {"lives", 2}, {"score", 700}},
                    "",
                    " keys=110 lives=2 carriedScore=700 carriedCoins=0\n"},
          CarriedIn{"a stored checkpoint", "1", 3000, afterTheDeath(), nullptr, checkpoint,
                    " keys=000 lives=3 carriedScore=0 carriedCoins=0 checkpoint=197.752319,"
                    "-2.43500042\n"}}) {
        SCOPED_TRACE(in.what);
        const TempFolder played;
        const std::filesystem::path data = played / "data";
        std::filesystem::create_directories(data);
        if (!in.save.is_null()) {
            ASSERT_EQ(
                runGame("--headless --scene 2 --frames 2 --data-dir " + data.string()).exitCode, 0);
            nlohmann::json save = nlohmann::json::parse(
                runProgram("pawtrials-save", "dump " + (data / "game.dat").string()).output);
            save.update(in.save);
            std::ofstream(played / "save.json") << save.dump();
            ASSERT_EQ(runProgram("pawtrials-save", "make " + (played / "save.json").string() + " " +
                                                       (data / "game.dat").string())
                          .exitCode,
                      0);
        }
        if (!in.settings.empty()) std::ofstream(data / "settings.json") << in.settings;
        std::ofstream(played / "track.txt") << in.track;
        const std::string frames = " --frames " + std::to_string(in.frames);
        ASSERT_EQ(runGame("--headless --scene " + std::string(in.level) + frames + " --data-dir " +
                          data.string() + " --input " + (played / "track.txt").string() +
                          " --log " + (played / "log.txt").string())
                      .exitCode,
                  0);
        const std::filesystem::path file = data / "runs" / (std::string(in.level) + ".track");
        const std::string kept = fileText(file);
        ASSERT_THAT(kept.substr(0, kept.find('\n') + 1), testing::EndsWith(in.start));
        const std::vector<std::string> course =
            courseOf(played / "log.txt", played.path().string());
        ASSERT_THAT(course, testing::Contains(testing::StartsWith("Number of Stars Awarded")));

        const std::string forgotten =
            kept.substr(0, kept.find(" keys=")) + kept.substr(kept.find('\n'));
        std::ofstream(played / "forgotten.track") << forgotten;
        for (const auto& [run, same] :
             {std::pair{file, true}, std::pair{played / "forgotten.track", false}}) {
            SCOPED_TRACE(run.filename().string());
            const TempFolder watch;
            const GameRun replayed =
                runGame("--headless --replay " + run.string() + frames + " --data-dir " +
                        (watch / "data").string() + " --log " + (watch / "log.txt").string());
            ASSERT_EQ(replayed.exitCode, 0) << replayed.output;
            EXPECT_EQ(courseOf(watch / "log.txt", watch.path().string()) == course, same);
            if (!same) continue;
            EXPECT_EQ(
                nlohmann::json::parse(
                    runProgram("pawtrials-save", "dump " + (watch / "data" / "game.dat").string())
                        .output),
                nlohmann::json::parse(
                    runProgram("pawtrials-save", "dump " + (data / "game.dat").string()).output));
            EXPECT_EQ(fileText(watch / "data" / "runs" / file.filename()), kept) << "kept again";
        }
    }
}
