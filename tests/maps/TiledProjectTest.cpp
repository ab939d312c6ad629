/*
 * Checks what the map editor is given and what becomes of maps written before it, always against
 * the shipped classes, templates and sprites. One lazily built project supplies the object types
 * and the objects tileset to the tests that need them. Those tests move between three views of a
 * thing, its title, its template name and its template's JSON, and compare the generated JSON with
 * the placeable list. The last test writes a map of the old layout to a temporary folder, converts
 * it twice in place, then reads the old and new forms through the game's own map reader and
 * compares the resulting objects.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cctype>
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

// A file that cannot be opened makes the parser throw, so a wrong path ends the test with an error
// instead of yielding an empty value that later lookups would quietly accept.
nlohmann::json readJson(const std::filesystem::path& file) {
    return nlohmann::json::parse(std::ifstream(file));
}

std::filesystem::path assets() {
    return std::filesystem::path(testPaths::sourceDir()) / "assets";
}

/// The project as the tool writes it from the shipped classes, templates and sprites.
struct Project {
    // Must stay declared above `writer`: members are initialised in declaration order, and the
    // writer's constructor is handed this object.
    EditorArt art{assets() / "sprites"};
    TiledProjectWriter writer{gameClassRegistry(), assets() / "templates", art};
};

// Built at the first call and then shared by every test in the process, so the sprites and
// templates are not loaded anew for each one. A test should therefore not leave the writer in a
// state that another would notice.
Project& project() {
    static Project shared;
    return shared;
}

// Fields that no designer should touch: how the engine draws, animates, sounds and simulates a
// thing, the template's own parts and the game's running state. "*" is every field.
const std::map<std::string, std::set<std::string>>& internals() {
    // Keyed by component class, with bare field names as values. A class that has no entry is
    // unrestricted, so a new component with inner workings needs a line here before the test can
    // guard them.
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
    // A dotted name states its owner outright: "WorldText.color" gives "WorldText". Neither the
    // class nor the field is looked up in the registry on this path.
    if (const auto dot = property.find('.'); dot != std::string::npos)
        return property.substr(0, dot);
    // A bare name such as "speed" goes to the first root class whose registered fields include it,
    // so when two classes share a field name their order decides. Classes unknown to the registry
    // are passed over.
    for (const std::string& owner : rootClasses(templateData))
        if (const auto* info = gameClassRegistry().find(owner);
            info && info->fields.typeOf(property))
            return owner;
    // The empty string means that no root class has the field; the caller asserts against it.
    return "";
}

// Gives the part after the first dot, so "WorldText.color" becomes "color", while a bare "speed"
// comes back whole. It complements `ownerOf`, which takes the part before the dot.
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
        // The type carries the title a designer reads, so it has to be turned back into the
        // template name before the template's file can be found.
        const std::string name = templateOf(type["name"].get<std::string>());
        const nlohmann::json data = readJson(assets() / "templates" / (name + ".json"));
        for (const auto& property : type["properties"]) {
            const std::string owner = ownerOf(property["name"], data);
            SCOPED_TRACE(name + ": " + property["name"].get<std::string>());
            ASSERT_FALSE(owner.empty()) << "the reader would find no component for it";
            const auto internal = internals().find(owner);
            if (internal == internals().end()) continue;
            // Either the class is closed entirely by "*" or this one field is listed.
            // "BoxCollider.isTrigger" would fail here, whereas "BoxCollider.size" passes because
            // only three other fields of that class are listed.
            EXPECT_FALSE(internal->second.contains("*") ||
                         internal->second.contains(fieldOf(property["name"])))
                << "no designer should touch " << owner << "." << fieldOf(property["name"]);
        }
    }
}

// What a designer does set is there, named as a designer reads it.
TEST(TiledProject, TypesListWhatADesignerSetsUnderItsOwnName) {
    // Keyed by template name. "WorldText.color" keeps its class prefix while the other fields are
    // bare, so both ways of naming a property are covered.
    const std::map<std::string, std::vector<std::string>> expected = {
        {"moving_platform", {"pos1", "pos2", "speed", "startPos"}},
        {"enemy_spawner", {"enemy", "spawnDelay"}},
        {"fish_spawner", {"fish", "spawnDelay"}},
        {"help_board", {"text", "WorldText.color"}},
        {"lever", {"dog", "stairs"}},
        {"wake_zone", {"bossOn", "size", "offset"}},
    };
    for (const auto& type : project().writer.objectTypes()) {
        const auto wanted = expected.find(templateOf(type["name"].get<std::string>()));
        if (wanted == expected.end()) continue;
        std::vector<std::string> names;
        for (const auto& property : type["properties"]) names.push_back(property["name"]);
        // Extra properties and any order are accepted; only the absence of a wanted name fails. A
        // type can thus gain fields without a change here.
        EXPECT_THAT(names, testing::IsSupersetOf(wanted->second)) << wanted->first;
    }
}

// Each kind of thing has a colour of its own, and every type shows its kind's.
TEST(TiledProject, EachKindOfThingHasItsOwnColour) {
    // Equal colours collapse into one entry, so a size of 5 proves that the five kinds differ
    // pairwise.
    std::set<std::string> colours;
    for (const auto kind : {ThingKind::Pickup, ThingKind::Hazard, ThingKind::Enemy,
                            ThingKind::Platform, ThingKind::Machinery})
        colours.insert(kindColour(kind));
    EXPECT_EQ(colours.size(), 5u);
    // `kindOf` gives an optional that is dereferenced unchecked, so this relies on every type's
    // title being known to it.
    for (const auto& type : project().writer.objectTypes())
        EXPECT_EQ(type["color"], kindColour(*kindOf(type["name"].get<std::string>())))
            << type["name"];
}

// The objects tileset holds one tile per placeable template, its picture drawn at the size the
// tile gives, and keeps the ids a map already holds when templates come and go.
TEST(ObjectsTileset, ShowsEveryPlaceableThingAndKeepsItsIds) {
    TempFolder folder;
    // The pictures have to be on disk before the loop below opens them. The tileset itself is only
    // built in memory.
    project().writer.drawArt(folder.path());
    // A null previous tileset means there are no ids to keep, so the numbering starts afresh.
    const nlohmann::json tileset = project().writer.objectsTileset(nullptr);
    std::set<std::string> classes;
    std::set<int> ids;
    for (const auto& tile : tileset["tiles"]) {
        const std::string name = tileTemplate(tile);
        EXPECT_EQ(tile["type"], titleOf(*thingNamed(name)));
        classes.insert(name);
        ids.insert(tile["id"].get<int>());
        // The path is relative to the tileset's own folder, hence the step up before "art"; on
        // disk the same picture lies under art/objects of the folder drawn into.
        EXPECT_EQ(tile["image"], "../art/objects/" + name + ".png");
        const auto picture = folder.path() / "art" / "objects" / (name + ".png");
        ASSERT_TRUE(std::filesystem::exists(picture)) << name;
        std::ifstream png(picture, std::ios::binary);
        // 24 bytes reach just past the size in a PNG: an 8-byte signature, then the 4-byte length
        // and 4-byte name of the header chunk, then width at offset 16 and height at 20.
        unsigned char header[24];
        png.read(reinterpret_cast<char*>(header), sizeof header);
        // PNG stores numbers with the highest byte first, so the bytes 0, 0, 0, 16 give a width of
        // 16.
        const int width = header[16] << 24 | header[17] << 16 | header[18] << 8 | header[19];
        const int height = header[20] << 24 | header[21] << 16 | header[22] << 8 | header[23];
        EXPECT_EQ(width, tile["imagewidth"]) << name;
        EXPECT_EQ(height, tile["imageheight"]) << name;
    }
    // A repeated template or id would collapse in its set, so both sizes are compared with the
    // full list of placeable things.
    EXPECT_EQ(classes.size(), placeableThings().size());
    EXPECT_EQ(ids.size(), placeableThings().size());
    EXPECT_EQ(tileTemplate(tileset["tiles"][0]), "coin");
    EXPECT_EQ(tileset["tiles"][0]["imagewidth"], 16) << "a coin is its 16-pixel frame";

    // A map holds "coin" as tile 5 and "key_0" as tile 9 (in a tileset of either age): they
    // stay, and the tiles that held 5 and 9 move to new ids.
    const nlohmann::json previous = nlohmann::json::parse(R"({"tiles": [
        {"id": 5, "type": "coin"},
        {"id": 9, "type": "Key 1", "properties": [
            {"name": "template", "type": "string", "value": "key_0"}]}]})");
    // The two previous entries name their template differently: the coin's type is the template
    // itself, while the key's type is a title and its template sits in a property. Both forms must
    // be understood, or a map's tile 5 or 9 would turn into another thing.
    const nlohmann::json kept = project().writer.objectsTileset(previous);
    std::map<std::string, int> idOf;
    for (const auto& tile : kept["tiles"]) idOf[tileTemplate(tile)] = tile["id"];
    EXPECT_EQ(idOf["coin"], 5);
    EXPECT_EQ(idOf["key_0"], 9);
    EXPECT_EQ(std::set<int>(ids.begin(), ids.end()).size(), idOf.size());
}

// A designer reads what a thing is: every type has a name of its own in words, none of which is
// another thing's template, so each name stands for one template.
TEST(TiledProject, NamesThingsAsADesignerReadsThem) {
    const std::map<std::string, std::string> expected = {{"key_0", "Key 1"},
                                                         {"key_2", "Key 3"},
                                                         {"fly_coin", "Flying coin"},
                                                         {"bomber_bee", "Bee"},
                                                         {"checkpoint", "Checkpoint"}};
    std::set<std::string> names;
    for (const PlaceableThing& thing : placeableThings()) {
        const std::string title = titleOf(thing);
        SCOPED_TRACE(std::string(thing.templateName) + " as " + title);
        // `insert` reports false for a title already taken, which would leave `templateOf` unable
        // to tell the two things apart.
        EXPECT_TRUE(names.insert(title).second) << "a second thing of this name";
        // The round trip from template to title and back must be lossless, because types are
        // stored under their titles and looked up again by template.
        EXPECT_EQ(templateOf(title), thing.templateName);
        // The cast matters: `isupper` is undefined for negative values, which a plain `char` may
        // hold for letters outside ASCII.
        EXPECT_TRUE(std::isupper(static_cast<unsigned char>(title[0])));
        EXPECT_EQ(title.find_first_of("_:/"), std::string::npos);
        if (const auto it = expected.find(std::string(thing.templateName)); it != expected.end()) {
            EXPECT_EQ(title, it->second);
        }
    }
    // This thing is made up on the spot and is in no list, so its title can only be derived:
    // underscores become spaces and the first letter is raised.
    EXPECT_EQ(titleOf({"boss_of_ice", ThingKind::Enemy}), "Boss of ice")
        << "a thing added without a title reads as its template's name in words";
}

// Whatever a shipped map places is a placeable thing, so it has a tile and a type.
TEST(ObjectsTileset, HoldsEveryThingTheShippedMapsPlace) {
    for (const auto& entry : std::filesystem::directory_iterator(assets() / "maps")) {
        // The iterator does not descend, so the tilesets folder appears as a single entry and is
        // skipped here along with other files that are not maps.
        if (entry.path().extension() != ".tmj") continue;
        const nlohmann::json map = readJson(entry.path());
        for (const auto& layer : map["layers"]) {
            if (layer["type"] != "objectgroup") continue;
            for (const auto& object : layer["objects"]) {
                // A tile object has an empty type, since its tile names the template; only objects
                // that state a type themselves are checked. `value` also covers objects with no
                // type key at all.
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
    // The conversion turns points into tiles of this tileset, so the temporary maps folder needs
    // its own copy at the place the converted map refers to.
    std::filesystem::copy_file(assets() / "maps" / "tilesets" / "objects.tsj",
                               maps / "tilesets" / "objects.tsj");
    auto point = [](int id, const char* type, double x, double y) {
        return nlohmann::json{{"id", id},   {"type", type}, {"point", true},
                              {"x", x},     {"y", y},       {"name", ""},
                              {"width", 0}, {"height", 0},  {"visible", true}};
    };
    // The turned object is the demanding case for position: a tile object is placed by a corner,
    // so the offset from the old point has to turn by the same 30 degrees for the lever to stay
    // put.
    nlohmann::json lever = point(3, "lever", 100, 60);
    lever["rotation"] = 30;
    // `pos1` refers to object 8 by id, which makes that marker this platform's first end and earns
    // it the name "Moving platform end 1".
    nlohmann::json platform = point(4, "moving_platform", 140, 40);
    platform["properties"] = {{{"name", "MovingPlatform.speed"}, {"type", "float"}, {"value", 3}},
                              {{"name", "MovingPlatform.pos1"}, {"type", "object"}, {"value", 8}}};
    // Already named, so the conversion must keep "Secret key" and not replace it with the thing's
    // title.
    nlohmann::json named = point(7, "key_1", 60, 20);
    named["name"] = "Secret key";
    const nlohmann::json ledge = {{"id", 6},    {"type", "platform"}, {"x", 32},
                                  {"y", 100},   {"width", 48},        {"height", 16},
                                  {"name", ""}, {"visible", true}};
    const nlohmann::json zone = {{"id", 5},    {"type", "kill_zone"}, {"x", 0},
                                 {"y", 150},   {"width", 320},        {"height", 16},
                                 {"name", ""}, {"visible", true}};
    // The map's own "start" property points at marker 9, which becomes "Start"; marker 10 is
    // referred to by nothing and becomes plain "Marker". The tileset list is empty, so the
    // conversion has to add the objects tileset itself.
    const nlohmann::json old = {
        {"type", "map"},
        {"orientation", "orthogonal"},
        {"width", 20},
        {"height", 10},
        {"tilewidth", 16},
        {"tileheight", 16},
        {"tilesets", nlohmann::json::array()},
        {"properties", {{{"name", "start"}, {"type", "object"}, {"value", 9}}}},
        {"layers",
         {{{"type", "objectgroup"},
           {"name", "Objects"},
           {"objects",
            {point(1, "coin", 40, 50), point(2, "dropping_platform", 70.5, 90), lever, platform,
             zone, ledge, named, point(8, "marker", 200, 40), point(9, "marker", 20, 60),
             point(10, "marker", 220, 40)}}}}}};
    // The temporary stream closes at the end of the statement, so the file is complete before the
    // converter opens it.
    std::ofstream(maps / "old.tmj") << old.dump(1);
    std::ofstream(maps / "tilesets" / "ground.tsj")
        << R"({"type": "tileset", "image": "../../../build/assets/sprites/tiles_meadow.png"})";

    MapConverter converter(gameClassRegistry(), assets() / "templates");
    converter.convertFile(maps / "old.tmj");
    converter.convertFile(maps / "tilesets" / "ground.tsj");
    // Read between the two runs, because the second one writes to the same file; the comparison
    // needs the first result held in memory.
    const nlohmann::json converted = readJson(maps / "old.tmj");
    EXPECT_EQ(readJson(maps / "tilesets" / "ground.tsj")["image"],
              "../art/sprites/tiles_meadow.png");
    converter.convertFile(maps / "old.tmj");
    EXPECT_EQ(readJson(maps / "old.tmj"), converted) << "a second run changes nothing";

    const auto& objects = converted["layers"][0]["objects"];
    EXPECT_EQ(converted["tilesets"],
              nlohmann::json::parse(R"([{"firstgid": 1, "source": "tilesets/objects.tsj"}])"));
    // The first four objects are the coin, the dropping platform, the lever and the moving
    // platform, all of them points that have a picture.
    for (int i = 0; i < 4; ++i) {
        EXPECT_TRUE(objects[i].contains("gid")) << i;
        EXPECT_FALSE(objects[i].contains("point")) << i;
        EXPECT_EQ(objects[i]["type"], "") << "the tile names the template";
    }
    // "MovingPlatform.speed" loses its class prefix, matching the bare names that the editor's
    // types use.
    EXPECT_EQ(objects[3]["properties"][0]["name"], "speed");
    // Only the type and the name may change, so comparing the whole object also pins the zone's
    // id, position and size.
    nlohmann::json namedZone = zone;
    namedZone["type"] = "Kill zone";
    namedZone["name"] = "Kill zone";
    EXPECT_EQ(objects[4], namedZone) << "a rectangle of a thing without a picture stays";
    // Unnamed objects take names a designer reads, markers by the part they play.
    const std::vector<std::string> names = {"Coin",       "Dropping platform",
                                            "Lever",      "Moving platform",
                                            "Kill zone",  "Plank ledge",
                                            "Secret key", "Moving platform end 1",
                                            "Start",      "Marker"};
    for (size_t i = 0; i < names.size(); ++i) EXPECT_EQ(objects[i]["name"], names[i]) << i;
    EXPECT_TRUE(objects[5].contains("gid")) << "a plank ledge shows its planks";
    EXPECT_EQ(objects[5]["width"], 48);
    // The rectangle was placed by its top edge at 100 and is 16 high, so its bottom edge is at 100
    // + 16 = 116.
    EXPECT_EQ(objects[5]["y"], 116) << "by its bottom-left corner";

    ShippedGame game;
    engine::TiledMapReader reader(*game);
    // Takes the map by value, so `old` and `converted` keep their properties.
    auto withoutFrame = [](nlohmann::json map) {  // its "start" is a frame's parameter
        map.erase("properties");
        return map;
    };
    // Both maps are read under the same path, so nothing in the two results can differ on account
    // of the file's name.
    const nlohmann::json before = reader.convert(withoutFrame(old), "maps/old.tmj")["objects"];
    const nlohmann::json after = reader.convert(withoutFrame(converted), "maps/old.tmj")["objects"];
    // Fatal on a mismatch, since the loops below pair the two lists by index.
    ASSERT_EQ(before.size(), after.size());
    // A reference names its object's path, which its new name changes.
    auto renamed = [&](nlohmann::json fields) {
        // Walks each field of each component and swaps a value equal to an object's old name for
        // the name at the same index after conversion. An object without fields arrives as null,
        // over which the loop does nothing.
        for (auto& component : fields)
            for (auto& value : component)
                for (size_t j = 0; j < before.size(); ++j)
                    if (value == before[j]["name"]) value = after[j]["name"];
        return fields;
    };
    for (size_t i = 0; i < before.size(); ++i) {
        SCOPED_TRACE(after[i]["name"].get<std::string>());
        EXPECT_EQ(after[i]["template"], before[i]["template"]);
        // Compared with a tolerance because moving to a corner and back, with a turn for the
        // lever, leaves rounding errors in the last digits.
        for (int axis = 0; axis < 3; ++axis)
            EXPECT_NEAR(after[i]["position"][axis].get<double>(),
                        before[i]["position"][axis].get<double>(), 1e-4);
        EXPECT_EQ(after[i].value("rotation", 0.0), before[i].value("rotation", 0.0));
        // Missing fields count as null on both sides, so an object that gained or lost its fields
        // altogether fails as well.
        EXPECT_EQ(after[i].value("fields", nlohmann::json()),
                  renamed(before[i].value("fields", nlohmann::json())));
    }
}

}  // namespace
