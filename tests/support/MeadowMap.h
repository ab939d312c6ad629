#pragma once
#include <string>

#include <nlohmann/json.hpp>

/// A map property as Tiled stores it.
inline nlohmann::json mapProperty(const std::string& name, const std::string& type,
                                  nlohmann::json value) {
    return {{"name", name}, {"type", type}, {"value", std::move(value)}};
}

/// A small map of the meadow tiles with the level frame, as Tiled stores it: `columns` × `rows`
/// tiles of 16 pixels, its bottom-left corner at 0, 0, the given layers and map properties
/// besides "frame".
inline nlohmann::json meadowMap(int columns, int rows, nlohmann::json properties,
                                nlohmann::json layers) {
    properties.push_back(mapProperty("frame", "string", "LevelFrame"));
    return {{"orientation", "orthogonal"},
            {"width", columns},
            {"height", rows},
            {"tilewidth", 16},
            {"tileheight", 16},
            {"infinite", false},
            {"tilesets", {{{"firstgid", 1}, {"source", "tilesets/meadow.tsj"}}}},
            {"properties", std::move(properties)},
            {"layers", std::move(layers)}};
}
