#include <gtest/gtest.h>

#include "platform/core/EngineClasses.h"
#include "platform/core/SceneSwitch.h"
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
    game.load(back, "Map");
    game->find("Back")->requireComponent<engine::SceneSwitch>().scene = "Nowhere";
    game->find("Back")->requireComponent<engine::SceneSwitch>().invoke("Switch", 0);
    game.frames(2);
    EXPECT_EQ(game->activeScene().name(), "Map");
    ASSERT_FALSE(game->log().lines().empty());
    EXPECT_EQ(game->log().lines().back().rfind("Scene not loaded: ", 0), 0u)
        << game->log().lines().back();
}

}  // namespace
