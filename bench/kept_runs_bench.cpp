// Reading a hundred kept runs (the level selection and the boards list them), against the floor
// of reading the same hundred files whole with fread and finding each one's first line. Each run
// is the size of a real one: a 90-second level at 60 frames a second, a step line a frame and
// the input of a busy player. The goal is the time itself (under 100 ms for the hundred), shown
// in the table; the ratio says how much above the bare reading our parsing costs.

#include <benchmark/benchmark.h>

#include <unistd.h>
#include "RatioReporter.h"

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "replays/RunArchive.h"

namespace {

namespace fs = std::filesystem;

const fs::path folder =
    fs::temp_directory_path() / ("pawtrials-bench-runs-" + std::to_string(::getpid()));
constexpr int runCount = 100;

KeptRun levelSizedRun(int n) {
    KeptRun run;
    run.level = "L" + std::to_string(n);
    run.hero = n % 2 ? "Cat" : "Dog";
    run.seed = static_cast<std::uint32_t>(n);
    run.version = RunArchive::gameVersion();
    run.mapHash = "0123456789abcdef";
    run.score = 1000 + n;
    run.frames = 90 * 60;
    run.seconds = 90;
    for (long frame = 1; frame <= run.frames; ++frame) {
        run.track += std::to_string(frame) + " step 0.0166666675\n";
        if (frame % 30 == 0) run.track += std::to_string(frame) + " tap Jump\n";
        if (frame % 240 == 0) run.track += std::to_string(frame) + " axis Horizontal 1\n";
    }
    return run;
}

void ReadKeptRuns(benchmark::State& state) {
    const RunArchive archive(folder);
    for (auto _ : state) {
        const std::vector<KeptRun> runs = archive.all();
        if (runs.size() != runCount) state.SkipWithError("not every run read");
        benchmark::DoNotOptimize(runs.data());
    }
}

void FreadSameFiles(benchmark::State& state) {
    std::vector<fs::path> files;
    for (const auto& entry : fs::directory_iterator(folder)) files.push_back(entry.path());
    for (auto _ : state) {
        std::vector<std::string> texts;
        for (const fs::path& file : files) {
            std::FILE* in = std::fopen(file.c_str(), "rb");
            std::string text(fs::file_size(file), '\0');
            benchmark::DoNotOptimize(std::fread(text.data(), 1, text.size(), in));
            std::fclose(in);
            benchmark::DoNotOptimize(text.find('\n'));
            texts.push_back(std::move(text));
        }
        benchmark::DoNotOptimize(texts.data());
    }
}

BENCHMARK(ReadKeptRuns)->Unit(benchmark::kMillisecond);
BENCHMARK(FreadSameFiles)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    fs::create_directories(folder);
    const RunArchive archive(folder);
    for (int n = 0; n < runCount; ++n) archive.keep(levelSizedRun(n));
    const int status =
        runWithRatios(argc, argv, {{"kept_runs_vs_fread", "ReadKeptRuns", "FreadSameFiles"}});
    fs::remove_all(folder);
    return status;
}
