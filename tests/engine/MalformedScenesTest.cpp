// The corpus of broken scene and template files (tests/engine/malformed): each is refused as it
// loads, with the file, the object and the field named, and leaves nothing of itself behind.

#include <gtest/gtest.h>

#include <fstream>

#include "platform/core/Errors.h"
#include "support/ShippedGame.h"
#include "support/TempFolder.h"
#include "support/TestPaths.h"

namespace {

// Its subfolders are laid out like the game's own assets, so a corpus file is found by plain name.
const std::filesystem::path corpus =
    std::filesystem::path(testPaths::testDir()) / "engine" / "malformed";

/// The shipped game, with the corpus (and templates made by the test) found first.
class MalformedScenes : public ::testing::Test {
  protected:
    /// Writes templates/NAME.json among the made files.
    void makeTemplate(const std::string& name, const nlohmann::json& object) {
        std::filesystem::create_directories(made_ / "templates");
        // The stream is a temporary, closed at the end of this statement, so the file is complete
        // before a scene refers to it.
        std::ofstream(made_ / "templates" / (name + ".json")) << object.dump();
    }

    /// The error that loading the scene gives, or "" when it loads.
    std::string refusal(const std::string& scene) {
        // Only SceneError counts as a refusal. Any other exception passes through and fails the
        // calling test.
        try {
            game->loadScene(scene);
        } catch (const engine::SceneError& e) {
            return e.what();
        }
        return "";
    }

    // Must be declared before the game: members are built in order, so the path exists when the
    // game takes it, and destroyed in reverse, so the game is gone before its folder.
    TempFolder made_;
    ShippedGame game{{corpus, made_.path()}};
};

struct Broken {
    const char* scene;  // scenes/NAME.json of the corpus
    const char* error;  // the whole error, or its start when it ends in "…"
};

// The parameter comes in through WithParamInterface because the base is an ordinary fixture, which
// the TEST_F cases below use as well.
class EachBrokenFile : public MalformedScenes, public ::testing::WithParamInterface<Broken> {};

TEST_P(EachBrokenFile, IsRefusedWithItsPlaceNamed) {
    const Broken& broken = GetParam();
    const std::string error = refusal(broken.scene);
    const std::string expected = broken.error;
    // One character but several bytes in UTF-8, which is why the lengths below use its size() and
    // not 1.
    const std::string ellipsis = "\u2026";
    // With an ellipsis, only the text before it must match, which leaves out the parser's own
    // wording: for "not_json" that is everything up to "not valid JSON: ". An error shorter than
    // that start gives a shorter substr and so a mismatch, not an exception.
    if (expected.ends_with(ellipsis))
        EXPECT_EQ(error.substr(0, expected.size() - ellipsis.size()),
                  expected.substr(0, expected.size() - ellipsis.size()))
            << error;
    else
        EXPECT_EQ(error, expected);
    // A load may fail after some objects were already read, so the scene is checked as well as the
    // message.
    EXPECT_TRUE(game->activeScene().objects().empty()) << "nothing of a refused scene remains";
}

// The numbers sit just past what their fields hold. 1e+39 is a good double but over the largest
// float, about 3.4e+38, while 1e400 is too large even for a double and stops at the parser.
// 4294967297 is 2^32 + 1, which would wrap to 1 in 32 bits. The path in too_deep runs from L0 to
// L64, 65 objects against a bound of 64. For templates the messages nest from the scene inward,
// each adding its own file, object and field.
INSTANTIATE_TEST_SUITE_P(
    Corpus, EachBrokenFile,
    ::testing::Values(
        Broken{"truncated", "scenes/truncated.json: not valid JSON: \u2026"},
        Broken{"not_json", "scenes/not_json.json: not valid JSON: \u2026"},
        Broken{"not_an_object",
               "scenes/not_an_object.json: object '-': a scene file holds a JSON object"},
        Broken{
            "object_without_name",
            "scenes/object_without_name.json: object 'Level/?': an object needs a \"name\" string"},
        Broken{
            "wrong_type",
            "scenes/wrong_type.json: object 'Hero': field 'PhysicsBody.mass': expected a number"},
        Broken{"wrong_type_in_list",
               "scenes/wrong_type_in_list.json: object 'Hero': field "
               "'EdgeCollider.points[1]': expected an array of 2 numbers"},
        Broken{"unknown_class",
               "scenes/unknown_class.json: object 'Hero': field 'components[0]': unknown class "
               "'Jetpack'"},
        Broken{
            "unknown_field",
            "scenes/unknown_field.json: object 'Hero': field 'PhysicsBody.weight': unknown field"},
        Broken{
            "unknown_property",
            "scenes/unknown_property.json: object 'Hero': field 'colour': unknown object property"},
        Broken{"missing_reference",
               "scenes/missing_reference.json: object 'Hero': field "
               "'ScrollView.content': no object at path 'Canvas/Nowhere'"},
        Broken{"missing_template",
               "scenes/missing_template.json: object 'Hero': field 'PlayerCtrl.leftBullet': "
               "template 'no_such_bullet' cannot be used: templates/no_such_bullet.json: no such "
               "file"},
        Broken{"infinite_position",
               "scenes/infinite_position.json: not valid JSON: "
               "[json.exception.out_of_range.406] number overflow parsing "
               "'1e400'"},
        Broken{"float_overflow",
               "scenes/float_overflow.json: object 'Hero': field "
               "'PhysicsBody.mass': 1e+39 does not fit a float"},
        Broken{"jump_speed_overflow",
               "scenes/jump_speed_overflow.json: object 'Hero': field "
               "'PlayerCtrl.jumpSpeed': 1e+39 does not fit a float"},
        Broken{"rotation_overflow",
               "scenes/rotation_overflow.json: object 'Hero': field "
               "'rotation': -3.5e+38 does not fit a float"},
        Broken{"integer_wraps",
               "scenes/integer_wraps.json: object 'Canvas': field "
               "'Canvas.sortingOrder': 4294967297 does not fit -2147483648 to "
               "2147483647"},
        Broken{"layer_wraps",
               "scenes/layer_wraps.json: object 'Hero': field 'layer': 4294967297 "
               "does not fit -2147483648 to 2147483647"},
        Broken{"enum_out_of_range",
               "scenes/enum_out_of_range.json: object 'Hero': field "
               "'PhysicsBody.bodyType': 7 is none of 0 Dynamic, 1 "
               "Kinematic, 2 Static"},
        Broken{"enum_negative",
               "scenes/enum_negative.json: object 'Hero': field "
               "'PhysicsBody.bodyType': -1 is none of 0 Dynamic, 1 Kinematic, 2 "
               "Static"},
        Broken{"enum_not_a_number",
               "scenes/enum_not_a_number.json: object 'Hero': field "
               "'PhysicsBody.bodyType': expected an enumeration value (a "
               "whole number)"},
        Broken{"too_deep",
               "scenes/too_deep.json: object 'L0/L1/L2/L3/L4/L5/L6/L7/L8/L9/L10/L11/"
               "L12/L13/L14/L15/L16/L17/L18/L19/L20/L21/L22/L23/L24/L25/L26/L27/L28/"
               "L29/L30/L31/L32/L33/L34/L35/L36/L37/L38/L39/L40/L41/L42/L43/L44/L45/"
               "L46/L47/L48/L49/L50/L51/L52/L53/L54/L55/L56/L57/L58/L59/L60/L61/L62/"
               "L63/L64': objects nest deeper than 64 levels"},
        Broken{"template_includes_itself",
               "scenes/template_includes_itself.json: object 'Hero': field "
               "'PlayerCtrl.rightBullet': template 'loop_self' cannot be used: "
               "templates/loop_self.json: object 'Spawner': field 'PlayerCtrl.leftBullet': "
               "template 'loop_self' cannot be used: templates/loop_self.json: template "
               "'loop_self' includes itself: loop_self \u2192 loop_self"},
        Broken{"templates_include_each_other",
               "scenes/templates_include_each_other.json: object 'Hero': field "
               "'PlayerCtrl.rightBullet': template 'loop_a' cannot be used: templates/loop_a.json: "
               "object 'A': field 'PlayerCtrl.leftBullet': template 'loop_b' cannot be used: "
               "templates/loop_b.json: object 'B': field 'PlayerCtrl.leftBullet': template "
               "'loop_a' cannot be used: templates/loop_a.json: template 'loop_a' includes "
               "itself: loop_a \u2192 loop_b \u2192 loop_a"},
        Broken{"broken_template",
               "scenes/broken_template.json: object 'Hero': field "
               "'PlayerCtrl.rightBullet': template 'broken_bullet' cannot be "
               "used: templates/broken_bullet.json: object 'Bullet': field "
               "'CircleCollider.radius': 1e+39 does not fit a float"},
        Broken{"repeated_key",
               "scenes/repeated_key.json: not valid JSON: [json.exception.parse_error.101] "
               "parse error at byte 139: the key \"mass\" is given twice in one object"},
        Broken{"template_without_name",
               "scenes/template_without_name.json: object 'Hero': field "
               "'PlayerCtrl.rightBullet': template 'nameless' cannot be used: "
               "templates/nameless.json: object '?': an object needs a \"name\" string"}),
    [](const auto& info) { return std::string(info.param.scene); });

// These names lead to maps/NAME.tmj, through the same loadScene call as the scenes. In
// map_tileset_overlap both ranges are 30 ids long, 1 to 30 and 3 to 32, so they share 3 to 30. The
// cases use the same test body as the corpus above; the prefix Maps keeps the two groups of test
// names apart.
INSTANTIATE_TEST_SUITE_P(
    Maps, EachBrokenFile,
    ::testing::Values(Broken{"map_time_overflow",
                             "maps/map_time_overflow.tmj: object 'Level': field "
                             "'GameCtrl.maxTime': 1e+39 does not fit a float"},
                      Broken{"map_origin_overflow",
                             "maps/map_origin_overflow.tmj: object 'Camera Rig': "
                             "field 'position[1]': expected a finite number"},
                      Broken{"map_number_beyond_double",
                             "maps/map_number_beyond_double.tmj: not valid JSON: "
                             "[json.exception.out_of_range.406] number overflow parsing '1e400'"},
                      Broken{"map_repeated_key",
                             "maps/map_repeated_key.tmj: not valid JSON: "
                             "[json.exception.parse_error.101] parse error at byte \u2026"},
                      Broken{
                          "map_tileset_overlap",
                          "maps/map_tileset_overlap.tmj: tileset 'tiles_meadow' (tile ids 3 to 32) "
                          "overlaps tileset 'tiles_meadow' (tile ids 1 to 30)"}),
    [](const auto& info) { return std::string(info.param.scene); });

/// Nesting far too deep to copy (the copy recursing once per level overflowed the stack) is
/// refused as the text is read, before any copy.
TEST_F(MalformedScenes, GroupLayersAHundredThousandDeepAreRefusedAsTheyAreRead) {
    std::string layers;
    // Each step opens an object and an array, so the text goes 200000 levels deep against a bound
    // of 256.
    constexpr int depth = 100000;
    for (int i = 0; i < depth; ++i) layers += R"({"type": "group", "name": "g", "layers": [)";
    for (int i = 0; i < depth; ++i) layers += "]}";
    // Starting from a map that loads leaves the depth as the only thing to refuse.
    std::ifstream control(corpus / "maps" / "map_control.tmj");
    nlohmann::json map = nlohmann::json::parse(control);
    map["layers"] = nlohmann::json::array();
    std::string text = map.dump();
    // The layers are spliced in as text, so the test never builds or dumps a JSON value that deep
    // itself. dump() writes no spaces, so the emptied list appears exactly as "layers":[] and is
    // 11 characters long. If it were not found, replace would throw on the position npos and the
    // test would fail.
    text.replace(text.find(R"("layers":[])"), 11, R"("layers":[)" + layers + "]");
    std::filesystem::create_directories(made_ / "maps");
    std::ofstream(made_ / "maps" / "deep.tmj") << text;
    // The streamed part runs only on failure, when the scene is loaded a second time; its message
    // is cut to 300 characters to keep the output readable.
    EXPECT_NE(refusal("deep").find("nesting deeper than 256 levels"), std::string::npos)
        << refusal("deep").substr(0, 300);
}

TEST_F(MalformedScenes, TheMapsOfTheCorpusAreWholeButForTheirFault) {
    // If this map failed to load, the refusals of the other maps could come from something other
    // than the fault each one carries.
    EXPECT_EQ(refusal("map_control"), "");
}

TEST_F(MalformedScenes, TemplatesIncludingTemplatesDeeperThanTheBoundAreRefusedWithTheChain) {
    // One more than the bound. The expected message gives the bound as 16, so this is 17
    // templates, chain0 to chain16.
    const int depth = engine::Templates::maxIncludeDepth + 1;
    for (int i = 0; i < depth; ++i) {
        nlohmann::json fields = nlohmann::json::object();
        // Each template names the next, and the last one names none, so the chain ends and is
        // refused for its length, not for a loop or a missing file.
        if (i + 1 < depth) fields["leftBullet"] = "chain" + std::to_string(i + 1);
        // The extra braces around the component make "components" an array holding one object.
        makeTemplate(
            "chain" + std::to_string(i),
            {{"name", "Link"}, {"components", {{{"class", "PlayerCtrl"}, {"fields", fields}}}}});
    }
    std::filesystem::create_directories(made_ / "scenes");
    std::ofstream(made_ / "scenes" / "chain.json")
        << R"({"objects": [{"name": "Hero", "components": [{"class": "PlayerCtrl", "fields": {"leftBullet": "chain0"}}]}]})";

    const std::string error = refusal("chain");
    // rfind from position 0 tests for a start. Only the outermost link is compared in full, as the
    // message goes on through the templates between.
    EXPECT_EQ(error.rfind("scenes/chain.json: object 'Hero': field 'PlayerCtrl.leftBullet': "
                          "template 'chain0' cannot be used: templates/chain0.json: ",
                          0),
              0u)
        << error;
    // The refusal comes from chain16, the 17th template, and the names are listed from the
    // outermost inward.
    EXPECT_NE(error.find("templates/chain16.json: templates include templates deeper than 16 "
                         "levels: chain0 \u2192 chain1 \u2192"),
              std::string::npos)
        << error;

    // With chain16 gone and chain15 rewritten to name no other template, chain0 to chain15 are
    // exactly 16. The same game loads them, so this also needs the earlier refusal of chain15 not
    // to be remembered.
    std::filesystem::remove(made_ / "templates" / "chain16.json");
    makeTemplate("chain15", {{"name", "Link"}});
    EXPECT_EQ(refusal("chain"), "") << "16 levels of templates load";
}

}  // namespace
