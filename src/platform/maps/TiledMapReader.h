#pragma once
#include <string>

#include <nlohmann/json.hpp>

namespace engine {

class Engine;

/// Reads a map of the Tiled editor (JSON format, .tmj) as scene data ({"objects": [...]}) that
/// the scene loader builds like any scene file. One map pixel is 1/16 of a world unit; the
/// map's bottom-left corner lies at the world point of its "originX" and "originY" properties
/// (0, 0 by default).
///
/// - Map properties: "frame" brings in a MapFrame (its objects first in the scene), "originX"
///   and "originY" place the map; every other property sets the frame parameter of its name,
///   whose type is that of its target field.
/// - Tile layers become an object named after the layer with a TilemapRenderer (one tileset
///   per layer, cut from its sprite sheet) and, for solid tiles, child objects with a Tilemap
///   and a TilemapCollider per kind of ground, merged into few boxes. A tile is solid, and
///   gets its tag, physics layer and trigger flag, from the tile's properties "solid", "tag",
///   "physicsLayer" and "trigger", else from the layer's. "sortingLayer" and "sortingOrder"
///   order the layer's picture (by default below the objects, in the map's layer order).
/// - Object layers: every object is made from the object template named by its class
///   (templates/CLASS.json), named by its name (or its class), placed at its centre, turned
///   by its rotation, inactive when hidden; a rectangle sizes the template's BoxCollider (and a
///   tiled SpriteRenderer), an ellipse its CircleCollider; a flipped tile object flips its
///   sprite. A custom property "Class.field" (or a field name that one component of the
///   template has) sets that field; its type must suit the field (see fieldValue); object
///   properties refer to other objects by Tiled id. Objects may use Tiled templates (.tj).
/// - Image layers become objects of the frame's image-layer template, under its parent, with
///   the image as their sprite and the layer's horizontal parallax factor as their scroll.
/// - Group layers pass their offset on to the layers inside them.
///
/// A wrong map is refused with one SceneError naming the map file, the layer and the object
/// id: an unknown class or template, a property of the wrong type or unknown to the class, a
/// tile id outside its tileset, a reference to a missing object, a compressed or infinite
/// layer, a file outside the asset roots.
class TiledMapReader {
  public:
    explicit TiledMapReader(Engine& engine) : engine_(engine) {}

    /// Reads the map at an asset path ("maps/1.tmj"); throws SceneError.
    nlohmann::json read(const std::string& file);
    /// Converts map data already in memory, reporting faults against `file`.
    nlohmann::json convert(const nlohmann::json& map, const std::string& file);

  private:
    Engine& engine_;
};

}  // namespace engine
