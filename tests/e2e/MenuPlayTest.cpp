#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <SDL_image.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "core/GameDataJson.h"
#include "core/SaveFile.h"
#include "support/GameRun.h"
#include "support/TempFolder.h"
#include "support/TestPaths.h"

namespace {

/// The game started at "Menu" with a save in which level 1 has two stars: the player opens the
/// level selection, sees the level's button open with its stars, presses it and arrives in
/// level 1.
TEST(MenuPlay, FromTheMenuThroughTheLevelSelectionIntoTheLevel) {
    TempFolder folder;
    std::ifstream seed(testPaths::sourceDir() + "/assets/streaming/game.json");
    GameData save = GameDataJson::fromJson(nlohmann::ordered_json::parse(seed));
    save.level(1).starsAwarded = 2;
    std::filesystem::create_directories(folder / "data");
    SaveFile().save(folder / "data" / "game.dat", save);
    // Play (at the menu's centre), then level 1's button, top left of the list.
    std::ofstream(folder / "track.txt") << "10 click 640 300\n40 click 275 180\n";
    const GameRun run = runGame(
        "--headless --scene Menu --frames 160 --data-dir " + (folder / "data").string() +
        " --input " + (folder / "track.txt").string() + " --log " + (folder / "log.txt").string() +
        " --screenshot " + (folder / "levels.png").string() + " --at 30 --screenshot " +
        (folder / "level.png").string() + " --at 150");
    ASSERT_EQ(run.exitCode, 0) << run.output;

    std::ifstream in(folder / "log.txt");
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    for (const std::string& line : lines)
        EXPECT_THAT(line, testing::Not(testing::StartsWith("Error")));
    EXPECT_THAT(lines, testing::IsSupersetOf({"Data Refreshed", "Delayedshowing", "Data Loaded"}));

    // Two gold stars on the button, the third slot empty.
    SDL_Surface* loaded = IMG_Load((folder / "levels.png").c_str());
    ASSERT_NE(loaded, nullptr);
    SDL_Surface* shot = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    auto gold = [&](int x, int y) {
        const auto* p = static_cast<const Uint8*>(shot->pixels) + y * shot->pitch + x * 4;
        return p[0] > 230 && p[1] > 180 && p[2] < 120;
    };
    EXPECT_TRUE(gold(240, 212));
    EXPECT_TRUE(gold(275, 212));
    EXPECT_FALSE(gold(310, 212));
    SDL_FreeSurface(shot);
}

}  // namespace
