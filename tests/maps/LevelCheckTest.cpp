/*
 * Runs LevelCheck over small maps built in memory and compares its findings word for word.
 * `goodLevel` builds a map that must draw no finding; a broken case takes a fresh one, edits its
 * JSON in place through the helpers below and hands it to `check`, which converts the map, loads
 * it into a new game and returns what LevelCheck reports. Builder, helpers and expected texts
 * share two conventions: the ground is the first layer and the objects the second, and object ids
 * follow the order of `Id`.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "LevelCheck.h"
#include "platform/core/Engine.h"
#include "platform/core/StoredSettings.h"
#include "platform/maps/TiledMapReader.h"
#include "support/MeadowMap.h"
#include "support/ShippedGame.h"

namespace {

// A small level of the chapters with everything it needs: a meadow 40 tiles wide and 20 high
// (ground's top at y 11, the map's bottom-left at 0, 0), the start, keys 0 to 2, the hidden sign
// platform, a checkpoint, the hidden lever at the far end, ten coins and a kill zone below.
constexpr int mapColumns = 40, mapRows = 20, groundTopRow = 9;
constexpr unsigned grass = 2, earth = 5, water = 15;  // global ids in meadow.tsj

// The values run on from 1, and the expected findings spell them out as numbers: key 2 is "object
// 5", the checkpoint "object 7", the first coin "object 9". A new entry in the middle shifts these
// texts. `firstCoinId` has to stay last, because the ten coins take the ids 9 to 18.
enum Id {
    startId = 1,
    killZoneId,
    key0Id,
    key1Id,
    key2Id,
    signPlatformId,
    checkpointId,
    leverId,
    firstCoinId
};

// Takes x and y in tiles with y upwards from the map's bottom, and turns them into the map's
// pixels with y downwards from its top: the start at (3, 11.6) becomes x 48, y (20 − 11.6) · 16 =
// 134.4.
nlohmann::json point(int id, const std::string& type, float x, float y, bool visible = true) {
    return {{"id", id},      {"type", type}, {"x", x * 16}, {"y", (mapRows - y) * 16},
            {"point", true}, {"width", 0},   {"height", 0}, {"visible", visible}};
}

/// The ground: every column solid from `groundTopRow` down, grass on top.
std::vector<unsigned> groundTiles() {
    // Tiles are stored row by row from the top, and 0 is an empty cell. Row 9 of 20 is the first
    // solid one, which puts the ground's top at y 20 − 9 = 11.
    std::vector<unsigned> tiles(mapColumns * mapRows, 0);
    for (int row = groundTopRow; row < mapRows; ++row)
        for (int column = 0; column < mapColumns; ++column)
            tiles[static_cast<size_t>(row * mapColumns + column)] =
                row == groundTopRow ? grass : earth;
    return tiles;
}

// Builds a new map on each call, so a test may change its own freely. The broken cases count on it
// being sound: any finding it drew by itself would turn up in their results too.
nlohmann::json goodLevel() {
    // The kill zone starts one tile below the map's bottom edge and reaches two tiles past either
    // side (pixels −32 to 672 for a map 640 wide), so it lies under every column.
    nlohmann::json objects = {point(startId, "marker", 3, 11.6f),
                              {{"id", killZoneId},
                               {"type", "kill_zone"},
                               {"x", -32},
                               {"y", (mapRows + 1) * 16},
                               {"width", (mapColumns + 4) * 16},
                               {"height", 32}},
                              point(key0Id, "key_0", 8, 12),
                              point(key1Id, "key_1", 12, 12),
                              point(key2Id, "key_2", 16, 14),
                              point(signPlatformId, "sign_platform", 16, 13, false),
                              point(checkpointId, "checkpoint", 20, 12),
                              point(leverId, "lever", 36, 11.5f, false)};
    // The coins hang one tile above the ground at x 22 to 31. At a `coinValue` of 10 they make 100
    // points, which covers the 90 for three stars and the 30 for the next level.
    for (int i = 0; i < 10; ++i) objects.push_back(point(firstCoinId + i, "coin", 22.0f + i, 12));
    // One star ends at 49 and two begin at 50, so no score falls between them. `levelNumber` is 2
    // because the map is checked as level 1 and names the level it unlocks.
    const nlohmann::json properties = {mapProperty("start", "object", startId),
                                       mapProperty("killZone", "object", killZoneId),
                                       mapProperty("lever", "object", leverId),
                                       mapProperty("signPlatform", "object", signPlatformId),
                                       mapProperty("levelNumber", "int", 2),
                                       mapProperty("coinValue", "int", 10),
                                       mapProperty("ScoreForOneStar", "int", 49),
                                       mapProperty("ScoreForTwoStars", "int", 50),
                                       mapProperty("ScoreForThreeStars", "int", 90),
                                       mapProperty("ScoreForNextLevel", "int", 30)};
    const nlohmann::json ground = {{"type", "tilelayer"},
                                   {"name", "Ground"},
                                   {"width", mapColumns},
                                   {"height", mapRows},
                                   {"data", groundTiles()}};
    const nlohmann::json things = {
        {"type", "objectgroup"}, {"name", "Objects"}, {"objects", objects}};
    // The order of the layers matters: `tiles` reads layer 0 and `objects` layer 1.
    return meadowMap(mapColumns, mapRows, properties, {ground, things});
}

nlohmann::json& tiles(nlohmann::json& map) {
    return map["layers"][0]["data"];
}
nlohmann::json& objects(nlohmann::json& map) {
    return map["layers"][1]["objects"];
}
// Returns a reference into the map, so assignments change it in place. An unknown id throws, which
// keeps a case from passing or failing on a map it never altered.
nlohmann::json& object(nlohmann::json& map, int id) {
    for (auto& o : objects(map))
        if (o["id"] == id) return o;
    throw std::out_of_range("no object " + std::to_string(id));
}
// Changes only a property that is already there and keeps its declared type; an unknown name
// leaves the map as it was.
void setProperty(nlohmann::json& map, const std::string& name, nlohmann::json value) {
    for (auto& p : map["properties"])
        if (p["name"] == name) p["value"] = std::move(value);
}
void removeProperty(nlohmann::json& map, const std::string& name) {
    auto& list = map["properties"];
    list.erase(
        std::remove_if(list.begin(), list.end(), [&](const auto& p) { return p["name"] == name; }),
        list.end());
}
// Map properties that name the object stay behind and would then point at nothing, so cases that
// take away the start, the lever or the sign platform remove the property as well.
void removeObject(nlohmann::json& map, int id) {
    auto& list = objects(map);
    list.erase(
        std::remove_if(list.begin(), list.end(), [&](const auto& o) { return o["id"] == id; }),
        list.end());
}
/// Empties a column of the ground from `fromRow` down, or fills it with `tile`.
void digColumn(nlohmann::json& map, int column, int fromRow, unsigned tile = 0) {
    // Rows count from the top: starting at `groundTopRow` clears the whole ground of the column,
    // starting at `mapRows - 1` touches the bottom row alone.
    for (int row = fromRow; row < mapRows; ++row)
        tiles(map)[static_cast<size_t>(row * mapColumns + column)] = tile;
}

// One way to spoil the good level, with the complete list of findings it must cause, in
// LevelCheck's order.
struct BrokenMap {
    // Becomes part of the test's name, so it must be unique and made of letters and digits.
    const char* name;
    std::function<void(nlohmann::json&)> breakIt;
    std::vector<std::string> findings;  // after "maps/1.tmj: "
};

// GoogleTest finds this overload by the type's namespace and uses it to show the parameter;
// without it the struct would be printed as raw bytes.
void PrintTo(const BrokenMap& map, std::ostream* out) {
    *out << map.name;
}

// A new game for each call keeps settings and scene objects of one map out of the next. `file`
// does more than label the findings: a numbered name such as maps/1.tmj brings in the demands made
// on levels of the chapters, and its number is what `levelNumber` is held against.
std::vector<std::string> check(const nlohmann::json& map, const std::string& file) {
    ShippedGame game;
    game->settings().setString("SelectedPlayer", "Cat");
    const nlohmann::json scene = engine::TiledMapReader(*game).convert(map, file);
    game->loadSceneData(scene, file);
    return LevelCheck(*game, file, map, scene).findings();
}

TEST(LevelCheck, PassesASoundLevel) {
    EXPECT_EQ(check(goodLevel(), "maps/1.tmj"), std::vector<std::string>{});
}

// Lessons, the Sandbox and challenge maps need no keys, lever or results panel.
TEST(LevelCheck, AsksOnlyLevelsOfTheChaptersForTheirMachinery) {
    nlohmann::json lesson = goodLevel();
    for (int id : {key0Id, key1Id, key2Id, checkpointId}) removeObject(lesson, id);
    EXPECT_EQ(check(lesson, "maps/Lesson.tmj"), std::vector<std::string>{});
    EXPECT_TRUE(LevelCheck::isLevel("maps/12.tmj"));
    // A leading digit is not enough: the whole name has to be a number.
    EXPECT_FALSE(LevelCheck::isLevel("maps/1Game.tmj"));
    EXPECT_FALSE(LevelCheck::isLevel("maps/Sandbox.tmj"));
}

class BrokenMaps : public testing::TestWithParam<BrokenMap> {};

TEST_P(BrokenMaps, AreRefusedWithTheirFinding) {
    nlohmann::json map = goodLevel();
    GetParam().breakIt(map);
    std::vector<std::string> expected;
    for (const std::string& finding : GetParam().findings)
        expected.push_back("maps/1.tmj: " + finding);
    // Compares the whole list, so an additional finding fails the test just as a missing one does.
    EXPECT_EQ(check(map, "maps/1.tmj"), expected);
}

// The landing height is the top of the bottom row, 20 − 19 = 1, which is where the dug shaft of
// the pocket case ends.
const std::string pocket =
    ": a pocket: the hero can land here (y 1.00) and neither get out towards the way on nor die";

INSTANTIATE_TEST_SUITE_P(
    Findings, BrokenMaps,
    testing::Values(
        BrokenMap{"AnEndlessFall",
                  [](auto& map) {
                      removeObject(map, killZoneId);
                      // No second finding is expected for the missing property: it is asked for
                      // where spikes, water or doors would switch the zone off, and this map has
                      // none.
                      removeProperty(map, "killZone");
                      digColumn(map, 30, 0);
                  },
                  {"layer 'Ground': column 30: a fall down this column never ends: no lasting "
                   "ground and no active kill zone below (the hero gets here from y 11.00)"}},
        BrokenMap{"WaterSwitchesTheKillZoneOff",
                  [](auto& map) { digColumn(map, 30, groundTopRow, water); },
                  {"layer 'Ground': column 30: a fall down this column never ends: no lasting "
                   "ground and no active kill zone below (the hero gets here from y 11.00)"}},
        BrokenMap{"APocket",
                  [](auto& map) {
                      // Digs a shaft three columns wide and then puts its floor back, in this
                      // order because the first call empties the bottom row too. The floor's top
                      // is at y 1 and the banks are at y 11, ten tiles up.
                      for (int column = 28; column <= 30; ++column)
                          digColumn(map, column, groundTopRow),
                              digColumn(map, column, mapRows - 1, earth);
                  },
                  {"layer 'Ground': columns 28–30" + pocket}},
        BrokenMap{"TheWayOnCutOff",
                  [](auto& map) {
                      // The wall fills column 33 from the map's top down to the ground, between
                      // the start at x 3 and the lever at x 36, and leaves no gap above to jump
                      // through.
                      for (int row = 0; row < groundTopRow; ++row)
                          tiles(map)[static_cast<size_t>(row * mapColumns + 33)] = earth;
                  },
                  {"layer 'Objects': object 1: the way on (the lever or the level's end) cannot "
                   "be reached from the start"}},
        BrokenMap{
            "ACoinInsideAWall",
            [](auto& map) {
                // Moves the coin to (22.5, 10.5), the middle of the grass tile in column 22, row
                // 9. Its usual x of 22 is exactly on the border of two columns.
                object(map, firstCoinId)["x"] = 22.5f * 16;
                object(map, firstCoinId)["y"] = (mapRows - 10.5f) * 16;
            },
            {"layer 'Objects': object 9: lies inside solid ground (layer 'Ground': column 22)"}},
        BrokenMap{"AKeyOnSpikes",
                  [](auto& map) {
                      // The spikes cover x 15 to 17 and y 13.5 to 14.5, with key 2 at (16, 14) in
                      // their middle. Id 40 is clear of the ids 1 to 18 in use.
                      objects(map).push_back({{"id", 40},
                                              {"type", "spikes"},
                                              {"x", 15 * 16},
                                              {"y", (mapRows - 14.5f) * 16},
                                              {"width", 32},
                                              {"height", 16}});
                  },
                  {"layer 'Objects': object 5: lies on spikes (layer 'Objects': object 40)"}},
        BrokenMap{"TheStartInsideTheGround",
                  [](auto& map) { object(map, startId)["y"] = (mapRows - 10) * 16; },
                  {"layer 'Objects': object 1: the start puts the heroes inside solid ground "
                   "(layer 'Ground': column 2)"}},
        BrokenMap{"NoStart",
                  [](auto& map) {
                      removeProperty(map, "start");
                      removeObject(map, startId);
                  },
                  {"map property 'start' is missing: the heroes have nowhere to begin"}},
        BrokenMap{"TheStartOutsideTheMap",
                  [](auto& map) { object(map, startId)["x"] = -5 * 16; },
                  {"layer 'Objects': object 1: the start lies outside the map"}},
        BrokenMap{"NoKey1",
                  [](auto& map) { removeObject(map, key1Id); },
                  {"the level has no key 1 (key_1)"}},
        BrokenMap{"AKeyOutsideTheMap",
                  [](auto& map) { object(map, key2Id)["y"] = -2 * 16; },
                  {"layer 'Objects': object 5: the key 2 lies outside the map"}},
        BrokenMap{"NoSignPlatform",
                  [](auto& map) {
                      removeProperty(map, "signPlatform");
                      removeObject(map, signPlatformId);
                  },
                  {"map property 'signPlatform' is missing: the keys show it"}},
        BrokenMap{"NoCheckpoint",
                  [](auto& map) { removeObject(map, checkpointId); },
                  {"the level has no checkpoint"}},
        BrokenMap{"NoLever",
                  [](auto& map) {
                      removeProperty(map, "lever");
                      removeObject(map, leverId);
                  },
                  {"map property 'lever' is missing: the boss key shows it"}},
        BrokenMap{"ALeverThatIsNone",
                  [](auto& map) { setProperty(map, "lever", firstCoinId + 9); },
                  {"layer 'Objects': object 18: the map's lever has no LeverCtrl"}},
        BrokenMap{"TheWrongLevelNumber",
                  [](auto& map) { setProperty(map, "levelNumber", 3); },
                  {"map property 'levelNumber' is 3: level 1 unlocks level 2"}},
        BrokenMap{"StarsOutOfOrder",
                  [](auto& map) { setProperty(map, "ScoreForTwoStars", 100); },
                  {"the star thresholds are out of order: ScoreForOneStar 49, ScoreForTwoStars "
                   "100, ScoreForThreeStars 90 (one star ≤ two ≤ three)"}},
        BrokenMap{"ScoresThatEarnNoStar",
                  [](auto& map) { setProperty(map, "ScoreForOneStar", 30); },
                  {"scores 31 to 49 earn no star: ScoreForOneStar is 30, ScoreForTwoStars − 1 is "
                   "49"}},
        BrokenMap{"TheNextLevelOutOfReach",
                  [](auto& map) { setProperty(map, "ScoreForNextLevel", 500); },
                  {"ScoreForNextLevel 500 cannot be reached: the coins placed make 100 (10 coins, "
                   "0 big coins)"}},
        BrokenMap{"SpikesWithoutAKillZone",
                  [](auto& map) {
                      // Only the property goes; the zone object stays in the map.
                      removeProperty(map, "killZone");
                      // Half a tile high and resting on the ground, these spikes end at y 11.5,
                      // below the coins at y 12, so that no coin is reported as lying on them.
                      objects(map).push_back({{"id", 40},
                                              {"type", "spikes"},
                                              {"x", 24 * 16},
                                              {"y", (mapRows - 11.5f) * 16},
                                              {"width", 32},
                                              {"height", 8}});
                  },
                  {"map property 'killZone' is missing: spikes, water and doors switch it off"}},
        BrokenMap{"AKillZoneThatIsNone",
                  [](auto& map) { setProperty(map, "killZone", checkpointId); },
                  {"layer 'Objects': object 7: the map's killZone has no GarbageCtrl: it catches "
                   "nothing"}},
        BrokenMap{"APlatformWithoutAnEnd",
                  [](auto& map) {
                      // The marker gives `pos2` and `startPos` a real object to name, which leaves
                      // the absent `pos1` as the single thing to report.
                      objects(map).push_back(point(40, "marker", 26, 14));
                      nlohmann::json platform = point(41, "moving_platform", 26, 14);
                      platform["properties"] = {mapProperty("pos2", "object", 40),
                                                mapProperty("startPos", "object", 40)};
                      objects(map).push_back(platform);
                  },
                  {"layer 'Objects': object 41: its end 'pos1' names no object: it cannot "
                   "move"}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
