#pragma once
#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace engine {
class ClassRegistry;
}
class EditorArt;

/// The name a map property gives a component's field: the bare field name when only one
/// component of the template's root has a field of that name (as the map reader finds it),
/// else "Class.field".
std::string propertyName(const engine::ClassRegistry& registry,
                         const std::vector<std::string>& rootClasses, const std::string& className,
                         const std::string& field);
/// The template a tile of the objects tileset stands for: its "template" property, else the
/// template its class names (a tileset written before the tiles took the names a designer reads).
std::string tileTemplate(const nlohmann::json& tile);
/// The classes of the components on a template's root, in order.
std::vector<std::string> rootClasses(const nlohmann::json& templateData);

/// Writes what the Tiled editor needs to know of the game's things, made from the class
/// registry, the object templates and their pictures, so that a designer drags a coin from the
/// objects tileset, sees it where it stands, and sets only what a designer sets:
///
/// - `objecttypes.json`: one object type per placeable template (PlaceableThings), named as a
///   designer reads it ("Key 1", "Flying coin"), in its kind's colour, whose properties are the
///   designer fields (isDesignerField) of the components on the template's root, named as
///   propertyName says, in Tiled's types (vectors and lists as strings), with the template's values
///   as defaults.
/// - `PawTrials.tiled-project`: the project (folders, the object types file) with the same
///   classes as custom property types.
/// - `tilesets/objects.tsj`: an image collection with one tile per placeable template, its
///   class the type's name, its property "template" the template's and its picture
///   `art/objects/NAME.png` (EditorArt). A tile keeps its id once given (maps hold it), so the ids
///   come from the tileset already in the folder; new templates get the next ones.
class TiledProjectWriter {
  public:
    TiledProjectWriter(const engine::ClassRegistry& registry, std::filesystem::path templates,
                       const EditorArt& art)
        : registry_(registry), templates_(std::move(templates)), art_(art) {}

    nlohmann::json objectTypes() const;
    nlohmann::json project() const;
    /// The objects tileset, keeping the tile ids of `previous` (a tileset, or null).
    nlohmann::json objectsTileset(const nlohmann::json& previous) const;
    /// Writes the three files into a folder.
    void write(const std::filesystem::path& folder) const;
    /// Draws the editor's pictures into folder/art: every sheet under art/sprites, every
    /// placeable template under art/objects.
    void drawArt(const std::filesystem::path& folder) const;

  private:
    nlohmann::json templateData(std::string_view name) const;

    const engine::ClassRegistry& registry_;
    std::filesystem::path templates_;
    const EditorArt& art_;
};
