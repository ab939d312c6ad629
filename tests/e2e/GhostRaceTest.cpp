#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cctype>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "support/FileText.h"
#include "support/KeptLevelOne.h"
#include "support/ScriptedRun.h"

namespace {

constexpr int panelFrame = KeptLevelOne::panelFrame;
/// The race is played this many frames behind the kept run, so that the ghost runs ahead.
constexpr int behind = 30;
/// A frame of the race with the ghost in the picture, ahead of the hero.
constexpr int ghostInSight = 150;

/// The track with every line `frames` later.
std::string later(const std::string& track, int frames) {
    std::istringstream lines(track);
    std::ostringstream out;
    for (std::string line; std::getline(lines, line);) {
        if (line.empty() || !std::isdigit(static_cast<unsigned char>(line[0]))) {
            out << line << '\n';
            continue;
        }
        const size_t space = line.find(' ');
        out << std::stol(line.substr(0, space)) + frames << line.substr(space) << '\n';
    }
    return out.str();
}

/// A log without its ghost's own line and without the lines that name the run's own folder.
std::vector<std::string> besidesTheGhost(std::vector<std::string> lines,
                                         const std::filesystem::path& folder) {
    std::erase_if(lines, [&](const std::string& line) {
        return line.starts_with("Ghost: ") || line.find(folder.string()) != std::string::npos;
    });
    return lines;
}

/// The kept run the race starts with, and whether the ghost setting is on.
struct Race {
    const char* what;
    bool ghostOn;
    enum class Kept { Run, NoRun, ChangedLevel } kept;
    /// The one line the log holds of the ghost, or "" for none.
    std::string ghostLine;
};

struct Raced {
    std::vector<std::string> log;
    std::string save;
    Surface picture{nullptr, SDL_FreeSurface};
};

}  // namespace

// The ghost of level 1's kept run runs beside a race played on the same track a little later:
// the race with the ghost gives the very log (bar the ghost's own line) and save of the race
// without it, and the ghost is in the picture; no kept run means no ghost and no word of one; the
// run of a level that has changed since shows no ghost and says why.
TEST(GhostRace, TheGhostRunsBesideThePlayerAndChangesNothing) {
    const KeptLevelOne level;
    ASSERT_EQ(level.played.result().exitCode, 0) << level.played.result().output;
    const std::string& levelTrack = level.track;
    const ScriptedRun& played = level.played;
    const std::string& kept = level.kept;
    const std::string& keptScore = level.score;

    const std::vector<Race> races{
        {"with the ghost", true, Race::Kept::Run,
         "Ghost: the best run of level 1 (score " + keptScore + ")"},
        {"without the ghost", false, Race::Kept::Run, ""},
        {"no kept run", true, Race::Kept::NoRun, ""},
        {"a run of a changed level", true, Race::Kept::ChangedLevel,
         "Ghost not shown: level 1 has changed since the run was played (its data differs)"},
    };
    std::vector<Raced> raced;
    for (const Race& race : races) {
        SCOPED_TRACE(race.what);
        const TempFolder run;
        const std::filesystem::path data = run / "data";
        std::filesystem::create_directories(data);
        std::filesystem::copy(played.dataFolder() / "game.dat", data / "game.dat");
        std::ofstream(data / "settings.json")
            << R"({"floats": {"Ghost": )" << (race.ghostOn ? 1 : 0) << R"(}, "strings": {}})";
        if (race.kept != Race::Kept::NoRun) {
            std::filesystem::create_directories(data / "runs");
            const std::string hash = keptRunFact(kept, "map");
            std::ofstream(data / "runs" / "1.track")
                << (race.kept == Race::Kept::Run
                        ? kept
                        : std::string(kept).replace(kept.find(hash), hash.size(),
                                                    "0123456789abcdef"));
        }
        std::ofstream(run / "track.txt") << later(levelTrack, behind);
        const std::filesystem::path shot = run / "race.png";
        const GameRun result =
            runGame("--headless --scene 1 --frames " + std::to_string(panelFrame + behind) +
                    " --data-dir " + data.string() + " --input " + (run / "track.txt").string() +
                    " --log " + (run / "log.txt").string() + " --screenshot " + shot.string() +
                    " --at " + std::to_string(ghostInSight));
        ASSERT_EQ(result.exitCode, 0) << result.output;
        const std::vector<std::string> log = fileLines(run / "log.txt");
        std::vector<std::string> ghostLines;
        for (const std::string& line : log)
            if (line.starts_with("Ghost")) ghostLines.push_back(line);
        EXPECT_EQ(ghostLines, race.ghostLine.empty() ? std::vector<std::string>{}
                                                     : std::vector<std::string>{race.ghostLine});
        EXPECT_THAT(log, testing::Not(testing::Contains(testing::HasSubstr("rror"))));
        raced.push_back(
            {besidesTheGhost(log, run.path()), fileText(data / "game.dat"), loadPicture(shot)});
    }
    const Raced& ghosted = raced[0];
    const Raced& plain = raced[1];
    EXPECT_THAT(plain.log, testing::Contains(testing::StartsWith("Number of Stars Awarded")))
        << "the race reaches the results";
    EXPECT_EQ(ghosted.log, plain.log);
    EXPECT_TRUE(ghosted.save == plain.save) << "the saves differ";
    ASSERT_TRUE(ghosted.picture && plain.picture);
    const size_t bytes = static_cast<size_t>(plain.picture->pitch) * plain.picture->h;
    EXPECT_NE(std::memcmp(ghosted.picture->pixels, plain.picture->pixels, bytes), 0)
        << "the ghost is in the picture";
    EXPECT_EQ(std::memcmp(raced[2].picture->pixels, plain.picture->pixels, bytes), 0)
        << "no kept run, no ghost";
}

// The intro card of a level with a kept run offers the ghost's switch, which flips the setting
// the Options page shows; a card whose level has no kept run offers none (a click there is no
// switch).
TEST(GhostRace, TheIntroCardSwitchesTheGhostWhenTheLevelHasARun) {
    for (const bool runKept : {true, false}) {
        SCOPED_TRACE(runKept ? "a run kept" : "no run kept");
        const TempFolder run;
        const std::filesystem::path data = run / "data";
        std::filesystem::create_directories(data / "runs");
        if (runKept) std::ofstream(data / "runs" / "1.track") << "# Paw Trials run: level=1\n";
        std::ofstream(data / "settings.json") << R"({"floats": {"Ghost": 0}, "strings": {}})";
        // The switch stands below the card, in the middle.
        std::ofstream(run / "track.txt") << "30 click 640 560\n";
        const GameRun result = runGame("--headless --scene Intro1 --frames 60 --data-dir " +
                                       data.string() + " --input " + (run / "track.txt").string());
        ASSERT_EQ(result.exitCode, 0) << result.output;
        EXPECT_THAT(fileText(data / "settings.json"),
                    testing::HasSubstr(runKept ? "\"Ghost\": 1.0" : "\"Ghost\": 0"));
    }
}
