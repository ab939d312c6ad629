/*
 * Builds Tiled maps and scene files as JSON, loads them through the engine and checks the objects
 * that come out, or the error text when loading is refused. Apart from the two scene-file tests,
 * each test takes a baseMap(), edits that JSON and only then hands it to loadMap or writes it as
 * an asset, since later edits would not reach the loaded scene. Successful loads are inspected by
 * scene path through object(), and refused ones by the SceneError message. The refusal table runs
 * a single test body over many small edits, each spoiling a map of its own.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "maps/MapFixture.h"
#include "platform/core/Errors.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Tilemap.h"
#include "platform/physics/TilemapCollider.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TilemapRenderer.h"

using nlohmann::json;

namespace {

// The braces become a JSON object because each inner pair starts with a string; nlohmann would
// otherwise make an array of them. `type` is the type the map declares, kept apart from the JSON
// type of `value`, so tests can make the two differ from what a field takes.
json property(const std::string& name, const std::string& type, json value) {
    return {{"name", name}, {"type", type}, {"value", std::move(value)}};
}

// Throws instead of returning null, so a missing object ends the test with its path in the failure
// rather than with a null dereference. The reference points to the object in the active scene, so
// fetch it again after loading another scene.
engine::GameObject& object(engine::Engine& e, std::string_view path) {
    engine::GameObject* found = e.activeScene().findPath(path);
    if (!found) throw std::runtime_error("no object " + std::string(path));
    return *found;
}

// The base map is 6 columns by 3 rows, with ids 0 for empty cells, one 3 at column 1 of row 1, and
// a last row of 1 1 1 1 1 2. The cells and blocks expected below all follow from that grid.
TEST_F(MapTest, TileLayerDrawsItsTilesAndMergesSolidOnesIntoRunsPerKindOfGround) {
    json map = baseMap();
    // The origin is the map's bottom-left corner: -3 plus 3 rows puts the top edge at y 0, which
    // is where the layer object stands. One value is declared float and the other int, so both
    // number types have to be accepted.
    map["properties"] = {property("originX", "float", -2), property("originY", "int", -3)};
    loadMap(map);
    // `engine` is the fixture's member here, yet `engine::` still finds the namespace, because
    // lookup before `::` considers only namespaces, types and templates.
    auto& ground = object(*engine, "Ground");
    EXPECT_EQ(ground.transform().position(), (engine::Vec3{-2, 0, 0})) << "top-left of the map";
    const auto& picture = ground.requireComponent<engine::TilemapRenderer>();
    EXPECT_EQ(picture.columns(), 6);
    EXPECT_EQ(picture.cellAt(1, 1), 3u) << "tile 2 of the set is frame 2, stored + 1";
    EXPECT_EQ(picture.cellAt(5, 2), 2u);
    EXPECT_EQ(picture.cellAt(0, 0), 0u);

    const auto& solid = object(*engine, "Ground/Ground").requireComponent<engine::Tilemap>();
    // A block is column, row, width, height: the five cells of id 1 in row 2 become {0, 2, 5, 1}.
    // The sixth cell is solid too but has another tag, so it ends the run and goes to the Spikes
    // child.
    EXPECT_EQ(solid.solidBlocks(), (std::vector<engine::TileBlock>{{0, 2, 5, 1}}))
        << "one box for the run; tile 2 is not solid";
    auto& spikes = object(*engine, "Ground/Spikes");
    EXPECT_EQ(spikes.tag(), "Spikes");
    EXPECT_EQ(spikes.requireComponent<engine::Tilemap>().solidBlocks(),
              (std::vector<engine::TileBlock>{{5, 2, 1, 1}}));
    EXPECT_NE(spikes.getComponent<engine::TilemapCollider>(), nullptr);
}

// Id 3 at column 1, row 1 has no ground of its own, so the layer's properties make it solid and it
// joins the Platform child as {1, 1, 1, 1}. Id 2 carries its own tag and stays under Spikes in
// spite of the layer's.
TEST_F(MapTest, LayerPropertiesGiveEveryTileItsGroundAndTilePropertiesWin) {
    json map = baseMap();
    map["layers"][0]["properties"] = {property("solid", "bool", true),
                                      property("tag", "string", "Platform"),
                                      property("trigger", "bool", true)};
    loadMap(map);
    auto& platform = object(*engine, "Ground/Platform");
    EXPECT_EQ(platform.requireComponent<engine::Tilemap>().solidBlocks(),
              (std::vector<engine::TileBlock>{{1, 1, 1, 1}, {0, 2, 5, 1}}));
    EXPECT_TRUE(platform.requireComponent<engine::TilemapCollider>().isTrigger());
    EXPECT_EQ(object(*engine, "Ground/Spikes").tag(), "Spikes");
}

TEST_F(MapTest, ObjectsAreMadeFromTheTemplateOfTheirClassAndPlacedAtTheirCentre) {
    json map = baseMap();
    // The name A is already taken in the base map, so this object has to be looked up as "A 2"
    // below. The top bit of a Tiled gid is the horizontal flip flag and must be masked off before
    // the lookup, which leaves id 1.
    map["layers"][1]["objects"].push_back({{"id", 3},
                                           {"name", "A"},
                                           {"type", "Box"},
                                           {"x", 0},
                                           {"y", 48},
                                           {"width", 16},
                                           {"height", 16},
                                           {"gid", 0x80000001u},
                                           {"visible", false}});
    // The template must be on disk before loadMap, which resolves the class Sleeper to this file.
    engine.writeAsset("templates/Sleeper.json", R"({"name": "Sleeper", "active": false})");
    map["layers"][1]["objects"].push_back(
        {{"id", 4}, {"type", "Sleeper"}, {"x", 0}, {"y", 0}, {"visible", true}});
    loadMap(map);
    // `visible` may hide an object but does not wake one: the map says true, the template says
    // inactive, and inactive wins.
    EXPECT_FALSE(object(*engine, "Sleeper").activeSelf()) << "waits as its template does";
    auto& a = object(*engine, "A");
    EXPECT_EQ(a.transform().position(), (engine::Vec3{2, 2.5f, 5}))
        << "the rectangle's centre, the template's depth";
    // The rectangle's size goes to the template's collider in world units, at 16 pixels to a unit.
    EXPECT_EQ(a.requireComponent<engine::BoxCollider>().size(), (engine::Vec2{2, 1}));
    EXPECT_NE(a.getComponent<Holder>(), nullptr);
    EXPECT_EQ(object(*engine, "Box").transform().position(), (engine::Vec3{5, 2, 5}))
        << "an unnamed point, named after its class";
    auto& tileObject = object(*engine, "A 2");
    // With y 48 as its bottom edge, the 16-pixel tile spans pixels 32 to 48 and has its centre at
    // 40. The map is 48 pixels high and world y points up, so y is (48 - 40) / 16 = 0.5, and x is
    // 8 / 16 = 0.5.
    EXPECT_EQ(tileObject.transform().position(), (engine::Vec3{0.5f, 0.5f, 5}))
        << "a tile object stands on its bottom edge";
    EXPECT_FALSE(tileObject.activeSelf()) << "hidden in the editor";
}

/// An image collection (as the objects tileset is) after the ground set: tile 0 (gid 5) shows a
/// Box, tile 1 (gid 6) has no class.
json withThings(json map) {
    // Id 5 is the first one past the ground set, so these gids are valid only in maps that went
    // through this function. The refusal table relies on that when it uses 5 as an id outside
    // every tileset.
    map["tilesets"].push_back(json::parse(R"({"firstgid": 5, "columns": 0, "tilecount": 2,
        "tilewidth": 32, "tileheight": 24, "tiles": [
          {"id": 0, "type": "Box", "image": "../art/box.png", "imagewidth": 32, "imageheight": 16},
          {"id": 1, "image": "../art/plain.png", "imagewidth": 16, "imageheight": 24}]})"));
    return map;
}

TEST_F(MapTest, TileObjectsOfAnImageCollectionAreTheThingOfTheirTilesClass) {
    // Neither object below has a `type`, so the class can come only from the tile that its gid
    // names.
    json map = withThings(baseMap());
    map["layers"][1]["objects"].push_back(
        {{"id", 3}, {"gid", 5}, {"x", 0}, {"y", 48}, {"width", 32}, {"height", 16}});
    map["layers"][1]["objects"].push_back({{"id", 4},
                                           {"name", "Long"},
                                           {"gid", 5},
                                           {"x", 0},
                                           {"y", 32},
                                           {"width", 64},
                                           {"height", 16}});
    loadMap(map);
    // The base map's unnamed point already holds the name Box, so the second object named after
    // that class gets the suffix.
    auto& thing = object(*engine, "Box 2");
    EXPECT_EQ(thing.transform().position(), (engine::Vec3{1, 0.5f, 5})) << "at the tile's centre";
    EXPECT_NE(thing.getComponent<Holder>(), nullptr);
    // The picture is 32 by 16 pixels, which would be exactly 2 by 1 units. Finding any other size
    // shows that the template's own collider was left alone.
    EXPECT_NE(thing.requireComponent<engine::BoxCollider>().size(), (engine::Vec2{2, 1}))
        << "at its picture's size it sizes nothing";
    auto& stretched = object(*engine, "Long");
    // 64 by 16 pixels differs from the picture's 32 by 16, so the object's size is applied: 64 /
    // 16 = 4 and 16 / 16 = 1.
    EXPECT_EQ(stretched.requireComponent<engine::BoxCollider>().size(), (engine::Vec2{4, 1}))
        << "stretched, it sizes its thing as a rectangle does";
}

// A bare property name finds its field among the class's components, while "Holder.speed" names
// the component as well. Object 1 refers forward to object 2 and also to itself, so references can
// be resolved only once the objects they name exist.
TEST_F(MapTest, PropertiesOfEveryTypeSetTheirFieldsAndObjectsReferToEachOtherById) {
    json map = baseMap();
    map["layers"][1]["objects"][0]["properties"] = {
        property("count", "int", 7),
        property("Holder.speed", "int", 3),
        property("on", "bool", true),
        property("label", "string", "hello"),
        property("tint", "color", "#80ff0000"),
        property("where", "string", "1.5, -2"),
        property("target", "object", 2),
        property("others", "string", "2, 1"),
    };
    loadMap(map);
    const auto& a = object(*engine, "A").requireComponent<Holder>();
    EXPECT_EQ(a.count, 7);
    // Declared as an int in the map but stored in a float field: widening is accepted, while the
    // refusal table shows that a float for a whole-number field is not.
    EXPECT_EQ(a.speed, 3);
    EXPECT_TRUE(a.on);
    EXPECT_EQ(a.label, "hello");
    // Tiled writes colours as #AARRGGBB, so 80 is the alpha (128 of 255) and ff the red.
    EXPECT_EQ(a.tint, (engine::Color{1, 0, 0, 128 / 255.0f}));
    EXPECT_EQ(a.where, (engine::Vec2{1.5f, -2}));
    // Asserted rather than expected, because the next line dereferences it; the size check below
    // guards the index in the same way.
    ASSERT_TRUE(a.target);
    EXPECT_EQ(a.target->name(), "Box");
    ASSERT_EQ(a.others.size(), 2u);
    // The list keeps the order of the text "2, 1", so object 1 comes second.
    EXPECT_EQ(a.others[1]->name(), "A");
}

TEST_F(MapTest, TheFrameComesFirstAndMapPropertiesAndImageLayersFillIt) {
    json map = baseMap();
    // `frame` picks the template the level stands on, and the other properties are values for that
    // frame's parameters. `start` gives an object id, from which the hero takes x and y only.
    map["properties"] = {property("frame", "string", "Frame"), property("count", "int", 42),
                         property("start", "object", 1)};
    map["layers"].push_back({{"type", "imagelayer"},
                             {"name", "Hills"},
                             {"image", "../../build/assets/sprites/ground.png"},
                             {"offsety", 8},
                             {"parallaxx", 0.25}});
    loadMap(map);
    EXPECT_EQ(engine->activeScene().objects().front()->name(), "Level");
    EXPECT_EQ(object(*engine, "Level").requireComponent<Holder>().count, 42);
    EXPECT_EQ(object(*engine, "Hero").transform().position(), (engine::Vec3{2, 2.5f, 3}))
        << "placed on the map object, at its own depth";
    auto& hills = object(*engine, "Camera/Hills");
    // Tiled's offset counts pixels downwards, so 8 becomes -8 / 16 = -0.5 in the world.
    EXPECT_EQ(hills.transform().localPosition(), (engine::Vec3{0, -0.5f, 10}));
    EXPECT_EQ(hills.requireComponent<engine::SpriteRenderer>().sprite().name(), "ground:t0");
    EXPECT_FLOAT_EQ(hills.requireComponent<Holder>().speed, 0.125f);
    const auto& ground = object(*engine, "Ground").requireComponent<engine::TilemapRenderer>();
    // paintedAt also sees the fill drawn outside the map, while cellAt reads the map's own cells.
    // Rows 3 and 4 repeat the last row and column 6 repeats the last column; row 5 is beyond the
    // fill and empty.
    EXPECT_EQ(ground.paintedAt(5, 4), ground.cellAt(5, 2)) << "the frame's fill under the map";
    EXPECT_EQ(ground.paintedAt(5, 5), 0u) << "two rows of it";
    EXPECT_EQ(ground.paintedAt(6, 2), ground.cellAt(5, 2)) << "and a column beside it";
}

// A scene file stands on a frame as a map does (the intro cards on the card frame): its values
// fill the frame's parameters, and its own objects come after the frame's or under one of them.
TEST_F(MapTest, ASceneFileStandsOnAFrameWithItsValues) {
    // `start` is a plain position here, depth included, because a scene file has no map objects to
    // refer to. `kind` names the component class that the frame puts on its Camera.
    engine.writeAsset("scenes/Card.json", R"({"frame": "Frame",
        "values": {"count": 7, "start": [4, 5, 3], "kind": "Holder"},
        "objects": [{"name": "Own"}, {"name": "Inside", "parent": "Level"}]})");
    engine->loadScene("Card");
    std::vector<std::string> roots;
    for (const auto& root : engine->activeScene().objects())
        if (!root->transform().parent()) roots.push_back(root->name());
    // The order counts as well as the names: the frame's roots come first, then the scene's own.
    // Inside is missing from the list because its parent is Level.
    EXPECT_EQ(roots, (std::vector<std::string>{"Level", "Hero", "Camera", "Own"}));
    EXPECT_EQ(object(*engine, "Level").requireComponent<Holder>().count, 7);
    EXPECT_EQ(object(*engine, "Hero").transform().position(), (engine::Vec3{4, 5, 3}));
    EXPECT_TRUE(object(*engine, "Camera").getComponent<Holder>()) << "the component named";
    EXPECT_EQ(object(*engine, "Level/Inside").name(), "Inside");
}

TEST_F(MapTest, AFramedSceneFileWithAWrongValueIsRefusedNamingIt) {
    // Each document breaks one rule, and the expected text is compared as a prefix. The last case
    // needs that, since the reason why the frame could not be read follows the colon.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"frame": "Frame", "values": {"size": 3}})",
         "scenes/Bad.json: 'size' is not a parameter of the frame"},
        {R"({"frame": "Frame", "values": {"start": 4}})",
         "scenes/Bad.json: 'start' is a position [x, y] or [x, y, z]"},
        {R"({"frame": "Frame", "values": {"kind": 4}})",
         "scenes/Bad.json: a component parameter names a class"},
        {R"({"frame": "Frame", "objects": [{"name": "X", "parent": "Nowhere"}]})",
         "scenes/Bad.json: an object's \"parent\" names no object of the frame"},
        {R"({"frame": "Nope"})", "scenes/Bad.json: frame 'Nope': "},
    };
    for (const auto& [document, error] : cases) {
        engine.writeAsset("scenes/Bad.json", document);
        try {
            engine->loadScene("Bad");
            // ADD_FAILURE lets the loop go on to the remaining cases, where FAIL would return from
            // the test.
            ADD_FAILURE() << document << " loaded";
        } catch (const engine::SceneError& e) {
            EXPECT_EQ(std::string(e.what()).substr(0, std::string(error).size()), error);
        }
    }
}

// A template made for levels reaches the frame's objects by "/PATH" (a boss its health bar):
// checked on its own the template leaves that reference open, placed it resolves in the scene,
// and placed where the scene has no such object it is refused.
TEST_F(MapTest, TemplatesReachTheFramesObjectsThroughPathsFromTheSceneRoot) {
    engine.writeAsset("templates/Pointer.json", R"({"name": "Pointer",
        "components": [{"class": "Holder", "fields": {"target": "/Level", "others": [""]}}]})");
    // No map is loaded yet, so "/Level" cannot be found at this point; get() must still accept the
    // template.
    EXPECT_FALSE(engine->templates().get("Pointer").data().is_null());
    json map = baseMap();
    map["properties"] = {property("frame", "string", "Frame")};
    map["layers"][1]["objects"][1]["type"] = "Pointer";
    loadMap(map);
    const auto& pointer = object(*engine, "Pointer").requireComponent<Holder>();
    ASSERT_TRUE(pointer.target);
    // Compares addresses, so a copy or another object of the same name would not pass.
    EXPECT_EQ(pointer.target.get(), &object(*engine, "Level"));
    EXPECT_EQ(pointer.others.at(0)->name(), "Pointer") << "other paths stay inside the copy";
    // A copy made from code during play resolves the path as well. This has to run while the
    // framed map is still the active scene, before the load below.
    EXPECT_EQ(engine->instantiate(engine->templates().get("Pointer"), {})
                  .requireComponent<Holder>()
                  .target.get(),
              &object(*engine, "Level"));

    // Without its properties the map names no frame, so no Level exists and the same template must
    // now be refused.
    map.erase("properties");
    try {
        loadMap(map, "Frameless");
        FAIL() << "a map without the frame loaded";
    } catch (const engine::SceneError& e) {
        EXPECT_THAT(e.what(), testing::HasSubstr("object 2: field 'Holder.target': no object at "
                                                 "path '/Level'"));
    }
}

TEST_F(MapTest, ObjectsMayComeFromTiledTemplatesAndKeepTheirOwnValues) {
    // The path in the map, "templates/box.tj", is relative to the map's own folder, hence
    // maps/templates/ here. The map object gives neither class nor name, so it gets Box as its
    // class from this file and its name from the class.
    engine.writeAsset("maps/templates/box.tj", R"({"type": "template", "object": {
        "type": "Box", "width": 16, "height": 16,
        "properties": [{"name": "count", "type": "int", "value": 1},
                       {"name": "label", "type": "string", "value": "from the template"}]}})");
    json map = baseMap();
    map["layers"][1]["objects"][0] = {{"id", 1},
                                      {"template", "templates/box.tj"},
                                      {"x", 0},
                                      {"y", 0},
                                      {"properties", {property("count", "int", 5)}}};
    loadMap(map);
    const auto& box = object(*engine, "Box").requireComponent<Holder>();
    // Properties merge one by one: the object's count 5 replaces the template's 1, while label,
    // which the object does not mention, is kept.
    EXPECT_EQ(box.count, 5);
    EXPECT_EQ(box.label, "from the template");
}

// One row of the refusal table. `name` becomes the test's suffix, so it must be unique and made of
// letters and digits; `spoil` edits a fresh base map in place; `message` is the whole expected
// error, not a part of it.
struct BadMap {
    const char* name;
    std::function<void(json&)> spoil;
    const char* message;
};

// MapTest is already a test fixture, so the parameter comes in through WithParamInterface;
// TestWithParam would add a second testing::Test base.
class RefusedMaps : public MapTest, public ::testing::WithParamInterface<BadMap> {};

TEST_P(RefusedMaps, WithOneErrorNamingTheMapTheLayerAndTheObject) {
    json map = baseMap();
    GetParam().spoil(map);
    try {
        loadMap(map, "Bad");
        FAIL() << "the map loaded";
    } catch (const engine::SceneError& e) {
        // Compared in full, so a change to the wording of any of these errors must be made in the
        // table too.
        EXPECT_EQ(std::string(e.what()), GetParam().message);
    }
    // Reached only after a refusal, because FAIL returns from the test. Objects built before the
    // fault was found must not stay in the scene.
    EXPECT_TRUE(engine->activeScene().objects().empty()) << "nothing of a refused map remains";
}

// Returns a reference into the map so that edits land in it. Call it again after replacing the
// map, as the withThings cases do.
json& things(json& map) {
    return map["layers"][1]["objects"];
}

INSTANTIATE_TEST_SUITE_P(
    EachFault, RefusedMaps,
    ::testing::Values(
        BadMap{"UnknownClass", [](json& m) { things(m)[1]["type"] = "Ghost"; },
               "maps/Bad.tmj: layer 'Things': object 2: unknown class 'Ghost': there is no "
               "object template templates/Ghost.json"},
        BadMap{"UnknownTemplate", [](json& m) { things(m)[1]["template"] = "templates/none.tj"; },
               "maps/Bad.tmj: layer 'Things': object 2: unknown template: "
               "maps/templates/none.tj: no such file"},
        BadMap{"PropertyOfTheWrongType",
               [](json& m) { things(m)[0]["properties"] = {property("count", "float", 1.5)}; },
               "maps/Bad.tmj: layer 'Things': object 1: property 'count' is of type float, but "
               "its field takes a whole number"},
        BadMap{"PropertyTheClassLacks",
               [](json& m) { things(m)[0]["properties"] = {property("colour", "int", 1)}; },
               "maps/Bad.tmj: layer 'Things': object 1: class 'Box' has no field 'colour'"},
        BadMap{"ColourThatIsNone",
               [](json& m) { things(m)[0]["properties"] = {property("tint", "color", "#123")}; },
               "maps/Bad.tmj: layer 'Things': object 1: property 'tint' is not a colour "
               "\"#AARRGGBB\""},
        BadMap{"ValueThatOnlyTheFieldRefuses",
               [](json& m) {
                   // Three numbers read well enough as a list, so it is the two-number field that
                   // refuses them; that is why the message speaks of a field and not of a
                   // property.
                   things(m)[0]["properties"] = {property("BoxCollider.size", "string", "1 2 3")};
               },
               "maps/Bad.tmj: layer 'Things': object 1: field 'BoxCollider.size': expected an "
               "array of 2 numbers"},
        BadMap{"TileIdOutsideTheTileset", [](json& m) { m["layers"][0]["data"][3] = 9; },
               "maps/Bad.tmj: layer 'Ground': tile id 9 at column 3, row 0 lies outside every "
               "tileset"},
        BadMap{"TileObjectOutsideTheTileset", [](json& m) { things(m)[1]["gid"] = 5; },
               "maps/Bad.tmj: layer 'Things': object 2: tile id 5 lies outside every tileset"},
        BadMap{"TileOfAnImageCollectionInATileLayer",
               [](json& m) {
                   // Adds the image collection first, so that id 5 exists and the error is about
                   // the kind of tileset, not about an unknown id.
                   m = withThings(m);
                   m["layers"][0]["data"][0] = 5;
               },
               "maps/Bad.tmj: layer 'Ground': tile at column 0, row 0 is from an image "
               "collection, whose tiles are placed as tile objects on an object layer"},
        BadMap{"TileObjectWhoseTileHasNoClass",
               [](json& m) {
                   m = withThings(m);
                   // The object's own class has to go, or it would be used and the tile's lack of
                   // one would never matter.
                   things(m)[1].erase("type");
                   things(m)[1]["gid"] = 6;
               },
               "maps/Bad.tmj: layer 'Things': object 2: an object needs a class: the name of "
               "the object template it is made of (its tile has none)"},
        BadMap{"ReferenceToAMissingObject",
               [](json& m) { things(m)[0]["properties"] = {property("target", "object", 9)}; },
               "maps/Bad.tmj: layer 'Things': object 1: property 'target' refers to object 9, "
               "which the map does not have"},
        BadMap{"CompressedLayer",
               [](json& m) {
                   m["layers"][0]["encoding"] = "base64";
                   // The compression must be named in the error, so the loader has to report it
                   // rather than a fault in the data.
                   m["layers"][0]["compression"] = "zlib";
                   m["layers"][0]["data"] = "eJxjYGBgAAAABAAB";
               },
               "maps/Bad.tmj: layer 'Ground': unsupported compression 'zlib' (save tile layers "
               "as CSV or uncompressed Base64)"},
        BadMap{"TilesetOutsideTheAssets",
               [](json& m) { m["tilesets"][0]["source"] = "../../../etc/ground.tsj"; },
               "maps/Bad.tmj: tileset '../../../etc/ground.tsj' lies outside the game's assets"},
        BadMap{"UnknownMapProperty",
               [](json& m) { m["properties"] = {property("music", "string", "x")}; },
               "maps/Bad.tmj: map property 'music' is not a parameter of any frame (the map "
               "has no \"frame\")"},
        BadMap{"InfiniteMap", [](json& m) { m["infinite"] = true; },
               "maps/Bad.tmj: infinite maps are not supported"},
        BadMap{"ValueOfAnUnexpectedKind", [](json& m) { things(m)[0]["visible"] = "yes"; },
               "maps/Bad.tmj: layer 'Things': object 1: malformed map data: "
               "[json.exception.type_error.302] type must be boolean, but is string"},
        BadMap{"GroupsNestedWithoutEnd",
               [](json& m) {
                   json group = {{"type", "group"}, {"name", "g"}, {"layers", json::array()}};
                   // Each pass wraps the group in another, giving 41 levels with the innermost,
                   // well past the limit of 32. They share the name g, so the message is the same
                   // whichever level reports it.
                   for (int i = 0; i < 40; ++i)
                       group = {{"type", "group"}, {"name", "g"}, {"layers", {group}}};
                   m["layers"].push_back(group);
               },
               "maps/Bad.tmj: layer 'g': group layers nest deeper than 32"}),
    [](const auto& info) { return std::string(info.param.name); });

// Outside play a bad map throws SceneError to the caller. Here a component asks for the scene
// while frames run, so the error must end up in the log and no exception may leave frames().
TEST_F(MapTest, ABrokenMapLoadedDuringPlayIsLoggedAndTheGameStaysInItsScene) {
    json bad = baseMap();
    things(bad)[1]["type"] = "Ghost";
    // Written as an asset instead of going through loadMap, because the component loads the scene
    // by its name.
    engine.writeAsset("maps/Bad.tmj", bad.dump());
    engine->loadSceneData(
        {{"objects",
          {{{"name", "Switch"},
            {"components", {{{"class", "LoadSceneOnFrame"}, {"fields", {{"scene", "Bad"}}}}}}}}}},
        "Start");
    engine.frames(2);
    EXPECT_EQ(engine->activeScene().name(), "Start");
    EXPECT_TRUE(engine->log().contains(
        "Scene not loaded: maps/Bad.tmj: layer 'Things': object 2: unknown class 'Ghost': there "
        "is no object template templates/Ghost.json"));
}

// Encodes the base map's own grid by hand, so the cells checked at the end are those the first
// test reads from the plain array.
TEST_F(MapTest, Base64TileDataReadsAsCsvDoes) {
    json map = baseMap();
    map["layers"][0]["encoding"] = "base64";
    // 18 little-endian ids: twelve 0, then 1 1 1 1 1 2 (with tile 3 at column 1 of row 1).
    std::string bytes;
    const std::vector<std::uint32_t> ids{0, 0, 0, 0, 0, 0, 0, 3, 0, 0, 0, 0, 1, 1, 1, 1, 1, 2};
    // Tiled stores each id as four bytes, lowest first, so 3 becomes 03 00 00 00. The 18 ids make
    // 72 bytes.
    for (std::uint32_t id : ids)
        for (int b = 0; b < 4; ++b) bytes.push_back(static_cast<char>((id >> (8 * b)) & 0xff));
    static const char* alphabet =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string encoded;
    for (size_t i = 0; i < bytes.size(); i += 3) {
        // Packs three bytes into 24 bits and cuts them into four 6-bit letters. Bytes 27 to 29 are
        // 00 03 00, so n is 768, the third letter is 768 >> 6 = 12, which is M, and the group
        // reads AAMA. The casts to uint8_t keep a negative char from spreading its sign into the
        // higher bits.
        const std::uint32_t n =
            static_cast<std::uint8_t>(bytes[i]) << 16 |
            (i + 1 < bytes.size() ? static_cast<std::uint8_t>(bytes[i + 1]) << 8 : 0) |
            (i + 2 < bytes.size() ? static_cast<std::uint8_t>(bytes[i + 2]) : 0);
        encoded += alphabet[(n >> 18) & 63];
        encoded += alphabet[(n >> 12) & 63];
        // A missing second or third byte is padded with '='. 72 divides evenly by 3, so this data
        // gives 96 letters and no padding.
        encoded += i + 1 < bytes.size() ? alphabet[(n >> 6) & 63] : '=';
        encoded += i + 2 < bytes.size() ? alphabet[n & 63] : '=';
    }
    map["layers"][0]["data"] = encoded;
    loadMap(map);
    const auto& picture = object(*engine, "Ground").requireComponent<engine::TilemapRenderer>();
    EXPECT_EQ(picture.cellAt(1, 1), 3u);
    EXPECT_EQ(picture.cellAt(5, 2), 2u);
}

}  // namespace
