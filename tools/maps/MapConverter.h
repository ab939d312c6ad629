#pragma once
#include <filesystem>
#include <map>
#include <string>

#include <nlohmann/json.hpp>

namespace engine {
class ClassRegistry;
}

/// Brings a map of any earlier layout up to today's, so that it shows in the editor as the
/// game plays it; running it again changes nothing:
///
/// - a typed point of a placeable template becomes a tile object of the objects tileset
///   (tilesets/objects.tsj, added to the map when missing) centred on the same point (turned
///   about it as before), with no class of its own: its tile names the template; a rectangle
///   of a template that shows a sprite becomes its tile stretched over the rectangle, which
///   sizes the thing as the rectangle did;
/// - a property "Class.field" is renamed to the bare field where the project names it so;
/// - a thing that keeps a type of its own (a kill zone's rectangle) takes the type's name as a
///   designer reads it ("Kill zone" for kill_zone);
/// - every unnamed object gets a name a designer reads: a thing its title ("Coin", "Key 2"), a
///   marker the part it plays for what points at it ("Start" for the map's start, "Moving
///   platform end 1"), else "Marker"; names given before are kept;
/// - pictures under a game build (build/assets/sprites/NAME.png) point at the editor's art,
///   art/sprites/NAME.png, drawn by `pawtrials-maps art`.
///
/// The maps folder is the nearest folder above the file that holds tilesets/objects.tsj.
/// Rectangles of things without a picture (kill zones, triggers), turned rectangles, ellipses and
/// Tiled templates stay as they are.
class MapConverter {
  public:
    MapConverter(const engine::ClassRegistry& registry, std::filesystem::path templates)
        : registry_(registry), templates_(std::move(templates)) {}

    /// Converts a map (.tmj) or tileset (.tsj) file in place; throws std::runtime_error
    /// naming the file and object for what it cannot convert.
    void convertFile(const std::filesystem::path& file);

  private:
    struct Tile {
        int id;
        int width, height;
    };

    void convertMap(nlohmann::json& map, const std::filesystem::path& file);
    void convertObject(nlohmann::json& object, std::uint32_t firstGid,
                       const std::filesystem::path& file);
    void nameObjects(nlohmann::json& map, std::uint32_t firstGid) const;
    /// The first id of the objects tileset in the map, added to it when missing and asked for
    /// (else 0).
    std::uint32_t objectsFirstGid(nlohmann::json& map, const std::filesystem::path& file,
                                  bool addWhenMissing);
    std::string objectClass(const nlohmann::json& object, std::uint32_t firstGid) const;
    bool isPictureRectangle(const nlohmann::json& object, const std::string& className) const;
    void renameProperties(nlohmann::json& object, const std::string& className);
    void pointAtArt(nlohmann::json& owner, const std::filesystem::path& file) const;
    void readObjectsTileset(const std::filesystem::path& file);

    const engine::ClassRegistry& registry_;
    std::filesystem::path templates_;
    std::filesystem::path root_;
    std::map<std::string, Tile> tiles_;
    std::map<int, std::string> classOfTile_;
};
