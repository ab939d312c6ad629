/*
 * Checks the order of component hooks by having Recorder components write entries such as
 * "a.create" to one journal. Tests build a scene from JSON, load it, step frames or change
 * objects, and compare the entries since the last look. take() empties the journal as it reads, so
 * a call with its result unused discards the entries of the set-up. Recorder::journal is shared by
 * all recorders, and the fixture sets it for the length of one test.
 */
#include <gtest/gtest.h>

#include "engine/Recorder.h"
#include "platform/core/Templates.h"
#include "support/TestEngine.h"

using nlohmann::json;

namespace {

json recorder(const std::string& label) {
    return {{"class", "Recorder"}, {"fields", {{"label", label}}}};
}

// Children are whole objects of this same form, so calls can be nested to build a tree.
json object(const std::string& name, json components, bool active = true,
            json children = json::array()) {
    return {{"name", name}, {"active", active}, {"components", components}, {"children", children}};
}

class HookOrder : public ::testing::Test {
  protected:
    HookOrder() : engine(registerRecorder) { Recorder::journal = &journal; }
    // This body runs before the members are destroyed, so the pointer is already null when the
    // engine goes.
    ~HookOrder() override { Recorder::journal = nullptr; }

    /// The journal so far, without physics steps (which only the first test follows).
    std::vector<std::string> take(bool withPhysics = false) {
        std::vector<std::string> out;
        // exchange leaves an empty journal behind and hands over the old entries, which live until
        // the loop is done.
        for (auto& e : std::exchange(journal, {}))
            if (withPhysics || e.find(".physics") == std::string::npos) out.push_back(e);
        return out;
    }
    // Children are found by their bare name too, as the scene's list holds them beside their
    // parents. A wrong name throws, which fails the test instead of giving a null to follow.
    Recorder& recorderOn(const std::string& name) {
        for (const auto& o : engine->activeScene().objects())
            if (o->name() == name) return o->requireComponent<Recorder>();
        throw std::runtime_error("no object " + name);
    }

    std::vector<std::string> journal;
    // Declared after the journal, so it is destroyed first and the journal outlives every recorder
    // in the engine.
    TestEngine engine;
};

using Journal = std::vector<std::string>;

TEST_F(HookOrder, LoadCreatesAndEnablesInFileOrderAndSkipsInactiveObjects) {
    engine.load(
        {{"objects",
          {object("First", {recorder("a"), recorder("b")}),
           object("Sleeping", {recorder("s")}, false), object("Second", {recorder("c")})}}});
    // Each component is created and enabled before the next is created, so when a is enabled, b
    // has not yet had its create hook.
    EXPECT_EQ(take(),
              (Journal{"a.create", "a.enable", "b.create", "b.enable", "c.create", "c.enable"}));

    // Frame of 1/60 s: no physics step owed yet; first-frame hooks run before the frame steps.
    engine.frames(1);
    EXPECT_EQ(take(), (Journal{"a.first", "b.first", "c.first", "a.frame", "b.frame", "c.frame"}));

    // The second frame owes one physics step (0.033 s >= 0.02 s), which runs before the frame
    // steps.
    engine.frames(1);
    // Two frames make 0.033 s; one step of 0.02 s leaves about 0.013 s, too little for a second.
    EXPECT_EQ(take(true),
              (Journal{"a.physics", "b.physics", "c.physics", "a.frame", "b.frame", "c.frame"}));
}

TEST_F(HookOrder, ActivatingAnInactiveObjectCreatesItsComponentsThenTheyStartNextFrame) {
    engine.load({{"objects", {object("Sleeping", {recorder("s")}, false)}}});
    engine.frames(1);
    EXPECT_TRUE(take().empty());

    engine->find("Sleeping");  // inactive objects are not found by name
    EXPECT_EQ(engine->find("Sleeping"), nullptr);
    // findPath reaches inactive objects, which find passes over.
    engine->activeScene().findPath("Sleeping")->setActive(true);
    EXPECT_EQ(take(), (Journal{"s.create", "s.enable"}));
    engine.frames(1);
    EXPECT_EQ(take(), (Journal{"s.first", "s.frame"}));

    engine->activeScene().findPath("Sleeping")->setActive(false);
    EXPECT_EQ(take(), (Journal{"s.disable"}));
    engine->activeScene().findPath("Sleeping")->setActive(true);
    EXPECT_EQ(take(), (Journal{"s.enable"}));  // created and started once only
}

TEST_F(HookOrder, DeactivatingAParentDisablesChildrenAndDisabledComponentsSkipHooks) {
    engine.load({{"objects",
                  {object("Parent", {recorder("p")}, true, {object("Child", {recorder("c")})})}}});
    engine.frames(1);
    take();
    auto& parent = *engine->find("Parent");
    parent.setActive(false);
    EXPECT_EQ(take(), (Journal{"p.disable", "c.disable"}));
    // Nobody deactivated the child itself; activeInHierarchy is false because its parent is
    // inactive.
    EXPECT_FALSE(engine->activeScene().findPath("Parent/Child")->activeInHierarchy());
    parent.setActive(true);
    take();

    // This switches off the component and not its object, so the child stays active but its
    // recorder gets no frame step.
    recorderOn("Child").setEnabled(false);
    EXPECT_EQ(take(), (Journal{"c.disable"}));
    engine.frames(1);
    EXPECT_EQ(take(), (Journal{"p.frame"}));
}

TEST_F(HookOrder, InstantiatedObjectRunsCreateInsideTheCallAndStepsFromTheNextFrame) {
    engine.writeAsset("templates/Spark.json", object("Spark", {recorder("t")}).dump());
    engine.load({{"objects", {object("Host", {recorder("h")})}}});
    engine.frames(1);
    take();

    auto& copy = engine->instantiate(engine->templates().get("Spark"), {3, 4, 0});
    EXPECT_EQ(take(), (Journal{"t.create", "t.enable"}));
    EXPECT_EQ(copy.transform().position(), (engine::Vec3{3, 4, 0}));
    engine.frames(1);
    // The copy's first-frame hook comes before the frame step of the older Host, because all
    // first-frame hooks run ahead of the frame steps.
    EXPECT_EQ(take(), (Journal{"t.first", "h.frame", "t.frame"}));
}

TEST_F(HookOrder, DestroyTakesEffectAtTheEndOfTheFrame) {
    engine.load({{"objects",
                  {object("Doomed", {recorder("d")}, true, {object("Kid", {recorder("k")})}),
                   object("Witness", {recorder("w")})}}});
    engine.frames(1);
    take();

    struct Watch {
        // The Ref turns false once its object is destroyed, where a plain pointer would be left
        // dangling.
        engine::Ref<engine::GameObject> doomed;
    } watch{engine->find("Doomed")};
    engine->destroy(*engine->find("Doomed"));
    // Between frames removal is immediate: everything removed is disabled, then destroyed.
    EXPECT_EQ(take(), (Journal{"d.disable", "k.disable", "d.destroy", "k.destroy"}));
    EXPECT_FALSE(watch.doomed);
    EXPECT_EQ(engine->find("Kid"), nullptr);
}

TEST_F(HookOrder, ObjectDestroyedDuringAFrameIsStillSeenByLaterHandlersOfThatFrame) {
    engine.load({{"objects",
                  {object("Killer", {{{"class", "Probe"}}}), object("Doomed", {recorder("d")}),
                   object("Looker", {{{"class", "Probe"}}})}}});
    bool seenByLaterHandler = false;
    // Frame steps follow the file's order: Killer asks for the removal, Doomed still takes its
    // step, and Looker then looks for it.
    engine->find("Killer")->requireComponent<Probe>().frame = [&](Probe& p) {
        if (auto* doomed = p.find("Doomed")) p.destroy(*doomed);
    };
    engine->find("Looker")->requireComponent<Probe>().frame = [&](Probe& p) {
        seenByLaterHandler = p.find("Doomed") != nullptr;
    };
    take();
    engine.frames(1);
    EXPECT_TRUE(seenByLaterHandler);
    // d.frame comes after the call to destroy; the disable and destroy hooks wait for the end of
    // the frame.
    EXPECT_EQ(take(), (Journal{"d.first", "d.frame", "d.disable", "d.destroy"}));
    EXPECT_EQ(engine->find("Doomed"), nullptr);
}

TEST_F(HookOrder, ErrorInOneFrameStepIsLoggedAndTheNextStillRuns) {
    json broken = recorder("x");
    broken["fields"]["throwOnFrame"] = true;
    engine.load({{"objects", {object("Broken", {broken}), object("Fine", {recorder("f")})}}});
    engine.frames(3);
    // Ends the series: the fourth frame has no error, so the count is written, 3 failures less the
    // one already logged. Fine has stepped in all four frames.
    engine->find("Broken")->requireComponent<Recorder>().throwOnFrame = false;
    engine.frames(1);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "f.frame"), 4);
    // The same error in consecutive frames is written once and then counted.
    EXPECT_EQ(
        engine->log().lines(),
        (std::vector<std::string>{
            "Error in Recorder.onFrame on 'Broken': broken on purpose",
            "Error in Recorder.onFrame on 'Broken': broken on purpose \u2026 repeated 2 times"}));
}

}  // namespace
