// Feeds arbitrary bytes to the scene loader as one scene file (or, when it looks like one, as a
// Tiled map) of the shipped game, then plays a few frames of what loaded: a broken file must be
// refused with a SceneError, and nothing that loads may end the process or break memory.
//
// An input "deep:N:BEFORE|OPEN|CLOSE|AFTER" stands for BEFORE, OPEN written N times, CLOSE N
// times and AFTER (N at most 200000, and fewer where the file would pass the game's read limit by
// more than a megabyte): nesting far deeper than an input of the fuzzer's length limit can hold,
// such as group layers 100000 deep (the seeds in tools/fuzz/deep start from there).

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/GameClasses.h"
#include "platform/core/Engine.h"
#include "platform/core/Errors.h"
#include "platform/core/FileAccess.h"
#include "platform/input/Input.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/render/Presentation.h"
#include "platform/services/LocalServices.h"
#include "platform/ui/FocusNavigator.h"

namespace {

constexpr int framesPlayed = 3;
constexpr long deepestRepeat = 200000;
/// Long enough to reach the game's refusal of an over-large file, short enough for the fuzzer's
/// memory limit (a 100 KB part written out 200000 times would take 20 GB).
constexpr std::size_t longestWrittenOut = engine::FileAccess::defaultReadLimit + (1u << 20);

/// The file an input stands for: itself, or its "deep:N:BEFORE|OPEN|CLOSE|AFTER" written out.
std::string fileText(const std::uint8_t* data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    constexpr std::string_view mark = "deep:";
    if (!input.starts_with(mark)) return std::string(input);
    std::vector<std::string_view> parts;
    std::size_t from = input.find(':', mark.size());
    if (from == input.npos) return std::string(input);
    long times = std::strtol(std::string(input.substr(mark.size(), from)).c_str(), nullptr, 10);
    for (++from; parts.size() < 3; ++from) {
        const auto bar = input.find('|', from);
        if (bar == input.npos) return std::string(input);
        parts.push_back(input.substr(from, bar - from));
        from = bar;
    }
    if (times < 1 || times > deepestRepeat) return std::string(input);
    const std::size_t pair = parts[1].size() + parts[2].size();
    const std::size_t fixed = parts[0].size() + (input.size() - from);
    if (pair > 0 && fixed + static_cast<std::size_t>(times) * pair > longestWrittenOut)
        times = static_cast<long>((longestWrittenOut - std::min(fixed, longestWrittenOut)) / pair);
    std::string text(parts[0]);
    for (long i = 0; i < times; ++i) text += parts[1];
    for (long i = 0; i < times; ++i) text += parts[2];
    return text += input.substr(from);
}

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
std::filesystem::path fileFor(const Folders& folders, const std::string& text) {
    const bool map = text.find("\"layers\"") != std::string::npos;
    return folders.root / "assets" / (map ? "maps/fuzz.tmj" : "scenes/fuzz.json");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const Folders folders;
    std::filesystem::remove(folders.root / "assets" / "scenes" / "fuzz.json");
    std::filesystem::remove(folders.root / "assets" / "maps" / "fuzz.tmj");
    std::filesystem::remove_all(folders.root / "data");
    const std::string text = fileText(data, size);
    std::ofstream(fileFor(folders, text), std::ios::binary)
        .write(text.data(), static_cast<std::streamsize>(text.size()));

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
