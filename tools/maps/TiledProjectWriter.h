#pragma once
#include <filesystem>
#include <string>

#include <nlohmann/json.hpp>

namespace engine {
class ClassRegistry;
}

/// Writes what the Tiled editor needs to know of the game's object classes, made from the
/// class registry and the object templates, so that a designer who gives an object the class
/// "big_coin" sees every field of its components, with the template's values as defaults:
///
/// - `objecttypes.json`: one object type per template (assets/templates/NAME.json), whose
///   properties are "Class.field" for each field of each component on the template's root,
///   in Tiled's types (vectors and lists as strings); fields that a map cannot set are left out.
/// - `PawTrials.tiled-project`: the project (folders, the object types file) with the same
///   classes as custom property types.
class TiledProjectWriter {
  public:
    TiledProjectWriter(const engine::ClassRegistry& registry, std::filesystem::path templates)
        : registry_(registry), templates_(std::move(templates)) {}

    nlohmann::json objectTypes() const;
    nlohmann::json project() const;
    /// Writes both files into a folder.
    void write(const std::filesystem::path& folder) const;

  private:
    const engine::ClassRegistry& registry_;
    std::filesystem::path templates_;
};
