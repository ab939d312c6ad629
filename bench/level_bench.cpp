// Levels made as maps: what loading one costs over reading its files (a reload, its templates
// and pictures kept, and a first load into a fresh game, over parsing every file it reads and
// decoding every picture), and what a frame of it costs over a frame of the level frame alone
// (the HUD, heroes and controllers every level shares), both drawn headless at 1280 × 720 as
// the game draws them.
#include <SDL_image.h>
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "RatioReporter.h"
#include "platform/core/AssetLocator.h"
#include "platform/render/RenderSystem.h"
#include "support/ShippedGame.h"

namespace {

/// The chapter's levels that exist as maps; each gets a load and a frame ratio.
std::vector<std::string> levelMaps() {
    std::vector<std::string> found;
    for (const char* level : {"1", "2", "3", "4", "5", "6", "7", "8", "9"})
        if (std::ifstream(std::string(PAWTRIALS_SOURCE_DIR) + "/assets/maps/" + level + ".tmj"))
            found.push_back(level);
    return found;
}

/// The files a map's load reads, read as the game reads JSON (its asset locator) and nothing
/// more: the reference of a load. The templates its objects come from are read once and kept
/// by the engine, so a repeated load does not read them again either.
void readFilesOf(const engine::AssetLocator& assets, const std::string& level) {
    const auto map = assets.readJson("maps/" + level + ".tmj");
    benchmark::DoNotOptimize(map);
    for (const auto& set : map["tilesets"])
        benchmark::DoNotOptimize(assets.readJson("maps/" + set["source"].get<std::string>()));
    for (const auto& property : map["properties"])
        if (property["name"] == "frame")
            benchmark::DoNotOptimize(
                assets.readJson("frames/" + property["value"].get<std::string>() + ".json"));
}

void BM_LoadLevel(benchmark::State& state, std::string level) {
    ShippedGame game;
    for (auto _ : state) game->loadScene(level);
}

/// A first load: every iteration a new game (made and ended untimed), its caches empty.
void BM_LoadLevelCold(benchmark::State& state, std::string level) {
    for (auto _ : state) {
        state.PauseTiming();
        auto game = std::make_unique<ShippedGame>();
        state.ResumeTiming();
        (*game)->loadScene(level);
        state.PauseTiming();
        game.reset();
        state.ResumeTiming();
    }
}

/// The files a first load of the level reads, as the game's own engine finds them.
std::vector<std::filesystem::path> filesOfAColdLoad(const std::string& level) {
    ShippedGame game;
    game->loadScene(level);
    return game->assets().filesFound();
}

/// The reference of a first load: each of those files read, JSON parsed with the game's parser
/// and pictures decoded.
void BM_ParseLevelFilesCold(benchmark::State& state, std::string level) {
    const auto files = filesOfAColdLoad(level);
    for (auto _ : state)
        for (const auto& file : files) {
            if (file.extension() == ".png") {
                SDL_Surface* picture = IMG_Load(file.c_str());
                benchmark::DoNotOptimize(picture);
                SDL_FreeSurface(picture);
                continue;
            }
            std::ifstream in(file, std::ios::binary);
            const std::string bytes{std::istreambuf_iterator<char>(in), {}};
            const auto ext = file.extension();
            if (ext == ".json" || ext == ".tmj" || ext == ".tsj")
                benchmark::DoNotOptimize(nlohmann::json::parse(bytes));
            else
                benchmark::DoNotOptimize(bytes);
        }
}

void BM_ParseLevelFiles(benchmark::State& state, std::string level) {
    ShippedGame game;
    for (auto _ : state) readFilesOf(game->assets(), level);
}

void runDrawnFrames(benchmark::State& state, ShippedGame& game) {
    auto& render = *game->system<engine::RenderSystem>();
    game.run(1);  // past the first frames' starts
    for (auto _ : state) {
        game->runFrame(1.0f / 60);
        render.drawFrame();
    }
}

void BM_LevelFrame(benchmark::State& state, std::string level) {
    ShippedGame game;
    game->loadScene(level);
    runDrawnFrames(state, game);
}

/// The shared frame alone: the same objects a level brings in, with no map around them.
void BM_FrameAloneFrame(benchmark::State& state) {
    ShippedGame game;
    auto frame = game->assets().readJson("frames/LevelFrame.json");
    game->loadSceneData({{"objects", frame["objects"]}}, "FrameAlone");
    runDrawnFrames(state, game);
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<Ratio> ratios;
    for (const std::string& level : levelMaps()) {
        benchmark::RegisterBenchmark(("BM_LoadLevel/" + level).c_str(), BM_LoadLevel, level)
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(("BM_ParseLevelFiles/" + level).c_str(), BM_ParseLevelFiles,
                                     level)
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(("BM_LoadLevelCold/" + level).c_str(), BM_LoadLevelCold, level)
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(("BM_ParseLevelFilesCold/" + level).c_str(),
                                     BM_ParseLevelFilesCold, level)
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(("BM_LevelFrame/" + level).c_str(), BM_LevelFrame, level);
        ratios.push_back(
            {"level_load_" + level, "BM_LoadLevel/" + level, "BM_ParseLevelFiles/" + level});
        ratios.push_back({"level_load_cold_" + level, "BM_LoadLevelCold/" + level,
                          "BM_ParseLevelFilesCold/" + level});
        ratios.push_back({"level_frame_" + level, "BM_LevelFrame/" + level, "BM_FrameAloneFrame"});
    }
    benchmark::RegisterBenchmark("BM_FrameAloneFrame", BM_FrameAloneFrame);
    return runWithRatios(argc, argv, ratios);
}
