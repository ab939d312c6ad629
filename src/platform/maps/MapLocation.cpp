/*
 * Words the place of a map fault for error texts, and turns a file name written in a map into an
 * asset path, with an empty result for a refused one.
 */
#include "platform/maps/MapLocation.h"

#include <filesystem>

#include "platform/core/Errors.h"

namespace engine {

std::string MapLocation::describe() const {
    std::string where;
    if (!layer_.empty()) where = "layer '" + layer_ + "'";
    // Ids from 0 up count as known; -1 stands for no object.
    if (objectId_ >= 0)
        where += (where.empty() ? "" : ": ") + ("object " + std::to_string(objectId_));
    return where;
}

void MapLocation::fail(std::string_view what) const {
    const std::string where = describe();
    throw SceneError(file_ + ": " + (where.empty() ? "" : where + ": ") + std::string(what));
}

std::string resolveAssetPath(std::string_view from, std::string_view relative) {
    const std::filesystem::path named(relative);
    if (relative.empty() || named.is_absolute() || named.has_root_name()) return {};
    const auto resolved = (std::filesystem::path(from).parent_path() / named).lexically_normal();
    const std::string text = resolved.generic_string();
    // From "maps/1.tmj", "../sprites/a.png" gives "sprites/a.png", while "../../a.png" leaves
    // "../a.png" and is refused.
    if (text.empty() || text == "." || text.starts_with("..")) return {};
    return text;
}

}  // namespace engine
