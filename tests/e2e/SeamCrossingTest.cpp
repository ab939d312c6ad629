#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/StoredSettings.h"
#include "platform/input/Input.h"
#include "platform/maps/TiledMapReader.h"
#include "player/PlayerCtrl.h"
#include "support/MeadowMap.h"
#include "support/ShippedGame.h"

namespace {

// A small meadow map with the level frame: 48 × 12 tiles, its ground's top at y 3, the join
// under test at x 24. The hero walks to and fro across the join with nothing else in the way.
constexpr int mapColumns = 48, mapRows = 12;
constexpr int groundTopRow = 9;  // the top row of ground: its top edge is at y 3
constexpr float groundTop = 3;
constexpr unsigned grassTile = 2, earthTile = 5;  // global ids in meadow.tsj (first gid 1)

/// Map pixels of a world point on this map (origin 0, 0; y down from the top).
float mapX(float x) {
    return x * 16;
}
float mapY(float y) {
    return (static_cast<float>(mapRows) - y) * 16;
}

/// A tile layer of ground columns [from, to) whose top row is `top`, down to the map's bottom.
nlohmann::json groundLayer(const std::string& name, int from, int to, int top = groundTopRow) {
    std::vector<unsigned> data(mapColumns * mapRows, 0);
    for (int row = top; row < mapRows; ++row)
        for (int column = from; column < to; ++column)
            data[static_cast<size_t>(row * mapColumns + column)] =
                row == top ? grassTile : earthTile;
    return {{"type", "tilelayer"},
            {"name", name},
            {"width", mapColumns},
            {"height", mapRows},
            {"data", data}};
}

/// A point object of a template's own size at a world point.
nlohmann::json thing(int id, const std::string& type, float x, float y,
                     nlohmann::json properties = nlohmann::json::array()) {
    return {{"id", id},      {"type", type}, {"x", mapX(x)}, {"y", mapY(y)},
            {"point", true}, {"width", 0},   {"height", 0},  {"properties", properties}};
}

nlohmann::json objectProperty(const std::string& name, int id) {
    return mapProperty(name, "object", id);
}

/// One kind of join: the map's layers and things, and the span of ground the hero's centre
/// turns back at (left, right), which has every join of the kind between.
struct Join {
    const char* name;
    std::vector<nlohmann::json> layers;
    std::vector<nlohmann::json> things;
    float left, right;
};

/// A parked shuttle: both ends and the start at its own place, so it stands still.
std::vector<nlohmann::json> parked(int id, const std::string& type, float x, float y) {
    const nlohmann::json ends = {objectProperty("pos1", id + 1), objectProperty("pos2", id + 1),
                                 objectProperty("startPos", id + 1)};
    return {thing(id, type, x, y, ends), thing(id + 1, "marker", x, y)};
}

std::vector<Join> joins() {
    std::vector<Join> list;
    list.push_back({"TileGround", {groundLayer("Ground", 0, mapColumns)}, {}, 23, 25});
    list.push_back({"TwoTileLayers",
                    {groundLayer("GroundA", 0, 24), groundLayer("GroundB", 24, mapColumns)},
                    {},
                    23,
                    25});
    list.push_back({"Crates",
                    {groundLayer("Ground", 0, 24), groundLayer("Low", 24, 27, groundTopRow + 1),
                     groundLayer("Beyond", 27, mapColumns)},
                    {thing(10, "crate", 24.5f, 2.5f), thing(11, "crate", 25.5f, 2.5f),
                     thing(12, "crate", 26.5f, 2.5f)},
                    23,
                    28});
    // The open gate's bridge lies 3 left of the gate and 1.725 below it, 3 × 0.5.
    list.push_back({"GateBridge",
                    {groundLayer("Ground", 0, 24), groundLayer("Beyond", 27, mapColumns),
                     groundLayer("Chasm", 24, 27, mapRows - 1)},
                    {thing(10, "colour_gate_open", 28.5f, groundTop + 1.475f)},
                    23,
                    28});
    auto shuttle = [](const char* name, const char* type, float x, float y, float leftEdge,
                      float rightEdge) {
        return Join{name,
                    {groundLayer("Ground", 0, static_cast<int>(std::ceil(leftEdge))),
                     groundLayer("Beyond", static_cast<int>(rightEdge), mapColumns),
                     groundLayer("Pit", 0, mapColumns, mapRows - 1)},
                    parked(10, type, x, y),
                    leftEdge - 1,
                    rightEdge + 1};
    };
    list.push_back(shuttle("MovingPlatform", "moving_platform", 25, groundTop - 0.25f, 24, 26));
    // The dragon's back is 2.4 wide, 0.2 left of and 0.2 below its centre: its left end lies
    // over the near ground, its right end meets the far ground.
    list.push_back(shuttle("Dragon", "dragon", 26, groundTop - 0.05f, 24.6f, 27));
    Join dropping = shuttle("DroppingPlatform", "dropping_platform", 25, groundTop - 0.25f, 24, 26);
    dropping.things = {thing(10, "dropping_platform", 25, groundTop - 0.25f,
                             {{{"name", "droppingDelay"}, {"type", "float"}, {"value", 1e6}}})};
    list.push_back(dropping);
    auto planks = [](int id, float from, float width) {
        return nlohmann::json{{"id", id},
                              {"type", "platform"},
                              {"x", mapX(from)},
                              {"y", mapY(groundTop)},
                              {"width", width * 16},
                              {"height", 8}};
    };
    list.push_back({"Planks",
                    {groundLayer("Ground", 0, 24), groundLayer("Beyond", 30, mapColumns),
                     groundLayer("Pit", 24, 30, mapRows - 1)},
                    {planks(10, 24, 3), planks(11, 27, 3)},
                    23,
                    31});
    return list;
}

nlohmann::json mapOf(const Join& join) {
    nlohmann::json layers = join.layers;
    nlohmann::json objects = join.things;
    objects.push_back(thing(1, "marker", join.left, groundTop + 0.6f));
    layers.push_back({{"type", "objectgroup"}, {"name", "Objects"}, {"objects", objects}});
    return meadowMap(mapColumns, mapRows,
                     {mapProperty("maxTime", "float", 1e6), objectProperty("start", 1)}, layers);
}

/// A join crossed at a speed: the hero's speedBoost, in units a second. The heroes run at 5;
/// walking is 2, the pace of a hero nudged along (and the slowest over a join).
struct Crossing {
    Join join;
    int speed;
};

void PrintTo(const Crossing& crossing, std::ostream* out) {
    *out << crossing.join.name << " at " << crossing.speed << " units a second";
}

class SeamCrossing : public testing::TestWithParam<Crossing> {};

constexpr int crossingsEachWay = 1000;

// The hero walks across the join 1,000 times each way, turning back a little further each time
// so that its feet meet the join at every point between two physics steps. It never stops: in
// every tenth of a second it gets at least half as far as its speed takes it.
TEST_P(SeamCrossing, TheHeroNeverStopsOnAJoin) {
    ShippedGame game;
    game->settings().setString("SelectedPlayer", "Cat");
    const std::string file = "maps/Seams.tmj";
    game->loadSceneData(engine::TiledMapReader(*game).convert(mapOf(GetParam().join), file),
                        "Seams");
    if (engine::GameObject* gate = game->activeScene().findPath("colour_gate_open"))
        gate->setActive(true);
    game.run(0.5f);
    engine::GameObject* cat = game->activeScene().findPath("Cat");
    ASSERT_NE(cat, nullptr);
    PlayerCtrl& hero = cat->requireComponent<PlayerCtrl>();
    hero.speedBoost = GetParam().speed;
    engine::Input& input = engine::Input::of(*game);
    const float left = GetParam().join.left, right = GetParam().join.right;
    constexpr int window = 6;  // frames: a tenth of a second
    const float least = 0.5f * static_cast<float>(GetParam().speed) * window / 60;
    int crossings = 0, stops = 0;  // a pass that stops ends there, and the next turns back
    float slowest = 1e9f;
    for (int pass = 0; pass < 2 * crossingsEachWay; ++pass) {
        const bool rightwards = pass % 2 == 0;
        // A golden-ratio walk through the turn points spreads them evenly over 0.2 units.
        const float jitter = 0.2f * std::fmod(static_cast<float>(pass) * 0.6180339f, 1.0f);
        const float goal = rightwards ? right + jitter : left - jitter;
        input.setKey(engine::Key::Right, rightwards);
        input.setKey(engine::Key::Left, !rightwards);
        // The first frame of a pass still ends the last one: its physics steps run before the
        // hero turns.
        constexpr int turning = 2;
        std::vector<float> track;
        bool stopped = false;
        while (!stopped) {
            const float x = cat->transform().position().x;
            if (rightwards ? x >= goal : x <= goal) break;
            track.push_back(x);
            const size_t now = track.size() - 1;
            if (now >= turning + window) {
                const float progress = std::fabs(track[now] - track[now - window]);
                slowest = std::min(slowest, progress);
                stopped = progress < least;
            }
            game->runFrame(1.0f / 60);
        }
        ++(stopped ? stops : crossings);
        ASSERT_GT(cat->transform().position().y, groundTop) << "fell at pass " << pass;
    }
    EXPECT_EQ(crossings, 2 * crossingsEachWay);
    EXPECT_EQ(stops, 0) << "slowest tenth of a second: " << slowest << " units";
}

std::vector<Crossing> crossings() {
    std::vector<Crossing> list;
    for (const Join& join : joins())
        for (int speed : {2, 5}) list.push_back({join, speed});
    return list;
}

INSTANTIATE_TEST_SUITE_P(Joins, SeamCrossing, testing::ValuesIn(crossings()), [](const auto& info) {
    return std::string(info.param.join.name) + (info.param.speed == 5 ? "Running" : "Walking");
});

}  // namespace
