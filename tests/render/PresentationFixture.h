#pragma once
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <filesystem>
#include <memory>

#include <nlohmann/json.hpp>

#include "platform/core/ClassRegistry.h"
#include "platform/core/Engine.h"
#include "platform/core/EngineClasses.h"
#include "platform/render/Presentation.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/SoftwareTarget.h"
#include "platform/render/SpriteLibrary.h"
#include "support/TestPaths.h"

/// Pixel colours of the fixture art, as 0..255 channels.
using Pixel = std::array<int, 4>;
inline constexpr Pixel red{255, 0, 0, 255};
inline constexpr Pixel green{0, 255, 0, 255};
inline constexpr Pixel blue{0, 0, 255, 255};
inline constexpr Pixel white{255, 255, 255, 255};
inline constexpr Pixel black{0, 0, 0, 255};

/// A headless engine over the small fixture assets of tests/render/fixtures (the sheet
/// "Tiles": frames "quad" (red, blue / green, white quarters), "white", "framed"; the sound
/// "beep", 0.5 s), with drawing, UI and the silent audio device installed.
class PresentationTest : public ::testing::Test {
  protected:
    static engine::ClassRegistry& registry() {
        static engine::ClassRegistry r = [] {
            engine::ClassRegistry made;
            engine::registerEngineClasses(made);
            return made;
        }();
        return r;
    }

    PresentationTest() : PresentationTest(registry()) {}
    /// Over a registry of the test's own; it must outlive the test.
    explicit PresentationTest(const engine::ClassRegistry& classes) {
        engine::EngineConfig config;
        config.registry = &classes;
        config.assets = engine::AssetLocator(
            {std::filesystem::path(testPaths::testDir()) / "render" / "fixtures"});
        config.dataDir = std::filesystem::temp_directory_path() / "pawtrials-presentation-test";
        engine_ = std::make_unique<engine::Engine>(std::move(config));
        engine_->log().silence();
        engine::installPresentation(*engine_, engine::PresentationMode::Headless);
    }

  public:
    engine::Engine& engine() { return *engine_; }
    engine::RenderSystem& render() { return *engine_->system<engine::RenderSystem>(); }
    engine::SoftwareTarget& target() {
        return static_cast<engine::SoftwareTarget&>(render().target());
    }

    /// Loads {"objects": objects} as the active scene; one object alone may stand for the list
    /// (a braced list of one json collapses to that json).
    void load(const nlohmann::json& objects) {
        const auto list = objects.is_array() ? objects : nlohmann::json::array({objects});
        engine_->loadSceneData({{"objects", list}}, "test");
    }

    /// A main camera at (x, y) showing 16 target pixels per world unit.
    static nlohmann::json camera(float x = 0, float y = 0) {
        return {{"name", "Camera"},
                {"tag", "MainCamera"},
                {"position", {x, y, -10}},
                {"components",
                 {{{"class", "Camera"},
                   {"fields", {{"pixelsPerUnit", 16}, {"background", {0, 0, 0, 1}}}}}}}};
    }

    static nlohmann::json sprite(std::string name, std::string frame, float x, float y,
                                 nlohmann::json fields = nlohmann::json::object()) {
        fields["sprite"] = "Tiles:" + frame;
        return {{"name", std::move(name)},
                {"position", {x, y, 0}},
                {"components", {{{"class", "SpriteRenderer"}, {"fields", fields}}}}};
    }

  protected:
    /// Draws a frame and reads one pixel as 0..255 channels.
    Pixel pixelAfterDrawing(int x, int y) {
        render().drawFrame();
        return pixel(x, y);
    }

  public:
    Pixel pixel(int x, int y) {
        const engine::Color c = target().pixel(x, y);
        auto byte = [](float v) { return static_cast<int>(std::lround(v * 255)); };
        return {byte(c.r), byte(c.g), byte(c.b), byte(c.a)};
    }

  protected:
  private:
    std::unique_ptr<engine::Engine> engine_;
};
