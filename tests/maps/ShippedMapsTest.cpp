#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

#include "core/GameCtrl.h"
#include "platform/core/SceneSwitch.h"
#include "results/next.h"
#include "support/ShippedGame.h"
#include "support/TestPaths.h"

namespace {

// A tileset cuts its sheet as a grid: the art tool packs 16-pixel frames 15 to a row, one clear
// pixel apart, so tile N is frame N only while the set says exactly that. Tiled counts every
// cell of the picture's grid, the last row's empty ones too. (The objects tileset is a picture
// per tile.)
TEST(ShippedTilesets, CutTheirSheetFrameForFrame) {
    const std::filesystem::path folder = testPaths::sourceDir() + "/assets/maps/tilesets";
    int checked = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        const auto set = nlohmann::json::parse(std::ifstream(entry.path()));
        if (!set.contains("image")) continue;
        const std::string image = set["image"];
        const std::string sheet =
            image.substr(image.rfind('/') + 1, image.size() - image.rfind('/') - 5);
        const auto frames = nlohmann::json::parse(
            std::ifstream(testPaths::binaryDir() + "/assets/sprites/" + sheet + ".json"))["frames"];
        SCOPED_TRACE(entry.path().filename().string());
        const int rows = (set["imageheight"].get<int>() + 1) / 17;
        EXPECT_EQ(set["tilecount"], 15 * rows);
        EXPECT_GT(frames.size(), 15u * (rows - 1));
        EXPECT_EQ(set["columns"], 15);
        EXPECT_EQ(set["spacing"], 1);
        for (size_t i = 0; i < frames.size(); ++i) {
            EXPECT_EQ(frames[i]["w"], 16);
            EXPECT_EQ(frames[i]["x"], static_cast<int>(i % 15) * 17) << frames[i]["name"];
            EXPECT_EQ(frames[i]["y"], static_cast<int>(i / 15) * 17) << frames[i]["name"];
        }
        ++checked;
    }
    EXPECT_GE(checked, 2);
}

// What a designer can place is every template in assets/templates, so each must build: checked
// alone, and placed in a level, where a reference into the level frame ("/Canvas/BossHealth")
// must find its object.
TEST(ShippedTemplates, BuildAloneAndInALevelWithTheFrame) {
    ShippedGame game;
    game->loadScene("1");
    int checked = 0;
    for (const auto& entry :
         std::filesystem::directory_iterator(testPaths::sourceDir() + "/assets/templates")) {
        if (entry.path().extension() != ".json") continue;  // templates/menus/ holds no level's
        const std::string name = entry.path().stem().string();
        SCOPED_TRACE(name);
        EXPECT_NO_THROW(game->instantiate(game->templates().get(name), {0, 40, 0}));
        ++checked;
    }
    EXPECT_GE(checked, 30);
    game.run(0.1f);
}

/// The chapter's level maps and the lessons shipped so far.
std::vector<std::string> levelMaps() {
    std::vector<std::string> found;
    for (const char* level : {"1", "2", "3", "4", "5", "FlyingLessons", "FlyingLessons1"})
        if (std::filesystem::exists(testPaths::sourceDir() + "/assets/maps/" + std::string(level) +
                                    ".tmj"))
            found.push_back(level);
    return found;
}

// Every level brings in the one frame and holds nothing of it itself: one level controller, one
// HUD, both heroes, and the cat standing on the map's ground at its start, above the line where
// the camera lets a falling hero go.
TEST(ShippedLevels, ShareTheLevelFrameAndStartTheHeroOnTheirGround) {
    ASSERT_FALSE(levelMaps().empty());
    for (const std::string& level : levelMaps()) {
        SCOPED_TRACE("level " + level);
        const auto map = nlohmann::json::parse(
            std::ifstream(testPaths::sourceDir() + "/assets/maps/" + level + ".tmj"));
        const auto frame = std::find_if(map["properties"].begin(), map["properties"].end(),
                                        [](const auto& p) { return p["name"] == "frame"; });
        ASSERT_NE(frame, map["properties"].end());
        EXPECT_EQ((*frame)["value"], "LevelFrame");
        ShippedGame game;
        game->loadScene(level);
        int controllers = 0, canvases = 0;
        game->forEachObject([&](engine::GameObject& object) {
            controllers += object.getComponent<GameCtrl>() != nullptr;
            canvases += object.name() == "Canvas";
        });
        EXPECT_EQ(controllers, 1);
        EXPECT_EQ(canvases, 1);
        game.run(1.5f);
        const engine::Vec3 cat = game->find("Cat")->transform().position();
        EXPECT_GT(cat.y, -3.2f);
        EXPECT_LT(cat.y, -2.0f) << "standing on the ground, not hanging in the air";
    }
}

// The frame's results panel takes each numbered level's own values: level "N" unlocks the
// save's record N + 1 (and stores its stars on N), three stars need most of its coins, and Next
// leads to a scene of the build list.
TEST(ShippedLevels, GiveTheResultsPanelTheirNumberThresholdsAndNextScene) {
    for (const char* level : {"1", "2", "3"}) {
        SCOPED_TRACE(std::string("level ") + level);
        ShippedGame game;
        game->loadScene(level);
        const auto& panel =
            game->activeScene().findPath("Canvas/LevelCompletePanel")->requireComponent<next>();
        EXPECT_EQ(panel.levelNumber, std::stoi(level) + 1);
        int coins = 0;
        game->forEachObject([&](engine::GameObject& object) { coins += object.tag() == "Coin"; });
        const int coinScore = coins * game->find("Level")->requireComponent<GameCtrl>().coinValue;
        EXPECT_GT(panel.ScoreForThreeStars, coinScore * 3 / 4);
        EXPECT_LE(panel.ScoreForThreeStars, coinScore);
        EXPECT_EQ(panel.ScoreForOneStar, panel.ScoreForTwoStars - 1);
        EXPECT_EQ(panel.ScoreForNextLevel, 1);
        const std::string nextScene = game->activeScene()
                                          .findPath("Canvas/LevelCompletePanel/Next")
                                          ->requireComponent<engine::SceneSwitch>()
                                          .scene;
        EXPECT_THAT(game->buildList(), testing::Contains(nextScene));
    }
}

struct FrostChain {
    const char* level;
    const char* next;     ///< the scene its Next button loads
    const char* reached;  ///< the level the player arrives in from there
};

class FrostLevels : public testing::TestWithParam<FrostChain> {};

// The frost peaks chain on: each level unlocks the next record, three stars take 85 to 95 % of
// its coin score, and Next leads (through the card's timed loader where there is one) into the
// following level.
TEST_P(FrostLevels, ChainOnToTheNextLevel) {
    const FrostChain& c = GetParam();
    ShippedGame game;
    game->loadScene(c.level);
    const auto& panel =
        game->activeScene().findPath("Canvas/LevelCompletePanel")->requireComponent<next>();
    EXPECT_EQ(panel.levelNumber, std::stoi(c.level) + 1);
    const auto& level = game->find("Level")->requireComponent<GameCtrl>();
    int coinScore = 0;
    game->forEachObject([&](engine::GameObject& object) {
        if (object.tag() == "Coin") coinScore += level.coinValue;
        if (object.tag() == "BigCoin") coinScore += level.bigCoinValue;
    });
    EXPECT_GE(panel.ScoreForThreeStars, coinScore * 85 / 100);
    EXPECT_LE(panel.ScoreForThreeStars, coinScore * 95 / 100);
    const std::string nextScene = game->activeScene()
                                      .findPath("Canvas/LevelCompletePanel/Next")
                                      ->requireComponent<engine::SceneSwitch>()
                                      .scene;
    EXPECT_EQ(nextScene, c.next);
    game->loadScene(nextScene);
    game.run(2.1f);
    EXPECT_EQ(game->activeScene().name(), c.reached);
}

INSTANTIATE_TEST_SUITE_P(Chain, FrostLevels,
                         testing::Values(FrostChain{"10", "Vesk4", "11"},
                                         FrostChain{"11", "12", "12"},
                                         FrostChain{"12", "Vesk6", "13"}),
                         [](const auto& info) { return std::string("Level") + info.param.level; });

}  // namespace
