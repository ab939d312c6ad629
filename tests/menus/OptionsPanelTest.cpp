#include <gtest/gtest.h>

#include "platform/core/Application.h"
#include "platform/core/GameObject.h"
#include "support/ShippedGame.h"

namespace {

// A page's canvas is sized by the page and paced by the browser: the options page offers no
// window scale or vsync there, and everything else as on the desktop.
TEST(OptionsPanel, InABrowserPageHasNoWindowScaleOrVsync) {
    for (const auto platform : {engine::Platform::Desktop, engine::Platform::Web}) {
        ShippedGame game;
        game->application().setPlatform(platform);
        game->loadScene("Menu");
        game.run(0.1f);
        engine::GameObject* options = game->activeScene().findPath("Canvas/Options");
        ASSERT_NE(options, nullptr);
        options->setActive(true);
        game.run(0.05f);
        const bool window = platform == engine::Platform::Desktop;
        for (const char* button : {"Canvas/Options/Scale", "Canvas/Options/Vsync"})
            EXPECT_EQ(game->activeScene().findPath(button)->activeSelf(), window) << button;
        for (const char* button : {"Canvas/Options/Fullscreen", "Canvas/Options/Touch"})
            EXPECT_TRUE(game->activeScene().findPath(button)->activeSelf()) << button;
    }
}

}  // namespace
