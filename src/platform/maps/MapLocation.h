#pragma once
#include <string>
#include <string_view>

namespace engine {

/// Where in a map file the reader is: the file, the layer and the object. Every fault in a map
/// is reported through it, so its one error names all three as far as they are known:
/// "maps/1.tmj: layer 'Objects': object 12: WHAT".
class MapLocation {
  public:
    explicit MapLocation(std::string file) : file_(std::move(file)) {}

    const std::string& file() const { return file_; }
    void setLayer(std::string name) {
        layer_ = std::move(name);
        objectId_ = -1;
    }
    void setObject(int id) { objectId_ = id; }
    void clearObject() { objectId_ = -1; }

    /// "layer 'L': object N" (as much as is known); what a generated scene object is called in
    /// the errors of the scene loader.
    std::string describe() const;
    /// Throws SceneError "FILE: layer 'L': object N: WHAT".
    [[noreturn]] void fail(std::string_view what) const;

  private:
    std::string file_;
    std::string layer_;
    int objectId_ = -1;
};

/// Resolves a file named by a map or tileset (relative to the folder of `from`, an asset path)
/// to an asset path. Absolute paths and paths that climb out of the asset roots are refused:
/// a map can open nothing but assets. Returns an empty string when refused.
std::string resolveAssetPath(std::string_view from, std::string_view relative);

}  // namespace engine
