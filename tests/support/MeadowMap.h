#pragma once
#include <string>
#include <vector>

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

/// A meadow map of flat ground whose top is row `groundTopRow` (grass on earth below), with the
/// hero's start at x 4 just over it and the given objects (ids from 2) on its object layer.
inline nlohmann::json flatMeadowMap(int columns, int rows, int groundTopRow,
                                    nlohmann::json objects) {
    constexpr unsigned grassTile = 2, earthTile = 5;  // global ids in meadow.tsj
    std::vector<unsigned> data(static_cast<size_t>(columns * rows), 0);
    for (int row = groundTopRow; row < rows; ++row)
        for (int column = 0; column < columns; ++column)
            data[static_cast<size_t>(row * columns + column)] =
                row == groundTopRow ? grassTile : earthTile;
    objects.push_back({{"id", 1},
                       {"type", "marker"},
                       {"x", 4 * 16},
                       {"y", (groundTopRow - 0.6) * 16},
                       {"point", true},
                       {"width", 0},
                       {"height", 0}});
    return meadowMap(columns, rows,
                     {mapProperty("maxTime", "float", 1e6), mapProperty("start", "object", 1)},
                     {{{"type", "tilelayer"},
                       {"name", "Ground"},
                       {"width", columns},
                       {"height", rows},
                       {"data", data}},
                      {{"type", "objectgroup"}, {"name", "Objects"}, {"objects", objects}}});
}
