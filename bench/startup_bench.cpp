// The start of the game as a whole process: `pawtrials --headless --scene Sandbox --frames 1`,
// against the floor program (bench/floor) that loads the libraries a level needs (SDL2,
// SDL2_image, Box2D) and the very asset files this start reads (JSON parsed, pictures decoded),
// and exits.
// Both run in a data folder the game has already set up, as on every start after the first.

#include <benchmark/benchmark.h>

#include "RatioReporter.h"
#include "RunToEnd.h"

#include <stdexcept>
#include <string>
#include <vector>

#include "support/ShippedGame.h"
#include "support/TempFolder.h"

namespace {

/// The asset files the game reads to start the Sandbox and run its first frame, found by doing
/// just that in this process with the game's own engine.
std::vector<std::string> filesTheStartReads() {
    ShippedGame game;
    game->loadScene("Sandbox");
    game->runFrame(1.0f / 60);
    std::vector<std::string> files;
    for (const auto& file : game->assets().filesFound()) files.push_back(file.string());
    return files;
}

const TempFolder& dataFolder() {
    static const TempFolder folder;
    return folder;
}

std::vector<std::string> gameStart() {
    return {PAWTRIALS_BINARY_DIR "/pawtrials",
            "--headless",
            "--scene",
            "Sandbox",
            "--frames",
            "1",
            "--data-dir",
            dataFolder().path()};
}

void startup_game(benchmark::State& state) {
    const auto command = gameStart();
    runToEnd(command);  // the first start copies the seed save; every later one reads it
    for (auto _ : state) runToEnd(command);
}

void startup_floor(benchmark::State& state) {
    std::vector<std::string> command{PAWTRIALS_BINARY_DIR "/bench/floor/startup_floor"};
    for (std::string& file : filesTheStartReads()) command.push_back(std::move(file));
    for (auto _ : state) runToEnd(command);
    state.counters["files"] = static_cast<double>(command.size() - 1);
}

// The time that counts is the children's, so iterations are planned by real time.
BENCHMARK(startup_game)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(startup_floor)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
    // The floor parses and decodes what the start reads, so the start may cost half as much
    // again as it (the same goal as start_instructions, which counts instructions).
    return runWithRatios(argc, argv, {{"startup", "startup_game", "startup_floor", 1.5}});
}
