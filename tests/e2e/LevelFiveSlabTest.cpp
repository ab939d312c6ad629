#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "support/ScriptedRun.h"

namespace {

// Level 5 has two ways across its second moat: down from the ledge of key 2, or on the moving
// slab. The track rides the slab: from the ledge by the moat onto the slab as it comes back, off
// at the forecourt, past the checkpoint into the arena, with no life lost.
TEST(LevelFive, TheMovingSlabCarriesTheHeroAcrossTheSecondMoatToTheArena) {
    const ScriptedRun run("5", 1400, fixtureTrack("level-5-slab.track"), {});
    ASSERT_EQ(run.result().exitCode, 0) << run.result().output;

    const std::vector<std::string> lines = run.logLines();
    for (const std::string& line : lines)
        EXPECT_THAT(line, testing::Not(testing::StartsWith("Error"))) << line;
    auto at = lines.begin();
    for (const char* stage : {"key1 found", "Checkpoint Reached", "imaginary Boss enemy"}) {
        at = std::find(at, lines.end(), stage);
        ASSERT_NE(at, lines.end()) << "the run never reached: " << stage;
    }

    const nlohmann::json save = run.savedGame();
    ASSERT_FALSE(save.is_null());
    EXPECT_EQ(save["lives"], 3) << "no fall on the way";
}

}  // namespace
