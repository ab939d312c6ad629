#pragma once
#include <filesystem>
#include <memory>
#include <vector>

#include "app/GameClasses.h"
#include "platform/core/Engine.h"
#include "platform/input/Input.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/render/Presentation.h"
#include "platform/services/LocalServices.h"
#include "platform/ui/FocusNavigator.h"
#include "support/TempFolder.h"
#include "support/TestPaths.h"

/// The game as it ships, run headless in a test: every game class, the built and the source
/// assets (scenes, templates, settings), its own persistent-data folder, physics, input with
/// focus navigation, and the local services.
/// No scene is loaded yet; the log is kept but not printed. Asset folders given are searched
/// before the game's own (a test's own scenes and templates beside the shipped ones).
class ShippedGame {
  public:
    explicit ShippedGame(std::vector<std::filesystem::path> firstAssets = {}) {
        engine::EngineConfig config;
        config.registry = &gameClassRegistry();
        firstAssets.push_back(testPaths::binaryDir() + "/assets");
        firstAssets.push_back(testPaths::sourceDir() + "/assets");
        config.assets = engine::AssetLocator(std::move(firstAssets));
        config.dataDir = data_.path();
        engine_ = std::make_unique<engine::Engine>(std::move(config));
        engine_->log().silence();
        engine_->loadProjectSettings();
        engine::installPresentation(*engine_, engine::PresentationMode::Headless);
        engine::installPhysics(*engine_);
        engine::installInput(*engine_);
        engine::installFocusNavigation(*engine_);
        engine::installLocalServices(*engine_);
    }

    engine::Engine& operator*() { return *engine_; }
    engine::Engine* operator->() { return engine_.get(); }
    /// Runs frames of the frame length (1/60 s unless set) for about `seconds` of game time.
    void run(float seconds) {
        for (int i = 0; i < static_cast<int>(seconds / frameSeconds_ + 0.5f); ++i)
            engine_->runFrame(frameSeconds_);
    }
    /// Plays as a slow device does: a 0.05 s frame runs two or three physics steps.
    void setFrameSeconds(float seconds) { frameSeconds_ = seconds; }

  private:
    float frameSeconds_ = 1.0f / 60;
    TempFolder data_;
    std::unique_ptr<engine::Engine> engine_;
};
