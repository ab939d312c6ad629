#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>

#include <nlohmann/json.hpp>

#include "EditorArt.h"
#include "MapConverter.h"
#include "PlaceableThings.h"
#include "TiledProjectWriter.h"
#include "app/GameClasses.h"
#include "platform/core/ClassRegistry.h"
#include "platform/maps/TiledMapReader.h"
#include "support/ShippedGame.h"
#include "support/TempFolder.h"
#include "support/TestPaths.h"

namespace {

nlohmann::json readJson(const std::filesystem::path& file) {
    return nlohmann::json::parse(std::ifstream(file));
}

std::filesystem::path assets() {
    return std::filesystem::path(testPaths::sourceDir()) / "assets";
}

/// The project as the tool writes it from the shipped classes, templates and sprites.
struct Project {
    EditorArt art{assets() / "sprites"};
    TiledProjectWriter writer{gameClassRegistry(), assets() / "templates", art};
};

Project& project() {
    static Project shared;
    return shared;
}

// Fields that no designer should touch: how the engine draws, animates, sounds and simulates a
// thing, the template's own parts and the game's running state. "*" is every field.
const std::map<std::string, std::set<std::string>>& internals() {
    static const std::map<std::string, std::set<std::string>> fields = {
        {"SpriteRenderer", {"drawMode", "size", "sortingLayer", "sortingOrder", "material"}},
        {"Animator", {"*"}},
        {"AudioSource", {"*"}},
        {"PhysicsBody", {"*"}},
        {"ParticleSystem", {"*"}},
        {"DestroyWithDelay", {"*"}},
        {"Canvas", {"*"}},
        {"FocusGroup", {"*"}},
        {"BooleanTracker", {"*"}},
        {"BoxCollider", {"isTrigger", "friction", "bounciness"}},
        {"CircleCollider", {"isTrigger", "friction", "bounciness"}},
        {"WorldText", {"font", "sortingLayer", "sortingOrder"}},
        {"CoinCtrl", {"coinFX", "startFlying"}},
        {"KeyCtrl", {"keyNumber"}},
        {"DragonRidePLatform", {"DragonMove", "anim"}},
        {"PurpleKeyCtrl", {"purpleKeyOn"}},
        {"BossOneAI", {"bossBullet", "bossHealth"}},
        {"SignCtrl", {"BossLaugh", "bossHealthText", "volume"}},
        {"LeverCtrl", {"leverPulled"}},
        {"CandleBurns", {"*"}},
        {"PowerUP", {"*"}},
        {"Powerups", {"*"}},
        {"pointerUp", {"*"}},
        {"pointerUp2", {"*"}},
        {"UPpoint", {"*"}},
        {"WaitPointer", {"*"}},
        {"Zombiegrab", {"*"}},
        {"ZombiegrabRightSide", {"*"}},
    };
    return fields;
}

/// The component class a type's property sets, found as the map reader finds it.
std::string ownerOf(const std::string& property, const nlohmann::json& templateData) {
    if (const auto dot = property.find('.'); dot != std::string::npos)
        return property.substr(0, dot);
    for (const std::string& owner : rootClasses(templateData))
        if (const auto* info = gameClassRegistry().find(owner);
            info && info->fields.typeOf(property))
            return owner;
    return "";
}

std::string fieldOf(const std::string& property) {
    const auto dot = property.find('.');
    return dot == std::string::npos ? property : property.substr(dot + 1);
}

// Every type lists only what a designer sets; the engine's and the template's own workings stay
// out of the editor.
TEST(TiledProject, TypesListOnlyTheFieldsADesignerSets) {
    const nlohmann::json types = project().writer.objectTypes();
    ASSERT_EQ(types.size(), placeableThings().size());
    for (const auto& type : types) {
        const std::string name = type["name"];
        const nlohmann::json data = readJson(assets() / "templates" / (name + ".json"));
        for (const auto& property : type["properties"]) {
            const std::string owner = ownerOf(property["name"], data);
            SCOPED_TRACE(name + ": " + property["name"].get<std::string>());
            ASSERT_FALSE(owner.empty()) << "the reader would find no component for it";
            const auto internal = internals().find(owner);
            if (internal == internals().end()) continue;
            EXPECT_FALSE(internal->second.contains("*") ||
                         internal->second.contains(fieldOf(property["name"])))
                << "no designer should touch " << owner << "." << fieldOf(property["name"]);
        }
    }
}

// What a designer does set is there, named as a designer reads it.
TEST(TiledProject, TypesListWhatADesignerSetsUnderItsOwnName) {
    const std::map<std::string, std::vector<std::string>> expected = {
        {"moving_platform", {"pos1", "pos2", "speed", "startPos"}},
        {"enemy_spawner", {"enemy", "spawnDelay"}},
        {"fish_spawner", {"fish", "spawnDelay"}},
        {"help_board", {"text", "WorldText.color"}},
        {"lever", {"dog", "stairs"}},
        {"wake_zone", {"bossOn", "size", "offset"}},
    };
    for (const auto& type : project().writer.objectTypes()) {
        const auto wanted = expected.find(type["name"]);
        if (wanted == expected.end()) continue;
        std::vector<std::string> names;
        for (const auto& property : type["properties"]) names.push_back(property["name"]);
        EXPECT_THAT(names, testing::IsSupersetOf(wanted->second)) << wanted->first;
    }
}

// Each kind of thing has a colour of its own, and every type shows its kind's.
TEST(TiledProject, EachKindOfThingHasItsOwnColour) {
    std::set<std::string> colours;
    for (const auto kind : {ThingKind::Pickup, ThingKind::Hazard, ThingKind::Enemy,
                            ThingKind::Platform, ThingKind::Machinery})
        colours.insert(kindColour(kind));
    EXPECT_EQ(colours.size(), 5u);
    for (const auto& type : project().writer.objectTypes())
        EXPECT_EQ(type["color"], kindColour(*kindOf(type["name"].get<std::string>())))
            << type["name"];
}

// The objects tileset holds one tile per placeable template, its picture drawn at the size the
// tile gives, and keeps the ids a map already holds when templates come and go.
TEST(ObjectsTileset, ShowsEveryPlaceableThingAndKeepsItsIds) {
    TempFolder folder;
    project().writer.drawArt(folder.path());
    const nlohmann::json tileset = project().writer.objectsTileset(nullptr);
    std::set<std::string> classes;
    std::set<int> ids;
    for (const auto& tile : tileset["tiles"]) {
        const std::string name = tile["type"];
        classes.insert(name);
        ids.insert(tile["id"].get<int>());
        EXPECT_EQ(tile["image"], "../art/objects/" + name + ".png");
        const auto picture = folder.path() / "art" / "objects" / (name + ".png");
        ASSERT_TRUE(std::filesystem::exists(picture)) << name;
        std::ifstream png(picture, std::ios::binary);
        unsigned char header[24];
        png.read(reinterpret_cast<char*>(header), sizeof header);
        const int width = header[16] << 24 | header[17] << 16 | header[18] << 8 | header[19];
        const int height = header[20] << 24 | header[21] << 16 | header[22] << 8 | header[23];
        EXPECT_EQ(width, tile["imagewidth"]) << name;
        EXPECT_EQ(height, tile["imageheight"]) << name;
    }
    EXPECT_EQ(classes.size(), placeableThings().size());
    EXPECT_EQ(ids.size(), placeableThings().size());
    EXPECT_EQ(tileset["tiles"][0]["type"], "coin");
    EXPECT_EQ(tileset["tiles"][0]["imagewidth"], 16) << "a coin is its 16-pixel frame";

    // A map holds "coin" as tile 5: it stays 5, and the tile that held 5 moves to a new id.
    nlohmann::json previous = {{"tiles", {{{"id", 5}, {"type", "coin"}}}}};
    const nlohmann::json kept = project().writer.objectsTileset(previous);
    std::map<std::string, int> idOf;
    for (const auto& tile : kept["tiles"]) idOf[tile["type"]] = tile["id"];
    EXPECT_EQ(idOf["coin"], 5);
    EXPECT_EQ(std::set<int>(ids.begin(), ids.end()).size(), idOf.size());
}

// Whatever a shipped map places is a placeable thing, so it has a tile and a type.
TEST(ObjectsTileset, HoldsEveryThingTheShippedMapsPlace) {
    for (const auto& entry : std::filesystem::directory_iterator(assets() / "maps")) {
        if (entry.path().extension() != ".tmj") continue;
        const nlohmann::json map = readJson(entry.path());
        for (const auto& layer : map["layers"]) {
            if (layer["type"] != "objectgroup") continue;
            for (const auto& object : layer["objects"]) {
                if (object.value("type", std::string()).empty()) continue;
                EXPECT_TRUE(kindOf(object["type"].get<std::string>()))
                    << entry.path().filename() << ": " << object["type"];
            }
        }
    }
}

// A map of the earlier layout (typed points, "Class.field" properties, pictures under build/)
// is converted into tile objects that the game places exactly where it placed the points, and
// converting again changes nothing.
TEST(MapConversion, PutsEveryThingWhereItStoodAndCanRunAgain) {
    TempFolder folder;
    const auto maps = folder.path() / "maps";
    std::filesystem::create_directories(maps / "tilesets");
    std::filesystem::copy_file(assets() / "maps" / "tilesets" / "objects.tsj",
                               maps / "tilesets" / "objects.tsj");
    auto point = [](int id, const char* type, double x, double y) {
        return nlohmann::json{{"id", id},   {"type", type}, {"point", true},
                              {"x", x},     {"y", y},       {"name", ""},
                              {"width", 0}, {"height", 0},  {"visible", true}};
    };
    nlohmann::json lever = point(3, "lever", 100, 60);
    lever["rotation"] = 30;
    nlohmann::json platform = point(4, "moving_platform", 140, 40);
    platform["properties"] = {{{"name", "MovingPlatform.speed"}, {"type", "float"}, {"value", 3}}};
    const nlohmann::json ledge = {{"id", 6},    {"type", "platform"}, {"x", 32},
                                  {"y", 100},   {"width", 48},        {"height", 16},
                                  {"name", ""}, {"visible", true}};
    const nlohmann::json zone = {{"id", 5},    {"type", "kill_zone"}, {"x", 0},
                                 {"y", 150},   {"width", 320},        {"height", 16},
                                 {"name", ""}, {"visible", true}};
    const nlohmann::json old = {
        {"type", "map"},
        {"orientation", "orthogonal"},
        {"width", 20},
        {"height", 10},
        {"tilewidth", 16},
        {"tileheight", 16},
        {"tilesets", nlohmann::json::array()},
        {"layers",
         {{{"type", "objectgroup"},
           {"name", "Objects"},
           {"objects",
            {point(1, "coin", 40, 50), point(2, "dropping_platform", 70.5, 90), lever, platform,
             zone, ledge}}}}}};
    std::ofstream(maps / "old.tmj") << old.dump(1);
    std::ofstream(maps / "tilesets" / "ground.tsj")
        << R"({"type": "tileset", "image": "../../../build/assets/sprites/tiles_meadow.png"})";

    MapConverter converter(gameClassRegistry(), assets() / "templates");
    converter.convertFile(maps / "old.tmj");
    converter.convertFile(maps / "tilesets" / "ground.tsj");
    const nlohmann::json converted = readJson(maps / "old.tmj");
    EXPECT_EQ(readJson(maps / "tilesets" / "ground.tsj")["image"],
              "../art/sprites/tiles_meadow.png");
    converter.convertFile(maps / "old.tmj");
    EXPECT_EQ(readJson(maps / "old.tmj"), converted) << "a second run changes nothing";

    const auto& objects = converted["layers"][0]["objects"];
    EXPECT_EQ(converted["tilesets"],
              nlohmann::json::parse(R"([{"firstgid": 1, "source": "tilesets/objects.tsj"}])"));
    for (int i = 0; i < 4; ++i) {
        EXPECT_TRUE(objects[i].contains("gid")) << i;
        EXPECT_FALSE(objects[i].contains("point")) << i;
        EXPECT_EQ(objects[i]["type"], "") << "the tile names the template";
    }
    EXPECT_EQ(objects[3]["properties"][0]["name"], "speed");
    EXPECT_EQ(objects[4], zone) << "a rectangle of a thing without a picture stays";
    EXPECT_TRUE(objects[5].contains("gid")) << "a plank ledge shows its planks";
    EXPECT_EQ(objects[5]["width"], 48);
    EXPECT_EQ(objects[5]["y"], 116) << "by its bottom-left corner";

    ShippedGame game;
    engine::TiledMapReader reader(*game);
    const nlohmann::json before = reader.convert(old, "maps/old.tmj")["objects"];
    const nlohmann::json after = reader.convert(converted, "maps/old.tmj")["objects"];
    ASSERT_EQ(before.size(), after.size());
    for (size_t i = 0; i < before.size(); ++i) {
        SCOPED_TRACE(before[i]["name"].get<std::string>());
        EXPECT_EQ(after[i]["template"], before[i]["template"]);
        for (int axis = 0; axis < 3; ++axis)
            EXPECT_NEAR(after[i]["position"][axis].get<double>(),
                        before[i]["position"][axis].get<double>(), 1e-4);
        EXPECT_EQ(after[i].value("rotation", 0.0), before[i].value("rotation", 0.0));
        EXPECT_EQ(after[i].value("fields", nlohmann::json()),
                  before[i].value("fields", nlohmann::json()));
    }
}

}  // namespace
