#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/core/FieldCodec.h"

namespace engine {

class MapLocation;

/// One custom property of a Tiled map, layer, tile or object.
struct TiledProperty {
    std::string name;
    std::string type;  ///< "string", "int", "float", "bool", "color", "file", "object", "class"
    nlohmann::json value;
};

/// The custom properties of one Tiled element (the "properties" array of the JSON format).
class TiledProperties {
  public:
    TiledProperties() = default;
    /// Reads owner["properties"] (absent: none); a malformed entry fails at `where`.
    static TiledProperties read(const nlohmann::json& owner, const MapLocation& where);

    const std::vector<TiledProperty>& all() const { return properties_; }
    const TiledProperty* find(std::string_view name) const;
    /// Typed look-ups with a default for an absent property; a property of another type fails.
    bool boolean(std::string_view name, bool fallback, const MapLocation& where) const;
    std::string string(std::string_view name, std::string fallback, const MapLocation& where) const;
    float number(std::string_view name, float fallback, const MapLocation& where) const;

  private:
    const TiledProperty* findTyped(std::string_view name,
                                   std::initializer_list<std::string_view> types,
                                   std::string_view wanted, const MapLocation& where) const;

    std::vector<TiledProperty> properties_;
};

/// The path of the scene object made from a map object, by Tiled object id; empty when the map
/// has no such object.
using ObjectPathLookup = std::function<std::string(int id)>;

/// A property's value as scene data for a field of the given type: numbers, booleans and
/// strings as they are, Tiled's "#AARRGGBB" colours as "#RRGGBBAA", object ids as the path of
/// the object made from them (0: null), "x, y" strings for vectors, lists of object ids ("3, 7")
/// for lists of objects, JSON arrays in a string for other lists, class values for records.
/// A value the field cannot take fails at `where`, naming the property.
nlohmann::json fieldValue(const TiledProperty& property, FieldType type,
                          const ObjectPathLookup& pathOf, const MapLocation& where);

}  // namespace engine
