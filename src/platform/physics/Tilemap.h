#pragma once
#include <string>
#include <vector>

#include "platform/core/ClassRegistry.h"
#include "platform/core/Vec.h"

namespace engine {

/// A rectangle of whole tiles: the top-left tile and the extent, in tiles.
struct TileBlock {
    int column = 0, row = 0;
    int columns = 0, rows = 0;
    friend bool operator==(const TileBlock&, const TileBlock&) = default;
};

/// A grid of tiles given as rows of characters ("Tilemap"), the data that the ground collider
/// and the tile renderer read. Row 0 is the top row; the object's position is the top-left
/// corner of tile (0, 0), columns run to +x and rows to -y. Rows may differ in length: missing
/// characters are empty tiles.
///
/// Scene fields: "rows" (strings), "tileSize" (metres per tile, default 1, i.e. 16 art pixels),
/// "solid" (the characters that are solid ground, default "#").
class Tilemap : public Behaviour {
  public:
    static void describe(Describer<Tilemap>& d);

    const std::vector<std::string>& rows() const { return rows_; }
    void setRows(std::vector<std::string> rows) { rows_ = std::move(rows); }
    float tileSize() const { return tileSize_; }
    void setTileSize(float metres) { tileSize_ = metres; }
    const std::string& solidCharacters() const { return solid_; }
    void setSolidCharacters(std::string characters) { solid_ = std::move(characters); }

    int rowCount() const { return static_cast<int>(rows_.size()); }
    /// The length of the longest row.
    int columnCount() const;
    /// The character at a tile; ' ' outside the grid.
    char tileAt(int column, int row) const;
    bool isSolid(int column, int row) const;
    /// Centre of a tile in the object's frame (metres).
    Vec2 tileCenter(int column, int row) const;

    /// The solid tiles as few rectangles: runs of solid tiles along each row, joined with the
    /// same run of the rows below. Ordered by top row, then column.
    std::vector<TileBlock> solidBlocks() const;

  private:
    std::vector<std::string> rows_;
    float tileSize_ = 1;
    std::string solid_ = "#";
};

}  // namespace engine
