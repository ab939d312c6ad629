// What starting a scene costs, in instructions (callgrind counts them the same on a busy machine
// as on an idle one), against the floor program (bench/floor) given the very files the start
// reads: it parses the same JSON documents with the same parser and decodes the same pictures.
//   start_Logo, start_Sandbox, start_5   `pawtrials --headless --scene S --frames 1`, a whole
//                                        process, against the floor process for those files;
//   change_5                             loading level 5 from the menu in a running game, its
//                                        caches cold, against the floor for the files it reads.
// Runs valgrind (tools/bench.sh installs it); prints "ratio NAME: X.XX" and "goal NAME: X.XX".
#include <valgrind/callgrind.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "RunToEnd.h"
#include "support/ShippedGame.h"
#include "support/TempFolder.h"

namespace {

constexpr const char* levelChangeProbe = "--level-change-probe";

/// The instructions a command executes, counted by callgrind (from its start, or only where
/// the program switches counting on when `fromStart` is false).
long long instructionsOf(const std::vector<std::string>& command, bool fromStart = true) {
    const TempFolder scratch;
    const std::string out = (scratch / "callgrind.out").string();
    std::vector<std::string> counted{
        "valgrind", "--tool=callgrind", "--callgrind-out-file=" + out,
        std::string("--collect-atstart=") + (fromStart ? "yes" : "no")};
    counted.insert(counted.end(), command.begin(), command.end());
    runToEnd(counted);
    std::ifstream in(out);
    for (std::string line; std::getline(in, line);)
        if (line.rfind("summary: ", 0) == 0) return std::stoll(line.substr(9));
    throw std::runtime_error("callgrind wrote no summary for " + command.front());
}

std::vector<std::string> asStrings(const std::vector<std::filesystem::path>& files) {
    std::vector<std::string> names;
    for (const auto& file : files) names.push_back(file.string());
    return names;
}

/// The asset files the game reads to start a scene and run its first frame, found by doing
/// just that in this process with the game's own engine.
std::vector<std::string> filesTheStartReads(const std::string& scene) {
    ShippedGame game;
    game->loadScene(scene);
    game->runFrame(1.0f / 60);
    return asStrings(game->assets().filesFound());
}

/// The files a level's load from the menu reads that the menu had not read already.
std::vector<std::string> filesTheChangeReads(const std::string& level) {
    ShippedGame game;
    game->loadScene("Menu");
    game->runFrame(1.0f / 60);
    const auto menu = game->assets().filesFound();
    const std::set<std::filesystem::path> before(menu.begin(), menu.end());
    game->loadScene(level);
    game->runFrame(1.0f / 60);
    std::vector<std::string> files;
    for (const auto& file : game->assets().filesFound())
        if (!before.contains(file)) files.push_back(file.string());
    return files;
}

/// The floor program for these files; with loadsOnly, it counts the loads alone.
std::vector<std::string> floorFor(const std::vector<std::string>& files, bool loadsOnly = false) {
    std::vector<std::string> command{PAWTRIALS_BINARY_DIR "/bench/floor/startup_floor"};
    if (loadsOnly) command.push_back("--loads-only");
    command.insert(command.end(), files.begin(), files.end());
    return command;
}

/// In the child that callgrind watches: the menu running, then level `level` loaded and its
/// first frame run with counting on.
int probeLevelChange(const std::string& level) {
    ShippedGame game;
    game->loadScene("Menu");
    game->runFrame(1.0f / 60);
    CALLGRIND_TOGGLE_COLLECT;
    game->loadScene(level);
    game->runFrame(1.0f / 60);
    CALLGRIND_TOGGLE_COLLECT;
    return 0;
}

void report(const std::string& name, long long ours, long long floor, double goal) {
    std::printf("%-16s %14lld %14lld instructions\n", name.c_str(), ours, floor);
    std::printf("ratio %s: %.2f\n", name.c_str(), static_cast<double>(ours) / floor);
    if (goal > 0) std::printf("goal %s: %.2f\n", name.c_str(), goal);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 3 && std::string(argv[1]) == levelChangeProbe) return probeLevelChange(argv[2]);
    const TempFolder data;
    const std::string game = PAWTRIALS_BINARY_DIR "/pawtrials";
    runToEnd({game, "--headless", "--scene", "Empty", "--frames", "1", "--data-dir",
              data.path()});  // the first start copies the seed save; every later one reads it
    std::printf("%-16s %14s %14s\n", "start", "ours", "floor");
    struct Start {
        const char* scene;
        double goal;
    };
    for (const Start& start : {Start{"Logo", 0}, Start{"Sandbox", 1.5}, Start{"5", 1.5}}) {
        const long long ours = instructionsOf({game, "--headless", "--scene", start.scene,
                                               "--frames", "1", "--data-dir", data.path()});
        const long long floor = instructionsOf(floorFor(filesTheStartReads(start.scene)));
        report(std::string("start_") + start.scene, ours, floor, start.goal);
    }
    const long long change = instructionsOf({argv[0], levelChangeProbe, "5"}, false);
    const long long changeFloor = instructionsOf(floorFor(filesTheChangeReads("5"), true), false);
    report("change_5", change, changeFloor, 2.0);
    return 0;
}
