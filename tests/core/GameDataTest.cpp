/*
 * Pins down how the save record behaves in memory and as JSON. Its key flags and level list may be
 * absent and a level entry may be null, so the accessors have to tell a bad index from a missing
 * part. The JSON tests convert records both ways, then damage the JSON and expect the reader to
 * refuse it.
 */
#include <gtest/gtest.h>

#include "core/GameData.h"
#include "core/GameDataJson.h"
#include "platform/core/Errors.h"

namespace {

// The middle level is null, so tests can reach both a present and a missing entry at valid
// indices.
GameData withLevels() {
    GameData data;
    data.keyFound = GameData::KeyFlags{false, false, false};
    data.levelData = GameData::Levels{LevelData{0, true, 1}, std::nullopt, LevelData{2, false, 0}};
    return data;
}

TEST(GameData, IsEmptyWhenNew) {
    const GameData data;
    EXPECT_EQ(data.coinCount + data.lives + data.score, 0);
    EXPECT_FALSE(data.keyFound || data.levelData || data.isFirstBoot || data.playSound ||
                 data.playMusic);
}

TEST(GameData, AccessorsChangeTheRecordInPlace) {
    GameData data = withLevels();
    data.key(1) = true;
    data.level(2).starsAwarded = 3;
    data.level(2).isUnlocked = true;
    EXPECT_EQ(*data.keyFound, (GameData::KeyFlags{false, true, false}));
    EXPECT_EQ(std::as_const(data).level(2), (LevelData{2, true, 3}));
    EXPECT_TRUE(std::as_const(data).key(1));
}

TEST(GameData, AccessorsRefuseWhatIsNotThere) {
    GameData data = withLevels();
    EXPECT_THROW(data.key(3), engine::IndexOutOfRange);
    EXPECT_THROW(data.level(-1), engine::IndexOutOfRange);
    // Index 1 lies inside the list but its entry is null, hence the other exception type.
    EXPECT_THROW(data.level(1), engine::MissingReference);
    const GameData empty;
    EXPECT_THROW(empty.key(0), engine::MissingReference);
    EXPECT_THROW(empty.level(0), engine::MissingReference);
}

TEST(GameDataJson, ReadsBackWhatItWrites) {
    GameData data = withLevels();
    data.coinCount = -4;
    data.playMusic = true;
    EXPECT_EQ(GameDataJson::fromJson(GameDataJson::toJson(data)), data);
    EXPECT_EQ(GameDataJson::fromJson(GameDataJson::toJson(GameData{})), GameData{});
}

TEST(GameDataJson, NamesTheFieldThatIsWrong) {
    auto json = GameDataJson::toJson(withLevels());
    // Above the 32-bit maximum of 2,147,483,647, so it must be refused rather than wrapped.
    json["levelData"][2]["starsAwarded"] = 4'000'000'000LL;
    EXPECT_THROW(
        {
            try {
                GameDataJson::fromJson(json);
            } catch (const std::invalid_argument& e) {
                EXPECT_STREQ(e.what(), "levelData[2].starsAwarded: expected a 32-bit whole number");
                // Rethrown so that EXPECT_THROW still sees the exception after its text is
                // checked.
                throw;
            }
        },
        std::invalid_argument);
    json = GameDataJson::toJson(withLevels());
    json.erase("lives");
    EXPECT_THROW(GameDataJson::fromJson(json), std::invalid_argument);
}

}  // namespace
