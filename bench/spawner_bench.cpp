// A level of 20 spawners run for ten minutes of game time: ten drop waves of beetles onto a
// long floor, ten make fish leap through it, all from the shipped templates with their real
// pictures. The tenth minute is measured against the second (the first steady one, once the
// first spawns have reached the end of their lives) in the same run: the frame cost, and the
// number of objects at the end of each. Both ratios stay near 1 when nothing piles up.
#include <cstdio>
#include <map>
#include <memory>

#include <nlohmann/json.hpp>

#include "RatioReporter.h"
#include "platform/core/Engine.h"
#include "support/ShippedGame.h"

namespace {

constexpr float frameSeconds = 1.0f / 60.0f;
constexpr int framesAMinute = 3600;
constexpr int spawnersOfEachKind = 10;

nlohmann::json box(const std::string& name, float x, float y, float width, float height) {
    return {{"name", name},
            {"tag", "Ground"},
            {"layer", "Ground"},
            {"position", {x, y, 0}},
            {"components", {{{"class", "BoxCollider"}, {"fields", {{"size", {width, height}}}}}}}};
}

nlohmann::json spawner(const std::string& spawnerClass, const std::string& field,
                       const std::string& what, float delay, float x, float y) {
    return {{"name", spawnerClass},
            {"position", {x, y, 0}},
            {"components",
             {{{"class", spawnerClass}, {"fields", {{field, what}, {"spawnDelay", delay}}}}}}};
}

nlohmann::json levelOfSpawners() {
    nlohmann::json objects = {box("Floor", 0, -1, 400, 1), box("WallLeft", -200, 3, 1, 8),
                              box("WallRight", 200, 3, 1, 8)};
    for (int i = 0; i < spawnersOfEachKind; ++i) {
        const float x = -180.0f + 36.0f * static_cast<float>(i);
        objects.push_back(spawner("EnemySpawner", "enemy", "enemy_beetle_wave", 2, x, 1));
        objects.push_back(spawner("FishSpawner", "fish", "fish", 1.5f, x + 18, -3));
    }
    return {{"objects", objects}};
}

struct SpawnerLevel {
    ShippedGame game;

    SpawnerLevel() { game->loadSceneData(levelOfSpawners(), "Spawners"); }
    void play(int minutes) {
        for (int i = 0; i < minutes * framesAMinute; ++i) game->runFrame(frameSeconds);
    }
    long objects() {
        long count = 0;
        game->forEachObject([&](const engine::GameObject&) { ++count; });
        return count;
    }
};

std::map<int, long> objectsAtEnd;  // by minute

void BM_SpawnerLevelMinute(benchmark::State& state) {
    const int minute = static_cast<int>(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        auto level = std::make_unique<SpawnerLevel>();
        level->play(minute - 1);
        state.ResumeTiming();
        level->play(1);
        state.PauseTiming();
        objectsAtEnd[minute] = level->objects();
        level.reset();
        state.ResumeTiming();
    }
    state.counters["objects"] = static_cast<double>(objectsAtEnd[minute]);
    state.counters["frames"] = framesAMinute;
}

BENCHMARK(BM_SpawnerLevelMinute)
    ->Arg(2)
    ->Arg(10)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
    const int result = runWithRatios(argc, argv,
                                     {{"spawner_frame_cost_minute10_vs_2",
                                       "BM_SpawnerLevelMinute/10", "BM_SpawnerLevelMinute/2"}});
    if (objectsAtEnd.count(2) && objectsAtEnd.count(10))
        std::printf("ratio spawner_objects_minute10_vs_2: %.2f\n",
                    static_cast<double>(objectsAtEnd[10]) / static_cast<double>(objectsAtEnd[2]));
    return result;
}
