/*
 * Plays a small story page and checks which inputs end it: Escape, the pad's East button, a tap
 * beside the button, or a "Skip" message. The fixture writes the target scene, loads the page and
 * settles it, and each of its tests then feeds input, runs a frame and compares the active scene's
 * name with "Test" or "Next". The last test needs no world and checks how scene names become
 * titles.
 */
#include <gtest/gtest.h>

#include <string>

#include "menus/LevelPlaceholder.h"
#include "platform/input/Input.h"
#include "platform/ui/Button.h"
#include "support/SmallWorld.h"

namespace {

using nlohmann::json;

/// A story page that leads to "Next": a skip, a full-screen picture that takes no pointer, and
/// a button in the middle that does.
class SkipToSceneTest : public testing::Test {
  protected:
    void start(bool byTap = true) {
        // The target is written before the page loads, so that a skip has a scene to go to.
        world.test().writeScene("Next", {{"objects", json::array()}});
        json button = {{"name", "Button"},
                       {"components",
                        {{{"class", "UiElement"}, {"fields", {{"size", {200, 100}}}}},
                         {{"class", "Image"}},
                         {{"class", "Button"}}}}};
        world.load(
            {{{"name", "Skip"},
              {"components",
               {{{"class", "SkipToScene"}, {"fields", {{"scene", "Next"}, {"byTap", byTap}}}}}}},
             {{"name", "Canvas"},
              {"components",
               {{{"class", "Canvas"}, {"fields", {{"referenceResolution", {1280, 720}}}}}}},
              {"children",
               {{{"name", "Picture"},
                 {"components", {{{"class", "Image"}, {"fields", {{"pointerTarget", false}}}}}}},
                button}}}});
        world.frames(2);
    }
    // Press and release fall in separate frames, so the page sees one frame with the pointer down
    // and one with it up.
    void tapAt(float x, float y) {
        auto& input = engine::Input::of(world.engine());
        input.setPointerPosition({x, y});
        input.setPointerButton(true);
        world.frames(1);
        input.setPointerButton(false);
        world.frames(1);
    }
    const std::string& scene() { return world.engine().activeScene().name(); }

    SmallWorld world;
};

TEST_F(SkipToSceneTest, EscapeSkipsToTheEndOfTheSequence) {
    start();
    world.press(engine::Key::Escape);
    world.frames(1);
    EXPECT_EQ(scene(), "Next");
    EXPECT_TRUE(world.logged("Skipped to Next"));
}

TEST_F(SkipToSceneTest, TheBackButtonOfAPadSkips) {
    start();
    engine::Input::of(world.engine()).setGamepadButton(engine::GamepadButton::East, true);
    world.frames(1);
    EXPECT_EQ(scene(), "Next");
}

TEST_F(SkipToSceneTest, ATapSkipsUnlessItLandsOnAButton) {
    start();
    // (640, 360) is the middle of the 1280 by 720 canvas and so lies on the 200 by 100 button;
    // (100, 100) lies only on the picture, which takes no pointer.
    tapAt(640, 360);
    EXPECT_EQ(scene(), "Test");
    tapAt(100, 100);
    EXPECT_EQ(scene(), "Next");
}

TEST_F(SkipToSceneTest, WhereTapsMayMissAChoiceOnlyEscapeAndTheButtonSkip) {
    start(false);
    tapAt(100, 100);
    EXPECT_EQ(scene(), "Test");
    // The message takes the place of a wired button and still skips with byTap off.
    world.object("Skip").sendMessage("Skip");
    world.frames(1);
    EXPECT_EQ(scene(), "Next");
}

TEST(LevelPlaceholder, NamesTheLevelItHoldsThePlaceOf) {
    EXPECT_EQ(LevelPlaceholder::titleOf("3"), "Level 3");
    EXPECT_EQ(LevelPlaceholder::titleOf("14"), "Level 14");
    // A number followed by "Game" is a challenge; other names are split before capitals and
    // digits.
    EXPECT_EQ(LevelPlaceholder::titleOf("2Game"), "Challenge 2");
    EXPECT_EQ(LevelPlaceholder::titleOf("WorldMap"), "World Map");
    EXPECT_EQ(LevelPlaceholder::titleOf("FlyingLessons1"), "Flying Lessons 1");
    EXPECT_EQ(LevelPlaceholder::titleOf("2Islands"), "2 Islands")
        << "a name may start with a digit";
}

}  // namespace
