/*
 * Writes small scenes as JSON, loads them into a test engine and checks how one replaces another.
 * Switches start from a message, a direct call or a button's click, and outside a frame they take
 * effect before the call returns. The last test follows the engine's own loads and the history
 * they leave.
 */
#include <gtest/gtest.h>

#include "platform/core/EngineClasses.h"
#include "platform/core/SceneSwitch.h"
#include "platform/ui/Button.h"
#include "support/TestEngine.h"

namespace {

TEST(SceneSwitch, LoadsItsSceneAtTheEndOfTheFrameAndStaysWhenThereIsNone) {
    TestEngine game(engine::registerEngineClasses);
    game.writeScene("Menu", {{"objects", {{{"name", "Title"}}}}});
    const nlohmann::json back = {
        {"objects",
         {{{"name", "Back"},
           {"components", {{{"class", "SceneSwitch"}, {"fields", {{"scene", "Menu"}}}}}}}}}};
    game.load(back, "Map");
    engine::GameObject& button = *game->find("Back");
    button.sendMessage("Switch");
    EXPECT_EQ(game->activeScene().name(), "Menu") << "outside a frame the load is at once";
    // The switch above replaced the scene, so it is loaded again and the object looked up anew;
    // the earlier reference must not be used any more.
    game.load(back, "Map");
    game->find("Back")->requireComponent<engine::SceneSwitch>().scene = "Nowhere";
    game->find("Back")->requireComponent<engine::SceneSwitch>().invoke("Switch", 0);
    game.frames(2);
    EXPECT_EQ(game->activeScene().name(), "Map");
    ASSERT_FALSE(game->log().lines().empty());
    // rfind at position 0 tests only the start, leaving the reason after it free.
    EXPECT_EQ(game->log().lines().back().rfind("Scene not loaded: ", 0), 0u)
        << game->log().lines().back();
}

TEST(SceneSwitch, AButtonWhoseBindingReplacesItsSceneAtOnceRunsNothingMoreOfItself) {
    TestEngine game(engine::registerEngineClasses);
    game.writeScene("Menu", {{"objects", {{{"name", "Title"}}}}});
    game.load({{"objects",
                {{{"name", "Back"},
                  {"components",
                   {{{"class", "SceneSwitch"}, {"fields", {{"scene", "Menu"}}}},
                    {{"class", "Button"},
                     {"fields",
                      {{"onClick",
                        {{{"target", "Back"}, {"class", "SceneSwitch"}, {"operation", "Switch"}},
                         {{"target", "Back"},
                          {"class", "SceneSwitch"},
                          {"operation", "Switch"}}}}}}}}}}}}},
              "Map");
    // Stays 0 only if the click stops after its first binding has replaced the scene. The listener
    // belongs to a button that no longer exists by then.
    int listened = 0;
    auto& button = game->find("Back")->requireComponent<engine::Button>();
    button.addClickListener([&] { ++listened; });
    button.click();  // outside a frame the load is at once, and the button goes with its scene
    EXPECT_EQ(game->activeScene().name(), "Menu");
    EXPECT_EQ(listened, 0);
}

/// A scene loaded with one of its objects shown: the object goes live switched on, as if placed
/// so; a path naming nothing is logged and the scene loads as it stands. The scenes loaded are
/// remembered, the latest last.
TEST(SceneSwitch, ALoadCanShowAPanelOfTheSceneAndTheLoadsAreRemembered) {
    TestEngine game(engine::registerEngineClasses);
    game.writeScene(
        "Menu",
        {{"objects",
          {{{"name", "Canvas"}, {"children", {{{"name", "LevelSelect"}, {"active", false}}}}}}}});
    game.writeScene("Map", {{"objects", nlohmann::json::array()}});
    game->loadSceneShowing("Menu", "Canvas/LevelSelect");
    EXPECT_TRUE(game->activeScene().findPath("Canvas/LevelSelect")->activeInHierarchy());
    game->loadScene("Map");
    game->loadScene("Menu");
    // Showing applied to that one load: a plain load brings the panel back inactive, as the file
    // has it.
    EXPECT_FALSE(game->activeScene().findPath("Canvas/LevelSelect")->activeSelf());
    // Age decides, not the order of the names asked for, and names never loaded are passed over.
    EXPECT_EQ(game->latestLoadedOf({"Map", "Menu"}), "Menu");
    EXPECT_EQ(game->latestLoadedOf({"Map", "Elsewhere"}), "Map");
    EXPECT_EQ(game->latestLoadedOf({"Elsewhere"}), "");
    game->loadSceneShowing("Map", "Canvas/Nothing");
    EXPECT_EQ(game->activeScene().name(), "Map");
    EXPECT_EQ(game->log().lines().back(), "Scene Map has no object 'Canvas/Nothing' to show");
    // Forty newer loads of Map fill all 32 places, repeats included, and push Menu out.
    for (int i = 0; i < 40; ++i) game->loadScene("Map");
    EXPECT_EQ(game->sceneHistory().size(), 32u);
    EXPECT_EQ(game->latestLoadedOf({"Menu"}), "") << "only the latest 32 are kept";
}

}  // namespace
