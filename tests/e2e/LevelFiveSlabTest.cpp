#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "support/ScriptedRun.h"

namespace {

// Level 5 has two ways across its second moat: down from the ledge of key 2, or on the moving
// slab. The track rides the slab: from the ledge by the moat onto the slab as it comes back, off
// at the forecourt, through the crater's pools past both checkpoints into the arena, with no life
// lost.
TEST(LevelFive, TheMovingSlabCarriesTheHeroAcrossTheSecondMoatToTheArena) {
    const ScriptedRun run("5", 3680, fixtureTrack("level-5-slab.track"), {});
    ASSERT_EQ(run.result().exitCode, 0) << run.result().output;

    const std::vector<std::string> lines = run.logLines();
    for (const std::string& line : lines)
        EXPECT_THAT(line, testing::Not(testing::StartsWith("Error"))) << line;
    ASSERT_TRUE(passesThrough(
        lines, {"key1 found", "Checkpoint Reached", "Checkpoint Reached", "imaginary Boss enemy"}));

    const nlohmann::json save = run.savedGame();
    ASSERT_FALSE(save.is_null());
    EXPECT_EQ(save["lives"], 3) << "no fall on the way";
}

}  // namespace
