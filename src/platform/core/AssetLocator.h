#pragma once
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include <nlohmann/json.hpp>

namespace engine {

/// Finds asset files by their path relative to an asset root ("scenes/Menu.json",
/// "sprites/hero.png"). Roots are searched in order: generated content (built next to the
/// executable) comes before the sources, so a build can add files without touching the tree.
/// Copies share one record of the files found.
class AssetLocator {
  public:
    AssetLocator() = default;
    explicit AssetLocator(std::vector<std::filesystem::path> roots) : roots_(std::move(roots)) {}

    /// The default roots: "<executable dir>/assets" (a build folder: what the build made, with
    /// links to the source folders), then "<executable dir>/../share/GAME" (an installed game,
    /// wherever its prefix is), then GAME under each folder of $XDG_DATA_DIRS. The web build has
    /// one, webRoot.
    static AssetLocator standard(std::string_view game = "pawtrials");
    /// Where the web build's packed assets lie in the page's file system.
    static constexpr const char* webRoot = "/assets";

    const std::vector<std::filesystem::path>& roots() const { return roots_; }
    void addRoot(std::filesystem::path root) { roots_.push_back(std::move(root)); }

    /// The first existing file for a relative path, or an empty path.
    std::filesystem::path find(std::string_view relative) const;
    bool exists(std::string_view relative) const { return !find(relative).empty(); }
    /// Parses a JSON asset; throws SceneError naming the file when it is missing or malformed.
    nlohmann::json readJson(std::string_view relative) const;

    /// Every file found so far by this locator or a copy of it, once each, in the order first
    /// found: what the scenes loaded so far needed (to see what a start reads).
    const std::vector<std::filesystem::path>& filesFound() const { return found_->files; }

  private:
    struct FilesFound {
        std::vector<std::filesystem::path> files;
        std::unordered_set<std::string> known;  // the same paths, for a quick "seen before"
    };

    std::vector<std::filesystem::path> roots_;
    std::shared_ptr<FilesFound> found_ = std::make_shared<FilesFound>();
};

}  // namespace engine
