/*
 * Checks components that replace the running scene with a fixed other one, either after a delay in
 * game time or when told to. Both fixtures share a scene called "Test" that holds the loader, and
 * an empty scene under the target's name, so the active scene's name shows whether the load has
 * happened. The timed loaders are driven by running the clock, by stopping it, and by a message.
 * The challenge loaders are left alone for a minute and then started by a click on a button wired
 * to them.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/ui/UiSystem.h"
#include "support/SmallWorld.h"

namespace {

using nlohmann::json;

/// A scene of one loader, and an empty scene under the name it loads.
class LoaderScene : public testing::Test {
  protected:
    /// The loader and `others` in the scene "Test".
    void start(const std::string& loaderClass, const std::string& target,
               json others = json::array()) {
        // The target has to exist before any time runs, since the loader may ask for it as soon as
        // its delay ends.
        world.test().writeScene(target, {{"objects", json::array()}});
        // The list is taken by value, so the loader can be appended to it without changing the
        // caller's objects.
        others.push_back({{"name", "Loader"}, {"components", {{{"class", loaderClass}}}}});
        world.load(others);
    }
    const std::string& scene() { return world.engine().activeScene().name(); }

    SmallWorld world;
};

struct TimedLoaderCase {
    const char* className;
    float delay;
    const char* operation;
    const char* scene;
};

class TimedLoaders : public LoaderScene, public testing::WithParamInterface<TimedLoaderCase> {};

TEST_P(TimedLoaders, LoadTheirSceneWhenTheirDelayHasPassed) {
    start(GetParam().className, GetParam().scene);
    // The two runs bracket the delay: with 2.9 s the scene is still "Test" at 2.85 s and has
    // changed by 2.95 s.
    world.run(GetParam().delay - 0.05f);
    EXPECT_EQ(scene(), "Test");
    world.run(0.1f);
    EXPECT_EQ(scene(), GetParam().scene);
}

TEST_P(TimedLoaders, WaitWhileGameTimeIsStopped) {
    start(GetParam().className, GetParam().scene);
    // One frame lets the loader start its wait before game time stops.
    world.frames(1);
    world.engine().time().timeScale = 0;
    // This is longer than the whole delay, so a loader that counted frames or real time would have
    // left by now.
    world.run(GetParam().delay + 1);
    EXPECT_EQ(scene(), "Test");
    world.engine().time().timeScale = 1;
    world.run(GetParam().delay);
    EXPECT_EQ(scene(), GetParam().scene);
}

TEST_P(TimedLoaders, LoadThroughTheirOwnOperation) {
    start(GetParam().className, GetParam().scene);
    // Sent before any time has run, so the change of scene can't come from the delay.
    world.object("Loader").sendMessage(GetParam().operation);
    world.frames(1);
    EXPECT_EQ(scene(), GetParam().scene);
}

INSTANTIATE_TEST_SUITE_P(
    Table, TimedLoaders,
    testing::Values(TimedLoaderCase{"logo", 2.9f, "logoDelay", "Menu"},
                    TimedLoaderCase{"logos", 2.9f, "logoDelay", "Menu"},
                    TimedLoaderCase{"LogoLoader", 2.9f, "logosDelay", "Menu"},
                    TimedLoaderCase{"MenuLoader", 35.9f, "logosDelay", "Menu"},
                    TimedLoaderCase{"IntroLoader", 1.9f, "logosDelay", "FlyingLessons"},
                    TimedLoaderCase{"introLoader2", 1.9f, "logosDelay", "1"},
                    TimedLoaderCase{"IntroLoader3", 1.9f, "logosDelay", "3"},
                    TimedLoaderCase{"IntroLoader4", 1.9f, "logosDelay", "4"},
                    TimedLoaderCase{"IntroLoader5", 1.9f, "logosDelay", "5"},
                    TimedLoaderCase{"IntroLoader6", 1.9f, "logosDelay", "6"},
                    TimedLoaderCase{"IntroLoader7", 1.9f, "logosDelay", "7"},
                    TimedLoaderCase{"IntroLoaderLesson", 7.9f, "logosDelay", "2"},
                    TimedLoaderCase{"lessonLoader", 7.9f, "logosDelay", "9"},
                    TimedLoaderCase{"introLoaderVesk1", 1.9f, "logosDelay", "8"},
                    TimedLoaderCase{"introLoaderVesk2", 7.9f, "logosDelay", "FlyingLessons1"},
                    TimedLoaderCase{"introLoaderVesk3", 1.9f, "logosDelay", "10"},
                    TimedLoaderCase{"introLoaderVesk4", 1.9f, "logosDelay", "11"},
                    TimedLoaderCase{"introLoaderVesk5", 1.9f, "logosDelay", "2"},
                    TimedLoaderCase{"introLoaderVesk6", 1.9f, "logosDelay", "13"},
                    TimedLoaderCase{"introLoaderVesk7", 1.9f, "logosDelay", "14"}),
    [](const auto& info) { return std::string(info.param.className); });

class ChallengeLoaders : public LoaderScene, public testing::WithParamInterface<int> {
  protected:
    // The number picks both names: 3 gives the class "ChallengeLoader3" and the scene "3Game".
    std::string loaderClass() { return "ChallengeLoader" + std::to_string(GetParam()); }
    std::string challenge() { return std::to_string(GetParam()) + "Game"; }
};

TEST_P(ChallengeLoaders, StayUntilTheirControlIsPressed) {
    // The click handler names its target object, the class on it and the operation, so the button
    // reaches the loader without test code in between.
    json play = {{"name", "Play"},
                 {"components",
                  {{{"class", "UiElement"}},
                   {{"class", "Image"}},
                   {{"class", "Button"},
                    {"fields",
                     {{"onClick",
                       {{{"target", "Loader"},
                         {"class", loaderClass()},
                         {"operation", "LogosDelay"}}}}}}}}}};
    start(loaderClass(), challenge(),
          {{{"name", "Canvas"}, {"components", {{{"class", "Canvas"}}}}, {"children", {play}}}});
    // A minute is well beyond the longest delay in the table of timed loaders, 35.9 s, so no timer
    // of that kind is at work.
    world.run(60);
    EXPECT_EQ(scene(), "Test");
    // A click of the window's pointer, between two frames: the load waits for the next frame.
    auto& ui = *world.engine().system<engine::UiSystem>();
    // The point is taken from the laid-out rectangle, so the click hits the button whatever the
    // size of the screen.
    const engine::Vec2 centre = ui.screenRect(world.object("Canvas/Play")).center();
    ui.pointerDown(centre);
    ui.pointerUp(centre);
    EXPECT_EQ(scene(), "Test");
    world.frames(1);
    EXPECT_EQ(scene(), challenge());
}

// The upper bound of the range is left out, so this covers the loaders 1 to 7.
INSTANTIATE_TEST_SUITE_P(Table, ChallengeLoaders, testing::Range(1, 8), [](const auto& info) {
    return "ChallengeLoader" + std::to_string(info.param);
});

}  // namespace
