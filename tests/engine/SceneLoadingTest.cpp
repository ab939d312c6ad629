#include <gtest/gtest.h>

#include "engine/Recorder.h"
#include "platform/core/Errors.h"
#include "support/TestEngine.h"

using nlohmann::json;

namespace {

/// A component with one field of every kind scene data can hold.
class Holder : public engine::Behaviour {
  public:
    // A record inside a component. Its members are described through engine::Fields, and errors in
    // them carry the whole path, as in 'Holder.panel.height'.
    struct Panel {
        engine::Ref<engine::GameObject> target;
        float height = 0;
        static void describe(engine::Fields<Panel>& f) {
            f.field("target", &Panel::target).field("height", &Panel::height);
        }
    };
    enum class Mode { Vanish = 0, Fly = 1 };
    // A friend defined inside the class is found only through the type of its argument, so it has
    // to take a Mode. The names stand in the order of the values 0 and 1.
    friend constexpr std::array<std::string_view, 2> enumNames(Mode) { return {"Vanish", "Fly"}; }

    int count = 0;
    std::string text;
    engine::Vec3 where;
    engine::Color tint;
    Mode mode = Mode::Vanish;
    std::vector<engine::Ref<engine::GameObject>> others;
    engine::Ref<Recorder> recorder;
    Panel panel;
    engine::ObjectTemplate spawn;

    static void describe(engine::Describer<Holder>& d) {
        d.field("count", &Holder::count)
            .field("text", &Holder::text)
            .field("where", &Holder::where)
            .field("tint", &Holder::tint)
            .field("mode", &Holder::mode)
            .field("others", &Holder::others)
            .field("recorder", &Holder::recorder)
            .field("panel", &Holder::panel)
            .field("spawn", &Holder::spawn);
    }
};

// Recorder is needed next to Holder, because sceneWith puts one on the coin and Holder has a
// reference to that type.
void registerAll(engine::ClassRegistry& registry) {
    registerRecorder(registry);
    registry.add<Holder>("Holder");
}

// Gives two root objects: "Hud" with the child "Coin", which carries a Recorder, and "Ctrl", whose
// Holder gets the given fields. The braces matter: the JSON library makes an object of a list
// whose elements are all pairs that start with a string, and an array of other lists. Dropping the
// braces around a single child or component would therefore turn an array of one object into the
// object itself.
json sceneWith(json holderFields) {
    return {
        {"objects",
         {{{"name", "Hud"},
           {"children", {{{"name", "Coin"}, {"components", {{{"class", "Recorder"}}}}}}}},
          {{"name", "Ctrl"}, {"components", {{{"class", "Holder"}, {"fields", holderFields}}}}}}}};
}

class SceneLoading : public ::testing::Test {
  protected:
    // The template is written before any scene loads, since a scene that names "Puff" is refused
    // when its file is not there.
    SceneLoading() : engine(registerAll) {
        engine.writeAsset("templates/Puff.json", R"({"name": "Puff", "tag": "Effect"})");
    }
    TestEngine engine;
};

TEST_F(SceneLoading, FillsEveryKindOfFieldAndResolvesPaths) {
    // The values use the short forms that scene data allows: two numbers for a Vec3 leave z at 0,
    // the enumeration is given by its number, objects are given by path from the root, and null
    // stands for an empty reference.
    engine.load(sceneWith({{"count", 3},
                           {"text", "hi"},
                           {"where", {1, 2}},
                           {"tint", "#ff000080"},
                           {"mode", 1},
                           {"others", {"Hud", "Hud/Coin", nullptr}},
                           {"recorder", "Hud/Coin"},
                           {"panel", {{"target", "Hud"}, {"height", 600}}},
                           {"spawn", "Puff"}}));
    auto& h = engine->find("Ctrl")->requireComponent<Holder>();
    EXPECT_EQ(h.count, 3);
    EXPECT_EQ(h.text, "hi");
    EXPECT_EQ(h.where, (engine::Vec3{1, 2, 0}));
    // The last two hex digits are the alpha: 80 is 128 of 255.
    EXPECT_FLOAT_EQ(h.tint.a, 128 / 255.0f);
    EXPECT_EQ(h.mode, Holder::Mode::Fly);
    ASSERT_EQ(h.others.size(), 3u);
    EXPECT_EQ(h.others[1]->name(), "Coin");
    EXPECT_FALSE(h.others[2]);
    // The path leads to an object, but the field refers to a component, so the reference resolves
    // to the Recorder on that object.
    EXPECT_EQ(&h.recorder->gameObject(), h.others[1].get());
    EXPECT_EQ(h.panel.target->name(), "Hud");
    EXPECT_EQ(h.panel.height, 600);
    EXPECT_EQ(engine->instantiate(h.spawn, {}).tag(), "Effect");
}

struct BadScene {
    const char* name;
    json fields;  // the Holder's fields; null: the scene below
    json scene;
    const char* message;  // the whole error text
};

class RefusedScenes : public SceneLoading, public ::testing::WithParamInterface<BadScene> {};

TEST_P(RefusedScenes, NameTheFileObjectAndField) {
    const BadScene& bad = GetParam();
    // A case gives either the fields for the usual scene or, with null fields, a whole scene of
    // its own for faults outside the Holder.
    const json scene = bad.fields.is_null() ? bad.scene : sceneWith(bad.fields);
    engine.writeScene("Bad", scene);
    try {
        engine->loadScene("Bad");
        // FAIL returns from the test, so the check after the catch runs only when the scene was
        // refused.
        FAIL() << "the scene loaded";
    } catch (const engine::SceneError& e) {
        EXPECT_EQ(std::string(e.what()), bad.message);
    }
    EXPECT_TRUE(engine->activeScene().objects().empty()) << "nothing of a refused scene remains";
}

INSTANTIATE_TEST_SUITE_P(
    EachKindOfFault, RefusedScenes,
    ::testing::Values(
        BadScene{"UnknownClass",
                 nullptr,
                 {{"objects",
                   {{{"name", "A"},
                     {"children", {{{"name", "B"}, {"components", {{{"class", "Nope"}}}}}}}}}}},
                 "scenes/Bad.json: object 'A/B': field 'components[0]': unknown class 'Nope'"},
        BadScene{"UnknownField",
                 {{"cont", 1}},
                 nullptr,
                 "scenes/Bad.json: object 'Ctrl': field 'Holder.cont': unknown field"},
        BadScene{"WrongType",
                 {{"count", "three"}},
                 nullptr,
                 "scenes/Bad.json: object 'Ctrl': field 'Holder.count': expected a whole number"},
        BadScene{"WrongTypeInRecord",
                 {{"panel", {{"height", true}}}},
                 nullptr,
                 "scenes/Bad.json: object 'Ctrl': field 'Holder.panel.height': expected a number"},
        BadScene{"MissingObject",
                 {{"others", {"Hud", "Hud/Gone"}}},
                 nullptr,
                 "scenes/Bad.json: object 'Ctrl': field 'Holder.others[1]': no object at path "
                 "'Hud/Gone'"},
        BadScene{
            "ObjectWithoutTheComponent",
            {{"recorder", "Hud"}},
            nullptr,
            "scenes/Bad.json: object 'Ctrl': field 'Holder.recorder': the object has no Recorder"},
        BadScene{
            "MissingTemplate",
            {{"spawn", "Nothing"}},
            nullptr,
            "scenes/Bad.json: object 'Ctrl': field 'Holder.spawn': template 'Nothing' cannot be "
            "used: templates/Nothing.json: no such file"},
        BadScene{"UnknownLayer",
                 nullptr,
                 {{"objects", {{{"name", "A"}, {"layer", "Lava"}}}}},
                 "scenes/Bad.json: object 'A': field 'layer': unknown layer 'Lava'"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SceneLoading, MissingSceneIsRefusedWithItsName) {
    // The inner catch checks the text and the macro checks the type, so the error has to be thrown
    // on to reach the macro.
    EXPECT_THROW(
        {
            try {
                engine->loadScene("Nowhere");
            } catch (const engine::SceneError& e) {
                EXPECT_STREQ(e.what(), "no scene named 'Nowhere' (scenes/Nowhere.json)");
                throw;
            }
        },
        engine::SceneError);
}

TEST_F(SceneLoading, LoadDuringAFrameWaitsForItsEndAndKeptObjectsSurvive) {
    std::vector<std::string> journal;
    // The pointer is static and the vector is local, so it is set back to null at the end of the
    // test.
    Recorder::journal = &journal;
    auto recorderObject = [](const std::string& name) {
        return json{{"name", name},
                    {"components", {{{"class", "Recorder"}, {"fields", {{"label", name}}}}}}};
    };
    engine.writeScene("One", {{"objects", {recorderObject("Keeper"), recorderObject("Local")}}});
    engine.writeScene("Two", {{"objects", {recorderObject("Newcomer")}}});
    engine->setBuildList({"One", "Two"});
    engine->loadScene("One");
    engine->keepAcrossLoads(*engine->find("Keeper"));
    engine.frames(1);
    journal.clear();

    // Even with a delay of 0 the call waits for a frame, so it is still pending when its scene is
    // unloaded.
    engine->find("Local")->requireComponent<Recorder>().invoke("Ping", 0);
    engine->loadScene(1);  // outside a frame: at once
    EXPECT_EQ(engine->activeScene().name(), "Two");
    EXPECT_NE(engine->find("Keeper"), nullptr);
    EXPECT_EQ(engine->find("Local"), nullptr);
    // The old scene is taken down before the new one is created. Keeper leaves no note, as a kept
    // object is neither disabled nor created again.
    EXPECT_EQ(journal, (std::vector<std::string>{"Local.disable", "Local.destroy",
                                                 "Newcomer.create", "Newcomer.enable"}));
    engine.frames(1);  // the pending call of the unloaded scene is dropped
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "Local.Ping"), 0);

    // A reload requested inside a frame happens at its end, by build index.
    auto& keeper = engine->find("Keeper")->requireComponent<Recorder>();
    bool stillOldInFrame = false;
    // The probe sits on Keeper so that it outlives the reload. Two frames have run so far, so the
    // count of 3 comes up once in the next two; without that check each frame would ask for
    // another reload.
    engine->find("Keeper")->addComponent<Probe>().frame = [&](Probe& p) {
        if (p.engine().time().frameCount != 3) return;
        p.engine().reloadScene();
        stillOldInFrame = p.find("Newcomer") != nullptr;
    };
    engine.frames(2);
    EXPECT_TRUE(stillOldInFrame);
    EXPECT_EQ(engine->activeScene().buildIndex(), 1);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "Newcomer.destroy"), 1);
    // One creation comes from loadScene(1) and the other from the reload, since the journal was
    // cleared before both.
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "Newcomer.create"), 2);
    EXPECT_EQ(keeper.gameObject().name(), "Keeper");
    Recorder::journal = nullptr;
}

TEST_F(SceneLoading, BrokenSceneRequestedDuringAFrameIsLoggedAndTheCurrentSceneStays) {
    engine.writeScene("Broken",
                      {{"objects", {{{"name", "X"}, {"components", {{{"class", "Nope"}}}}}}}});
    engine.load({{"objects", {{{"name", "Stay"}, {"components", {{{"class", "Probe"}}}}}}}});
    engine->find("Stay")->requireComponent<Probe>().frame = [](Probe& p) {
        p.engine().loadScene("Broken");
    };
    engine.frames(1);
    EXPECT_NE(engine->find("Stay"), nullptr);
    // The deferred load cannot throw to the code that asked for it, so the same error text goes to
    // the log behind a prefix.
    EXPECT_TRUE(
        engine->log().contains("Scene not loaded: scenes/Broken.json: object 'X': field "
                               "'components[0]': unknown class 'Nope'"));
}

TEST_F(SceneLoading, FieldsCanBeSetByNameAtRunTime) {
    // Empty fields leave the Holder with its default values.
    engine.load(sceneWith(json::object()));
    auto& holder = engine->find("Ctrl")->requireComponent<Holder>();
    holder.setField("count", 9);
    EXPECT_EQ(holder.count, 9);
    EXPECT_THROW(holder.setField("cont", 1), engine::SceneError);
    EXPECT_THROW(holder.setField("count", "nine"), engine::SceneError);
}

/// A build list whose levels "2", "3" and "4" stand in with "Soon"; "3" has its own scene
/// file and "4" its own map, which win over the stand-in.
class StandInScenes : public ::testing::Test {
  protected:
    StandInScenes() : engine(registerAll) {
        engine.writeScene("Soon", {{"objects", {{{"name", "Placeholder"}}}}});
        engine.writeScene("3", {{"objects", {{{"name", "Level three"}}}}});
        // The tests only ask for the path of this map and do not load it, so an empty object is
        // enough.
        engine.writeAsset("maps/4.tmj", "{}");
    }
    void buildList(const json& standIns) {
        engine.writeAsset("scenes/build.json",
                          json{{"scenes", {"Soon", "2", "3", "4"}}, {"standIns", standIns}}.dump());
        engine->loadProjectSettings();
    }
    TestEngine engine;
};

TEST_F(StandInScenes, ASceneWithoutAFileIsBuiltFromItsStandInUnderItsOwnName) {
    buildList({{"Soon", {"2", "3", "4"}}});
    engine->loadScene("2");
    EXPECT_EQ(engine->activeScene().name(), "2");
    // The index is that of "2" in the build list, not the 0 of "Soon", whose file was used.
    EXPECT_EQ(engine->activeScene().buildIndex(), 1);
    EXPECT_NE(engine->activeScene().findPath("Placeholder"), nullptr);
    EXPECT_EQ(engine->sceneFile("3"), "scenes/3.json");
    EXPECT_EQ(engine->sceneFile("4"), "maps/4.tmj");
    EXPECT_EQ(engine->sceneFile("5"), "");
}

TEST_F(StandInScenes, AStandInForANameOutsideTheBuildListIsRefused) {
    // In turn: "7" is not in the build list, the levels are a string and not a list, and the whole
    // value is an array and not an object.
    for (const json& standIns : {json{{"Soon", {"2", "7"}}}, json{{"Soon", "2"}}, json::array()}) {
        EXPECT_THROW(buildList(standIns), engine::SceneError) << standIns.dump();
    }
}

}  // namespace
