// The window's software drawing paints what a headless run paints: the same scene after the
// same frames, pixel for pixel but for the edges of blended pictures (text), which the window's
// pixel format rounds by at most 2 of 255. (SDL's dummy video driver stands in for a display;
// the window still draws through its own framebuffer, as on a machine without a GPU.)
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>

#include "app/GameClasses.h"
#include "platform/core/Engine.h"
#include "platform/input/Input.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/render/Presentation.h"
#include "platform/render/RenderSystem.h"
#include "platform/services/LocalServices.h"
#include "platform/ui/FocusNavigator.h"
#include "platform/window/GameWindow.h"
#include "support/ScriptedRun.h"
#include "support/TempFolder.h"
#include "support/TestPaths.h"

namespace {

/// The shipped game in window or headless mode, with nothing of it printed.
struct Game {
    explicit Game(engine::PresentationMode mode) {
        engine::EngineConfig config;
        config.registry = &gameClassRegistry();
        config.assets = engine::AssetLocator(
            {testPaths::binaryDir() + "/assets", testPaths::sourceDir() + "/assets"});
        config.dataDir = data.path();
        engine = std::make_unique<engine::Engine>(std::move(config));
        engine->log().silence();
        engine->loadProjectSettings();
        engine::installPresentation(*engine, mode);
    }
    void installTheRest() {
        engine::installPhysics(*engine);
        engine::installInput(*engine);
        engine::installFocusNavigation(*engine);
        engine::installLocalServices(*engine);
    }
    /// Loads the scene, runs `frames` frames of 1/60 s and draws the last one.
    void play(const std::string& scene, int frames) {
        engine->loadScene(scene);
        for (int i = 0; i < frames; ++i) engine->runFrame(1.0f / 60);
        engine->system<engine::RenderSystem>()->drawFrame();
    }
    void savePng(const std::filesystem::path& path) {
        engine->system<engine::RenderSystem>()->target().savePng(path);
    }

    TempFolder data;
    std::unique_ptr<engine::Engine> engine;
};

/// The largest difference of a channel between two pictures of one size, and how many pixels
/// differ at all.
struct Difference {
    int largest = 0;
    int pixels = 0;
};

Difference differenceOf(const SDL_Surface& a, const SDL_Surface& b) {
    Difference d;
    for (int y = 0; y < a.h; ++y)
        for (int x = 0; x < a.w; ++x) {
            const Rgb p = pixel(a, x, y), q = pixel(b, x, y);
            const int most =
                std::max({std::abs(p.r - q.r), std::abs(p.g - q.g), std::abs(p.b - q.b)});
            d.largest = std::max(d.largest, most);
            d.pixels += most > 0;
        }
    return d;
}

class WindowPicture : public ::testing::TestWithParam<const char*> {};

TEST_P(WindowPicture, EqualsTheHeadlessPictureOfTheSameFrame) {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    Game window(engine::PresentationMode::Window);
    std::string error;
    const auto opened =
        engine::GameWindow::open(*window.engine, engine::WindowLook{"test", "test", {}},
                                 engine::RendererChoice::Software, error);
    unsetenv("SDL_VIDEODRIVER");
    ASSERT_TRUE(opened) << error;
    window.installTheRest();
    Game headless(engine::PresentationMode::Headless);
    headless.installTheRest();

    constexpr int frames = 90;
    window.play(GetParam(), frames);
    headless.play(GetParam(), frames);
    const TempFolder shots;
    window.savePng(shots / "window.png");
    headless.savePng(shots / "headless.png");
    const Surface a = loadPicture(shots / "window.png"), b = loadPicture(shots / "headless.png");
    ASSERT_TRUE(a && b);
    ASSERT_EQ(a->w, b->w);
    ASSERT_EQ(a->h, b->h);
    const Difference d = differenceOf(*a, *b);
    EXPECT_LE(d.largest, 2);
    EXPECT_LT(d.pixels, a->w * a->h / 50) << "more than the edges of blended pictures";
}

INSTANTIATE_TEST_SUITE_P(Scenes, WindowPicture, ::testing::Values("Menu", "WorldMap", "5"));

}  // namespace
