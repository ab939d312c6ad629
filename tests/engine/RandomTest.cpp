/*
 * Checks random draws first on their own, then inside an engine. The first two tests use Random
 * objects directly, for the range and for the seed. The last loads two empty scenes into one
 * engine and compares the first five draws after each load.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/core/ClassRegistry.h"
#include "platform/core/Engine.h"
#include "platform/core/Random.h"

namespace {

TEST(Random, DrawsWithinTheRangeWhicheverWayItIsGiven) {
    engine::Random random;
    for (int i = 0; i < 1000; ++i) {
        const float forward = random.range(1, 3);
        const float reversed = random.range(3, 1);
        EXPECT_TRUE(forward >= 1 && forward <= 3) << forward;
        EXPECT_TRUE(reversed >= 1 && reversed <= 3) << reversed;
    }
    EXPECT_EQ(random.range(0.5f, 0.5f), 0.5f);
}

TEST(Random, TheSameSeedRepeatsItsStreamAndNeighbouringSeedsStartApart) {
    engine::Random a(7), b(7);
    for (int i = 0; i < 20; ++i) EXPECT_EQ(a.range(0, 1), b.range(0, 1));
    // Draws from 0 to 10 are cut to whole numbers, so 3.7 counts as 3. Four different values among
    // eight seeds leave room for chance matches.
    std::set<int> firstDrawsInTenths;
    for (std::uint32_t seed = 1; seed <= 8; ++seed)
        firstDrawsInTenths.insert(static_cast<int>(engine::Random(seed).range(0, 10)));
    EXPECT_GE(firstDrawsInTenths.size(), 4u);
}

}  // namespace

// Each scene draws the stream from its seed, however many numbers the scenes before it drew, so
// a level plays the same wherever a run comes to it.
TEST(Random, EverySceneLoadRestartsTheStreamFromTheSeed) {
    // The config holds only a pointer, so the registry must outlive the engine.
    static const engine::ClassRegistry registry;
    engine::EngineConfig config;
    config.registry = &registry;
    config.dataDir = std::filesystem::temp_directory_path() / "pawtrials-random-tests";
    engine::Engine game(std::move(config));
    game.random().setSeed(7);
    const nlohmann::json empty = {{"objects", nlohmann::json::array()}};
    auto firstDraws = [&] {
        std::vector<float> draws;
        for (int i = 0; i < 5; ++i) draws.push_back(game.random().range(0, 1));
        return draws;
    };
    game.loadSceneData(empty, "A");
    const std::vector<float> inA = firstDraws();
    // Ten draws are now used, so B can match only if loading rewinds the stream.
    firstDraws();  // A draws on
    game.loadSceneData(empty, "B");
    EXPECT_EQ(firstDraws(), inA);
}
