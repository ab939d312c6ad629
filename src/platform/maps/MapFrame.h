#pragma once
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace engine {

class AssetLocator;
class MapLocation;

/// The part of a level that every map of a kind shares (for a level: the HUD, the camera rig,
/// the controllers), kept once in assets/frames/NAME.json and brought in by a map through its
/// "frame" property. Besides its scene objects the file says which map properties set which of
/// its fields, and how the map's image layers become objects:
///
///     {"objects": [scene objects],
///      "parameters": {"maxTime": ["Level:GameCtrl.maxTime"], "start": ["Cat:position"]},
///      "imageLayers": {"template": "parallax_layer", "parent": "Camera Rig/Main Camera",
///                      "image": ["SpriteRenderer.sprite", "SpriteRenderer.material.texture"],
///                      "scroll": "Parallax.speed", "scrollPerFactor": 0.002},
///      "tileLayers": {"fillBelow": 5, "fillSides": 4}}
///
/// "tileLayers" gives every tile layer's TilemapRenderer its fill: how many rows of its bottom
/// row are painted again under the map and how many columns of its end columns beside it, for a
/// camera that may look past the map's edges.
///
/// A target "PATH:Class.field" sets a field of the first Class component of the frame object
/// at PATH; "PATH:position" puts that object where the map object named by the property is;
/// "PATH:component" gives that object a component of the class the value names.
///
/// Scene files stand on frames too (the intro cards on the card frame): see framedScene.
class MapFrame {
  public:
    struct Target {
        enum class Kind { Field, Position, Component };
        Kind kind = Kind::Field;
        std::string objectPath;
        std::string className;  ///< the field's class; empty for the other kinds
        std::string field;
    };
    /// How image layers become scene objects; `template` is empty when the frame takes none.
    struct ImageLayerRule {
        std::string templateName;
        std::string parent;
        std::vector<std::string> imageFields;  ///< "Class.field" or "Class.record.member"
        std::string scrollField;               ///< "Class.field"; empty: no scrolling
        float scrollPerFactor = 0;
    };

    /// Reads frames/NAME.json; a missing or malformed frame fails at `where`.
    static MapFrame load(const AssetLocator& assets, std::string_view name,
                         const MapLocation& where);

    /// The parameter's targets, or nullptr when the frame has no such parameter.
    const std::vector<Target>* parameter(std::string_view name) const;
    const ImageLayerRule& imageLayers() const { return imageLayers_; }
    struct TileLayerFill {
        int below = 0, sides = 0;
    };
    const TileLayerFill& tileLayerFill() const { return tileLayerFill_; }

    /// The frame's scene objects; the map's values are written into them.
    nlohmann::json& objects() { return objects_; }
    /// The scene data of the frame object at a path ("Camera Rig/Main Camera"), or nullptr.
    nlohmann::json* objectAt(std::string_view path);

    /// Writes a value, already in scene data form, into a field or component target; a field
    /// whose class the frame object lacks fails at `where`.
    void set(const Target& target, nlohmann::json value, const MapLocation& where);

  private:
    std::string file_;
    nlohmann::json objects_ = nlohmann::json::array();
    std::map<std::string, std::vector<Target>, std::less<>> parameters_;
    ImageLayerRule imageLayers_;
    TileLayerFill tileLayerFill_;
};

/// The scene data of a scene file that stands on a frame,
///
///     {"frame": "CardFrame", "values": {"title": "Level 1", "loader": "introLoader2"},
///      "objects": [the scene's own objects, after the frame's]}
///
/// with each value written into its parameter's targets as scene data (a position target
/// takes [x, y] or [x, y, z]). An object of the scene's own with "parent": "PATH" goes last
/// among the children of that frame object instead (a lesson card's book under the canvas). A
/// document without "frame" comes back as it is; an unknown parameter or a wrong value fails naming
/// the file.
nlohmann::json framedScene(const AssetLocator& assets, const nlohmann::json& document,
                           const std::string& file);

/// Sets `value` at a "Class.field" (or "Class.record.member") path among the components of a
/// scene object's data: in the first component of that class, which must be there; false when
/// the object has none.
bool setComponentField(nlohmann::json& object, std::string_view classAndField,
                       nlohmann::json value);

/// Sets `value` at a dotted path ("field" or "record.member") inside a JSON object of fields.
void setFieldPath(nlohmann::json& fields, std::string_view path, nlohmann::json value);

}  // namespace engine
