#pragma once
#include <filesystem>

namespace engine {

/// A new, empty folder under the system's temporary folder for as long as it lives, removed with
/// everything in it at the end: where a headless run, or a run being watched, keeps its save and
/// settings, so that it never touches the player's own.
class ScratchFolder {
  public:
    /// Throws std::runtime_error when no folder can be made.
    ScratchFolder();
    ~ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }

  private:
    std::filesystem::path path_;
};

}  // namespace engine
