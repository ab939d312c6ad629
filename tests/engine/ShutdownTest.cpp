/*
 * Checks the order in which the engine runs disable and destroy hooks as it closes, by shutdown()
 * or by its destructor. Recorder components append entries such as a.disable to a shared static
 * journal, while Probe components run a lambda inside a hook to throw, look or interfere. Each
 * test empties the journal with take() just before closing, so only entries of the closing are
 * compared.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/Recorder.h"
#include "platform/core/Templates.h"
#include "support/TestEngine.h"

using nlohmann::json;

namespace {

using Journal = std::vector<std::string>;

json recorder(const std::string& label) {
    return {{"class", "Recorder"}, {"fields", {{"label", label}}}};
}

json object(const std::string& name, json components, json children = json::array()) {
    return {{"name", name}, {"components", components}, {"children", children}};
}

class Shutdown : public ::testing::Test {
  protected:
    Shutdown() : engine(registerRecorder) { Recorder::journal = &journal; }
    // This body runs before the members are destroyed. Hooks that run while the engine member goes
    // down therefore find no journal to write to.
    ~Shutdown() override { Recorder::journal = nullptr; }

    // Returns the entries so far and leaves the journal empty, so two calls never give the same
    // entry twice.
    Journal take() { return std::exchange(journal, {}); }

    Journal journal;
    TestEngine engine;
};

TEST_F(Shutdown, DisablesEverythingThenDestroysItWithTheKeptObjectsLast) {
    json asleep = object("Asleep", {recorder("s")});
    asleep["active"] = false;
    engine.load({{"objects",
                  {object("Keeper", {recorder("k")}),
                   object("Level", {recorder("a")}, {object("Child", {recorder("c")})}),
                   object("Other", {recorder("b"), recorder("off")}), asleep}}});
    // Keeper is loaded first, so its place at the end of the expected journal comes from being
    // kept and not from the load order.
    engine->keepAcrossLoads(*engine->find("Keeper"));
    engine.frames(1);
    // Index 1 is the recorder labelled off. Anything this call writes is dropped by take(), so the
    // closing alone decides whether off.disable appears.
    engine->find("Other")->getComponents<Recorder>()[1]->setEnabled(false);
    take();

    engine->shutdown();
    // The switched-off component is only destroyed; the never-activated one gets no hook.
    EXPECT_EQ(take(), (Journal{"a.disable", "c.disable", "b.disable", "a.destroy", "c.destroy",
                               "b.destroy", "off.destroy", "k.disable", "k.destroy"}));
    EXPECT_TRUE(engine->activeScene().objects().empty());
    EXPECT_EQ(engine->find("Keeper"), nullptr);

    // A repeated shutdown must run no hook a second time.
    engine->shutdown();
    EXPECT_TRUE(take().empty());
}

TEST_F(Shutdown, TheDestructorShutsDownAndAFailingHookDoesNotStopTheRest) {
    engine.load({{"objects",
                  {object("Faulty", {{{"class", "Probe"}}, recorder("f")}),
                   object("Fine", {recorder("g")})}}});
    // The throwing Probe comes before recorder f on the same object, so f.disable shows that even
    // the object's own remaining components get their hook.
    engine->find("Faulty")->requireComponent<Probe>().disable = [](Probe&) {
        throw std::runtime_error("cannot close");
    };
    std::vector<std::string> log;
    // Fine closes after Faulty, so the error is already logged when this hook runs. The lines are
    // copied out because the log goes away with the old engine.
    engine->find("Fine")->addComponent<Probe>().disable = [&](Probe& p) {
        log = p.engine().log().lines();
    };
    take();

    engine.restart();  // the old engine is destroyed
    EXPECT_EQ(take(), (Journal{"f.disable", "g.disable", "f.destroy", "g.destroy"}));
    EXPECT_EQ(log, (Journal{"Error in Probe.onDisable on 'Faulty': cannot close"}));
}

TEST_F(Shutdown, WhatHooksMakeOrAskForWhileClosingIsHandled) {
    engine.writeAsset("templates/Late.json", object("Late", {recorder("late")}).dump());
    engine.writeScene("Elsewhere", {{"objects", {object("There", {recorder("there")})}}});
    engine.load(
        {{"objects",
          {object("Host", {{{"class", "Probe"}}}), object("Bystander", {recorder("by")})}}});
    engine->keepAcrossLoads(*engine->find("Bystander"));
    // Removes a kept object while the level goes down, makes an object and asks for a scene.
    engine->find("Host")->requireComponent<Probe>().disable = [](Probe& p) {
        // The new object is created and enabled inside the hook, then goes down with the level
        // after the kept Bystander has been removed, which gives the order late, by, late in the
        // journal.
        p.instantiate(p.engine().templates().get("Late"), {0, 0, 0});
        p.engine().loadScene("Elsewhere");
        if (auto* bystander = p.find("Bystander")) p.destroy(*bystander);
    };
    take();

    engine->shutdown();
    const Journal seen = take();
    EXPECT_EQ(seen, (Journal{"late.create", "late.enable", "by.disable", "by.destroy",
                             "late.disable", "late.destroy"}));
    EXPECT_TRUE(
        engine->log().contains("Scene not loaded: Elsewhere was asked for while the game closes"));
    // The name is still that of the loaded scene, so the request made in the hook did not replace
    // it.
    EXPECT_EQ(engine->activeScene().name(), "Test");
    EXPECT_TRUE(engine->activeScene().objects().empty());
}

}  // namespace
