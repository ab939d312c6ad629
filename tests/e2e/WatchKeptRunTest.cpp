#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "support/FileText.h"
#include "support/KeptLevelOne.h"
#include "support/ScriptedRun.h"

namespace {

constexpr int panelFrame = KeptLevelOne::panelFrame;

/// What of the player's a replay must leave as it was: the save, the settings, the kept runs.
std::map<std::string, std::string> playersFiles(const std::filesystem::path& data) {
    std::map<std::string, std::string> files;
    for (const char* name : {"game.dat", "settings.json", "runs/1.track"})
        files[name] = fileText(data / name);
    return files;
}

void copyFolder(const std::filesystem::path& from, const std::filesystem::path& to) {
    std::filesystem::copy(from, to, std::filesystem::copy_options::recursive);
    std::filesystem::remove(to / ".lock");
}

std::string replace(std::string text, const std::string& from, const std::string& to) {
    return text.replace(text.find(from), from.size(), to);
}

/// A way into a kept run, with the track that takes it there.
struct WayIn {
    const char* what;
    const char* scene;
    std::string track;
    int frames;
    /// The kept run is edited first to come from another version of the level.
    bool levelChanged;
    std::vector<std::string> stages;
    /// The kept run is replaced first by this one (none: the level's own).
    std::string keptInstead = "";
};

/// A run of level 1 begun at its second checkpoint, stored before the level loaded: the
/// level-1 track after its death, to the results panel with 505 points.
std::string runFromTheCheckpoint(const std::string& kept) {
    const std::string track = fixtureTrack("level-1-death.track");
    std::string header = kept.substr(0, kept.find('\n'));
    header = replace(header, " score=" + keptRunFact(kept, "score"), " score=505");
    return header +
           " keys=000 lives=3 carriedScore=0 carriedCoins=0 checkpoint=197.752319,-2.43500042\n" +
           track.substr(track.rfind("scene 1\n") + 8);
}

}  // namespace

// The kept run of level 1 is watched from the results panel and from the level selection: it
// plays in its level to the same results, and the player comes back (to the card of the run's
// next steps, or to the level selection) with the save, settings and kept run byte for byte as
// they were. A run begun at a checkpoint stored for its level plays from that checkpoint to its
// own results. A run of a level that has changed since says why and plays nothing.
TEST(WatchKeptRun, AKeptRunIsWatchedInTheGameAndLeavesThePlayersFilesAlone) {
    const KeptLevelOne level;
    ASSERT_EQ(level.played.result().exitCode, 0) << level.played.result().output;
    const std::string& levelTrack = level.track;
    const ScriptedRun& played = level.played;
    const std::string& kept = level.kept;
    const std::string& keptScore = level.score;
    const std::string reached =
        "Replay reached its results: score " + keptScore + " (the run kept " + keptScore + ")";
    const std::string started = "Replay of level 1: score " + keptScore + ", Cat";

    // The results panel's "Watch best run" (its middle, at the panel's foot) and the level
    // selection's ▶ on level 1's button (the menu's Play button opens the selection).
    const std::vector<WayIn> ways{
        {"from the results panel",
         "1",
         levelTrack + std::to_string(panelFrame) + " click 640 616\n",
         10200,
         false,
         {started, reached, "Replay ended: back to RunWatched"}},
        {"from the level selection",
         "Menu",
         "20 click 640 300\n60 click 329 108\n",
         5000,
         false,
         {started, reached, "Replay ended: back to Menu"}},
        {"a run of a changed level",
         "Menu",
         "20 click 640 300\n60 click 329 108\n",
         200,
         true,
         {"Notice: This run cannot be played: level 1 has changed since the run was played (its "
          "data differs)"}},
        {"a run begun at a stored checkpoint",
         "Menu",
         "20 click 640 300\n60 click 329 108\n",
         3000,
         false,
         {"Replay of level 1: score 505, Cat",
          "Replay reached its results: score 505 (the run kept 505)", "Replay ended: back to Menu"},
         runFromTheCheckpoint(kept)},
    };
    for (const WayIn& way : ways) {
        SCOPED_TRACE(way.what);
        const TempFolder run;
        // The panel's way plays the level itself; the menu's starts from the played level's files.
        if (std::string(way.scene) == "Menu") copyFolder(played.dataFolder(), run / "data");
        if (way.levelChanged) {
            const std::string hash = keptRunFact(kept, "map");
            std::ofstream(run / "data" / "runs" / "1.track")
                << replace(kept, " map=" + hash, " map=0123456789abcdef");
        }
        if (!way.keptInstead.empty())
            std::ofstream(run / "data" / "runs" / "1.track") << way.keptInstead;
        const auto before = std::string(way.scene) == "Menu" ? playersFiles(run / "data")
                                                             : playersFiles(played.dataFolder());
        std::ofstream(run / "track.txt") << way.track;
        const GameRun result = runGame(
            "--headless --scene " + std::string(way.scene) + " --frames " +
            std::to_string(way.frames) + " --data-dir " + (run / "data").string() + " --input " +
            (run / "track.txt").string() + " --log " + (run / "log.txt").string());
        ASSERT_EQ(result.exitCode, 0) << result.output;
        const std::vector<std::string> log = fileLines(run / "log.txt");
        EXPECT_TRUE(passesThrough(log, way.stages));
        if (way.levelChanged) {
            EXPECT_THAT(log, testing::Not(testing::Contains(testing::StartsWith("Replay of"))));
        }
        for (const auto& [name, after] : playersFiles(run / "data"))
            EXPECT_TRUE(after == before.at(name)) << name << " changed";
    }
}
