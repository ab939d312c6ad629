#include <gmock/gmock.h>

#include "platform/ui/Button.h"
#include "support/ShippedGame.h"
#include "worldmap/LS_LevelManager.h"

namespace {

/// The world map as it ships.
class ShippedMap : public ::testing::Test {
  protected:
    ShippedMap() {
        game->loadScene("WorldMap");
        game->runFrame(1.0f / 60);
    }
    LS_LevelManager& map() {
        return game->activeScene().findPath("LevelManager")->requireComponent<LS_LevelManager>();
    }
    engine::Button& button(const std::string& path) {
        return game->activeScene().findPath(path)->requireComponent<engine::Button>();
    }
    ShippedGame game;
};

TEST_F(ShippedMap, HasThreeChaptersOfFourToSixLevelsAndLoadsWithoutARefusal) {
    const auto& chapters = map().vStoryMode.vChapter;
    ASSERT_GE(chapters.size(), 3u);
    for (const auto& chapter : chapters) {
        EXPECT_GE(chapter.vLevels.size(), 4u) << chapter.name;
        EXPECT_LE(chapter.vLevels.size(), 6u) << chapter.name;
    }
    EXPECT_THAT(game->log().lines(), ::testing::IsEmpty());
    EXPECT_THAT(game->buildList(), ::testing::Contains("WorldMap"));
}

TEST_F(ShippedMap, TheScoreButtonsSwitchTheModeAndPlayLoadsTheSandbox) {
    const std::pair<const char*, LS_LevelManager::ScoreType> modes[] = {
        {"Canvas/ModeNumbers", LS_LevelManager::ScoreType::Numbers},
        {"Canvas/ModeTimes", LS_LevelManager::ScoreType::Times},
        {"Canvas/ModeNone", LS_LevelManager::ScoreType::Nothing},
        {"Canvas/ModeStars", LS_LevelManager::ScoreType::Stars}};
    for (const auto& [path, mode] : modes) {
        button(path).click();
        EXPECT_EQ(map().vStoryMode.vScoreType, mode) << path;
    }
    map().OpenLevelPanel(map().characterLevel());
    button("Canvas/LevelPanel/FrontPanel/PlayButton").click();
    game->runFrame(1.0f / 60);
    EXPECT_EQ(game->activeScene().name(), "Sandbox");
}

}  // namespace
