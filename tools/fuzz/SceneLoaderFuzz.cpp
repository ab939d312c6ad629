// Feeds arbitrary bytes to the scene loader as one scene file (or, when it looks like one, as a
// Tiled map) of the shipped game, then plays a few frames of what loaded: a broken file must be
// refused with a SceneError, and nothing that loads may end the process or break memory.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>

#include <nlohmann/json.hpp>

#include "app/GameClasses.h"
#include "platform/core/Engine.h"
#include "platform/core/Errors.h"
#include "platform/input/Input.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/render/Presentation.h"
#include "platform/services/LocalServices.h"
#include "platform/ui/FocusNavigator.h"

namespace {

constexpr int framesPlayed = 3;

/// A folder of its own for the file under test and one for the player's files.
struct Folders {
    Folders() {
        root = std::filesystem::temp_directory_path() /
               ("pawtrials-fuzz-scene-" + std::to_string(::getpid()));
        std::filesystem::create_directories(root / "assets" / "scenes");
        std::filesystem::create_directories(root / "assets" / "maps");
    }
    std::filesystem::path root;
};

/// Where the input goes: a map when it has Tiled's layer list, else a scene.
std::filesystem::path fileFor(const Folders& folders, const std::uint8_t* data, std::size_t size) {
    const auto document = nlohmann::json::parse(data, data + size, nullptr, false);
    const bool map = document.is_object() && document.contains("layers");
    return folders.root / "assets" / (map ? "maps/fuzz.tmj" : "scenes/fuzz.json");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const Folders folders;
    std::filesystem::remove(folders.root / "assets" / "scenes" / "fuzz.json");
    std::filesystem::remove(folders.root / "assets" / "maps" / "fuzz.tmj");
    std::filesystem::remove_all(folders.root / "data");
    std::ofstream(fileFor(folders, data, size), std::ios::binary)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));

    engine::EngineConfig config;
    config.registry = &gameClassRegistry();
    config.assets =
        engine::AssetLocator({folders.root / "assets", PAWTRIALS_FUZZ_BINARY_DIR "/assets",
                              PAWTRIALS_SOURCE_DIR "/assets"});
    config.dataDir = folders.root / "data";
    auto game = std::make_unique<engine::Engine>(std::move(config));
    game->log().silence();
    game->loadProjectSettings();
    engine::installPresentation(*game, engine::PresentationMode::Headless);
    engine::installPhysics(*game);
    engine::installInput(*game);
    engine::installFocusNavigation(*game);
    engine::installLocalServices(*game);
    try {
        game->loadScene("fuzz");
    } catch (const engine::SceneError&) {
        return 0;
    }
    for (int frame = 0; frame < framesPlayed; ++frame) game->runFrame(1.0f / 60);
    return 0;
}
