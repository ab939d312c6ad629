/*
 * Builds the ordered list of asset roots and resolves relative paths against it; the first root
 * that holds a regular file wins. readJson goes through find, so an asset it locates also enters
 * the shared record, and a missing, unreadable or malformed file surfaces as a SceneError that
 * starts with the relative path.
 */
#include "platform/core/AssetLocator.h"

#include <cstdlib>
#include <sstream>
#include <system_error>

#include <unistd.h>

#include "platform/core/Errors.h"
#include "platform/core/FileAccess.h"
#include "platform/core/JsonReader.h"

namespace engine {

#ifndef __EMSCRIPTEN__
namespace {

std::filesystem::path executableDir() {
    std::error_code error;
    const auto exe = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::filesystem::current_path() : exe.parent_path();
}

/// The shared data folders of the freedesktop base-directory rules, each with the game's folder.
std::vector<std::filesystem::path> sharedDataRoots(std::string_view game) {
    const char* listed = std::getenv("XDG_DATA_DIRS");
    // Unset and empty both give the two default folders. In "/a::/b" the empty middle entry is
    // skipped, leaving /a/GAME and /b/GAME.
    std::istringstream folders(listed && *listed ? listed : "/usr/local/share:/usr/share");
    std::vector<std::filesystem::path> roots;
    for (std::string folder; std::getline(folders, folder, ':');)
        if (!folder.empty()) roots.push_back(std::filesystem::path(folder) / game);
    return roots;
}

}  // namespace
#endif

AssetLocator AssetLocator::standard(std::string_view game) {
#ifdef __EMSCRIPTEN__
    // The web build's page brings the assets in its packed data, unpacked here before main.
    (void)game;
    return AssetLocator({webRoot});
#else
    const auto here = executableDir();
    std::vector<std::filesystem::path> roots{here / "assets", here / ".." / "share" / game};
    for (auto& root : sharedDataRoots(game)) roots.push_back(std::move(root));
    return AssetLocator(std::move(roots));
#endif
}

std::filesystem::path AssetLocator::find(std::string_view relative) const {
    for (const auto& root : roots_) {
        auto candidate = root / relative;
        std::error_code error;
        // With the error_code overload a failed check does not throw: it counts as no match, as a
        // directory does, and the next root is tried.
        if (!std::filesystem::is_regular_file(candidate, error)) continue;
        // The insert succeeds only for a new path, so repeated finds add nothing to files.
        if (found_->known.insert(candidate.native()).second) found_->files.push_back(candidate);
        return candidate;
    }
    return {};
}

nlohmann::json AssetLocator::readJson(std::string_view relative) const {
    const auto path = find(relative);
    if (path.empty()) throw SceneError(std::string(relative) + ": no such file");
    FileAccess::Bytes bytes;
    try {
        bytes = FileAccess::readAllBytes(path);
    } catch (const std::runtime_error& e) {
        throw SceneError(std::string(relative) + ": " + e.what());
    }
    try {
        // nlohmann's exceptions do not derive from std::runtime_error, so parsing needs its own
        // handler.
        return JsonReader::parse(
            std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
    } catch (const nlohmann::json::exception& e) {  // a syntax error, or a number beyond double
        throw SceneError(std::string(relative) + ": not valid JSON: " + e.what());
    }
}

}  // namespace engine
