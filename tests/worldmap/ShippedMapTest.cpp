#include <gmock/gmock.h>

#include <filesystem>

#include "platform/input/Input.h"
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

TEST_F(ShippedMap, TheScoreButtonsSwitchTheModeAndPlayLoadsTheOpenLevel) {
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
    EXPECT_EQ(game->activeScene().name(), "1") << "the first level of the first chapter";
}

// Play loads the scene of the level whose panel is open; a level without a scene, or Play with
// no level open, is logged and the map stays.
TEST_F(ShippedMap, PlayLoadsEachLevelsOwnSceneAndStaysWithoutOne) {
    auto& levels = map().vStoryMode.vChapter.at(0).vLevels;
    ASSERT_GE(levels.size(), 3u);
    EXPECT_EQ(levels.at(2).vScene, "3");
    map().PlaySelectedLevel();
    EXPECT_THAT(game->log().lines(), ::testing::Contains("World map: no level is open to play"));
    levels.at(2).vScene.clear();
    levels.at(2).Chapter = 1;
    map().OpenLevelPanel(levels.at(2));
    map().PlaySelectedLevel();
    game->runFrame(1.0f / 60);
    EXPECT_EQ(game->activeScene().name(), "WorldMap");
    EXPECT_THAT(game->log().lines(),
                ::testing::Contains("World map: level 1 - 3 has no scene to play"));
}

TEST_F(ShippedMap, TheKeyboardAloneOpensALevelCompletesItAndWalksOn) {
    auto tap = [&](engine::Key key) {
        engine::Input::of(*game).setKey(key, true);
        game->runFrame(1.0f / 60);
        engine::Input::of(*game).setKey(key, false);
        game->runFrame(1.0f / 60);
    };
    tap(engine::Key::Space);
    ASSERT_TRUE(map().isPanelShown());
    // The focus shows at once on the first star button; once the panel has settled, one to the
    // right, pressed.
    game.run(0.3f);
    tap(engine::Key::Right);
    EXPECT_FALSE(map().isWalking()) << "the arrows move the panel's focus";
    tap(engine::Key::Return);
    const auto& first = map().vStoryMode.vChapter.at(0).vLevels.at(0);
    EXPECT_TRUE(first.Completed);
    EXPECT_EQ(first.score, "2");
    EXPECT_FALSE(map().isPanelShown());
    game.run(3.2f);
    tap(engine::Key::Up);
    EXPECT_TRUE(map().isWalking()) << "the second level lies up and to the right";
    game.run(1.1f);
    EXPECT_EQ(&map().characterLevel(), &map().vStoryMode.vChapter.at(0).vLevels.at(1));
    EXPECT_THAT(game->log().lines(), ::testing::IsEmpty());
    const auto data = game->application().persistentDataPath();
    EXPECT_FALSE(std::filesystem::exists(data / "game.dat")) << "the map saves nothing";
    EXPECT_FALSE(std::filesystem::exists(data / "settings.json"));
}

TEST_F(ShippedMap, TheBackButtonAndEscapeLeaveForTheMenu) {
    button("Canvas/BackButton").click();
    game->runFrame(1.0f / 60);
    EXPECT_EQ(game->activeScene().name(), "Menu");
    game->loadScene("WorldMap");
    game->runFrame(1.0f / 60);
    engine::Input::of(*game).setKey(engine::Key::Escape, true);
    game->runFrame(1.0f / 60);
    game->runFrame(1.0f / 60);
    EXPECT_EQ(game->activeScene().name(), "Menu");
}

}  // namespace
