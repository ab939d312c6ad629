// Every generated sheet and sound loads through the engine's own loaders, as the game reads them.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/GameClasses.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/Engine.h"
#include "platform/render/Presentation.h"
#include "platform/render/SpriteLibrary.h"
#include "platform/render/SpriteSheet.h"
#include "support/TempFolder.h"

namespace fs = std::filesystem;

namespace {

/// Names of the sources with this extension below a folder, relative, without extension.
std::vector<std::string> sourceNames(const fs::path& folder, const std::string& extension) {
    std::vector<std::string> names;
    // The folder is walked with its subfolders, and the part of the path below it stays in the
    // name: GUI/Star.sprite becomes "GUI/Star". The order is whatever the file system gives, which
    // is enough for loops that look names up one by one.
    for (const auto& entry : fs::recursive_directory_iterator(folder))
        if (entry.path().extension() == extension)
            names.push_back(fs::relative(entry.path(), folder).replace_extension().string());
    return names;
}

class EngineLoadsAssets : public ::testing::Test {
  protected:
    // GoogleTest builds the fixture anew for each test, so no test sees sheets or sounds that
    // another one loaded into its engine.
    EngineLoadsAssets() {
        engine::EngineConfig config;
        config.registry = &gameClassRegistry();
        config.dataDir = data.path();
        game = std::make_unique<engine::Engine>(std::move(config));
        game->log().silence();
        engine::installPresentation(*game, engine::PresentationMode::Headless);
    }
    // Declared before the engine because members are destroyed in reverse order: the engine goes
    // first and the folder it was given as its data folder goes after it.
    TempFolder data;
    std::unique_ptr<engine::Engine> game;
};

TEST_F(EngineLoadsAssets, EverySpriteSheet) {
    const auto names = sourceNames(fs::path(PAWTRIALS_ART_SOURCE_DIR) / "sprites", ".sprite");
    // With no names the loop below would pass without loading anything.
    ASSERT_FALSE(names.empty());
    auto& library = *game->system<engine::SpriteLibrary>();
    for (const auto& name : names) {
        SCOPED_TRACE(name);
        EXPECT_GT(library.sheet(name)->frameCount(), 0);
        EXPECT_TRUE(library.sprite(name));
    }
}

TEST_F(EngineLoadsAssets, EverySoundAndTrack) {
    const fs::path sounds = fs::path(PAWTRIALS_ART_SOURCE_DIR) / "sounds";
    auto names = sourceNames(sounds, ".sfx");
    const auto tracks = sourceNames(sounds, ".song");
    names.insert(names.end(), tracks.begin(), tracks.end());
    // Tracks are checked by themselves, because the joined list also holds the effects and would
    // not be empty if the songs were missing.
    ASSERT_FALSE(tracks.empty());
    auto& audio = *game->system<engine::AudioSystem>();
    for (const auto& name : names) {
        SCOPED_TRACE(name);
        EXPECT_GT(audio.clip(name).length(), 0.0f);
    }
}

}  // namespace
