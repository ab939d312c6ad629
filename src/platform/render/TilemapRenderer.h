#pragma once
#include <cstdint>
#include <vector>

#include "platform/render/Renderer.h"
#include "platform/render/Sprite.h"

namespace engine {

/// Draws a grid of tiles cut from one sprite sheet: a tile layer of a level. Row 0 is the top
/// row and the object's position is the top-left corner of tile (0, 0), as for Tilemap, so the
/// ground collider and the picture of a layer line up. Only the tiles in view are painted.
///
/// A cell holds the sheet's frame index + 1 (0 is an empty cell), plus `flipXBit` and
/// `flipYBit` for a mirrored tile.
///
/// "fillBelow" rows of the bottom row are painted again under the grid and "fillSides" columns
/// of the first and last column beside it (picture only, no collider), so a view that looks
/// lower than the map's bottom or past its ends still sees earth, water and walls instead of
/// what lies behind the level.
///
/// Scene data: {"sheet": "SHEET", "columns": N, "cells": [row-major values], "tileSize":
/// metres per tile (1), "fillBelow": rows (0), "fillSides": columns (0), "color", plus the
/// Renderer fields}.
class TilemapRenderer : public Renderer {
  public:
    static constexpr std::uint32_t flipXBit = 0x80000000u;
    static constexpr std::uint32_t flipYBit = 0x40000000u;
    static constexpr std::uint32_t frameMask = 0x0fffffffu;

    int columns() const { return columns_; }
    int rows() const;
    /// The cell value at a tile; 0 outside the grid.
    std::uint32_t cellAt(int column, int row) const;
    /// What is painted at a tile: the grid's cell, or the nearest edge cell's in the fill.
    std::uint32_t paintedAt(int column, int row) const;
    void setGrid(Sprite sheet, int columns, std::vector<std::uint32_t> cells);

    Rect worldBounds() const override;
    void draw(Painter& painter) const override;

    static void describe(Describer<TilemapRenderer>& d);

  private:
    Sprite sheet_;
    int columns_ = 0;
    std::vector<std::uint32_t> cells_;
    float tileSize_ = 1;
    int fillBelow_ = 0;
    int fillSides_ = 0;
    Color color_;
};

}  // namespace engine
