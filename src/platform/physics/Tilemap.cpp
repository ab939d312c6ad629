/*
 * Looks up tiles in a grid of characters and condenses the solid ones into rectangles. Solidity
 * tests go through tileAt, which accepts any index, so rows of unequal length need no padding.
 * solidBlocks sweeps the rows from the top, carrying the open blocks that the next row may extend.
 */
#include "platform/physics/Tilemap.h"

#include <algorithm>

namespace engine {

namespace {

struct Run {
    int begin, end;  // columns [begin, end)
};

}  // namespace

void Tilemap::describe(Describer<Tilemap>& d) {
    d.field("rows", &Tilemap::rows_)
        .field("tileSize", &Tilemap::tileSize_)
        .field("solid", &Tilemap::solid_);
}

int Tilemap::columnCount() const {
    size_t longest = 0;
    for (const auto& row : rows_) longest = std::max(longest, row.size());
    return static_cast<int>(longest);
}

char Tilemap::tileAt(int column, int row) const {
    if (row < 0 || row >= rowCount() || column < 0) return ' ';
    const std::string& line = rows_[static_cast<size_t>(row)];
    return static_cast<size_t>(column) < line.size() ? line[static_cast<size_t>(column)] : ' ';
}

bool Tilemap::isSolid(int column, int row) const {
    const char tile = tileAt(column, row);
    // A space is never solid, even when listed in solid_, because it also stands for everything
    // outside the grid.
    return tile != ' ' && solid_.find(tile) != std::string::npos;
}

Vec2 Tilemap::tileCenter(int column, int row) const {
    return {(static_cast<float>(column) + 0.5f) * tileSize_,
            -(static_cast<float>(row) + 0.5f) * tileSize_};
}

std::vector<TileBlock> Tilemap::solidBlocks() const {
    std::vector<TileBlock> done;
    std::vector<TileBlock> open;  // blocks that may still grow downwards
    const int columns = columnCount();
    // Goes one row past the end: that pass has no runs, so the blocks still open move to done.
    for (int row = 0; row <= rowCount(); ++row) {
        std::vector<Run> runs;
        for (int c = 0; c < columns && row < rowCount(); ++c) {
            if (!isSolid(c, row)) continue;
            const int begin = c;
            while (c < columns && isSolid(c, row)) ++c;
            runs.push_back({begin, c});
        }
        std::vector<TileBlock> next;
        for (const Run& run : runs) {
            auto same = std::find_if(open.begin(), open.end(), [&](const TileBlock& b) {
                // Start and width must both match: below a run [0, 3), a run [0, 2) starts a new
                // block.
                return b.column == run.begin && b.columns == run.end - run.begin;
            });
            if (same != open.end()) {
                ++same->rows;
                next.push_back(*same);
                open.erase(same);
            } else {
                next.push_back({run.begin, row, run.end - run.begin, 1});
            }
        }
        done.insert(done.end(), open.begin(), open.end());
        open = std::move(next);
    }
    // Blocks finish by their last row, so a tall block would otherwise follow shorter ones that
    // start lower.
    std::sort(done.begin(), done.end(), [](const TileBlock& a, const TileBlock& b) {
        return a.row != b.row ? a.row < b.row : a.column < b.column;
    });
    return done;
}

}  // namespace engine
