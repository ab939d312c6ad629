#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

#include "core/GameCtrl.h"
#include "support/ShippedGame.h"

namespace {

// A tileset cuts its sheet as a grid: the art tool packs 16-pixel frames 15 to a row, one clear
// pixel apart, so tile N is frame N only while the set says exactly that.
TEST(ShippedTilesets, CutTheirSheetFrameForFrame) {
    const std::filesystem::path folder = PAWTRIALS_SOURCE_DIR "/assets/maps/tilesets";
    int checked = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        const auto set = nlohmann::json::parse(std::ifstream(entry.path()));
        const std::string image = set["image"];
        const std::string sheet =
            image.substr(image.rfind('/') + 1, image.size() - image.rfind('/') - 5);
        const auto frames = nlohmann::json::parse(
            std::ifstream(PAWTRIALS_BINARY_DIR "/assets/sprites/" + sheet + ".json"))["frames"];
        SCOPED_TRACE(entry.path().filename().string());
        EXPECT_EQ(set["tilecount"], frames.size());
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

/// The chapter's level maps and the lessons shipped so far.
std::vector<std::string> levelMaps() {
    std::vector<std::string> found;
    for (const char* level : {"1", "2", "3", "4", "5", "FlyingLessons", "FlyingLessons1"})
        if (std::filesystem::exists(PAWTRIALS_SOURCE_DIR "/assets/maps/" + std::string(level) +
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
            std::ifstream(PAWTRIALS_SOURCE_DIR "/assets/maps/" + level + ".tmj"));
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

}  // namespace
