/*
 * Loads the seed save through the asset lookup and checks its fields and level records one by one.
 */
#include <gtest/gtest.h>

#include "core/SaveFile.h"
#include "platform/core/AssetLocator.h"

namespace {

TEST(SeedSave, StartsAtLevelOneWithThreeLivesAndEverythingElseClear) {
    const auto path = engine::AssetLocator::standard().find("streaming/game.dat");
    ASSERT_FALSE(path.empty()) << "the build makes assets/streaming/game.dat";
    const GameData seed = SaveFile().load(path);

    EXPECT_EQ(seed.lives, 3);
    EXPECT_EQ(seed.coinCount, 0);
    EXPECT_EQ(seed.score, 0);
    EXPECT_EQ(seed.keyFound, GameData::KeyFlags(3, false));
    EXPECT_TRUE(seed.isFirstBoot);
    EXPECT_TRUE(seed.playSound);
    EXPECT_TRUE(seed.playMusic);
    // Asserted, not expected, so the loop below asks only for records that exist.
    ASSERT_EQ(seed.levelData->size(), 31u);  // level numbers 0 to 30
    // Record n must also carry number n, so a table shifted by one fails.
    for (int n = 0; n <= 30; ++n) {
        EXPECT_EQ(seed.level(n), (LevelData{n, n == 1, 0})) << "level " << n;
    }
}

}  // namespace
