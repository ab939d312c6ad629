#pragma once
#include <fstream>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/core/ClassRegistry.h"
#include "platform/core/Engine.h"
#include "support/TempFolder.h"

/// An engine for one test: its own asset folder (write scene and template files into it), its
/// own persistent-data folder, a silent log, and the classes the test registers.
class TestEngine {
  public:
    /// register_ adds the test's classes to the registry before the engine is made.
    template <class Register>
    explicit TestEngine(Register register_) {
        register_(registry_);
        make();
    }
    TestEngine() { make(); }

    engine::Engine& operator*() { return *engine_; }
    engine::Engine* operator->() { return engine_.get(); }
    engine::Engine& get() { return *engine_; }

    /// Writes an asset file (relative to the asset folder).
    void writeAsset(const std::string& relative, const std::string& text) {
        const auto path = assets_.path() / relative;
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path) << text;
    }
    void writeScene(const std::string& name, const nlohmann::json& scene) {
        writeAsset("scenes/" + name + ".json", scene.dump(2));
    }
    /// Loads a scene given as JSON, as if read from scenes/NAME.json.
    void load(const nlohmann::json& scene, const std::string& name = "Test") {
        writeScene(name, scene);
        engine_->loadScene(name);
    }
    /// Runs frames of the frame length (1/60 s unless set), or of `seconds` each.
    void frames(int count) { frames(count, frameSeconds_); }
    void frames(int count, float seconds) {
        for (int i = 0; i < count; ++i) engine_->runFrame(seconds);
    }
    /// Runs frames of the frame length until about `seconds` of game time have passed.
    void run(float seconds) { frames(static_cast<int>(seconds / frameSeconds_ + 0.5f)); }
    /// The length of the frames that frames() and run() take: 1/60 s, or longer to play as a
    /// slow device does (a 0.05 s frame runs two or three physics steps).
    void setFrameSeconds(float seconds) { frameSeconds_ = seconds; }
    float frameSeconds() const { return frameSeconds_; }

    const TempFolder& assetFolder() const { return assets_; }
    const TempFolder& dataFolder() const { return data_; }
    engine::ClassRegistry& registry() { return registry_; }

    /// Builds a new engine over the same folders (a restart of the game).
    void restart() {
        engine_.reset();
        make();
    }

  private:
    void make() {
        engine::EngineConfig config;
        config.registry = &registry_;
        config.assets = engine::AssetLocator({assets_.path()});
        config.dataDir = data_.path();
        engine_ = std::make_unique<engine::Engine>(std::move(config));
        engine_->log().silence();
    }

    float frameSeconds_ = 1.0f / 60.0f;
    TempFolder assets_;
    TempFolder data_;
    engine::ClassRegistry registry_;
    std::unique_ptr<engine::Engine> engine_;
};
