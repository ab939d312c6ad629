/*
 * Paints the part of a tile grid that lies under the view, with its edge cells repeated into the
 * fill around it. draw turns the view into a range of columns and rows, asks paintedAt for each
 * cell and decodes it into a frame and two mirror flags. World y runs up while rows count down
 * from the object's position, so row numbers are subtracted from the corner's y.
 */
#include "platform/render/TilemapRenderer.h"

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/render/Painter.h"
#include "platform/render/RenderTarget.h"

namespace engine {

// Rounds up, so a short last row counts: 10 cells in 4 columns make (10 + 3) / 4 = 3 rows.
int TilemapRenderer::rows() const {
    return columns_ > 0 ? static_cast<int>((cells_.size() + columns_ - 1) / columns_) : 0;
}

// The column is checked on its own because an index past the row's end would land in the next row.
// Cells lacking from a short last row read as 0.
std::uint32_t TilemapRenderer::cellAt(int column, int row) const {
    if (column < 0 || column >= columns_ || row < 0) return 0;
    const size_t index = static_cast<size_t>(row) * columns_ + column;
    return index < cells_.size() ? cells_[index] : 0;
}

// With 10 columns and fillSides 2, columns -2 and -1 show column 0, 10 and 11 show column 9, and
// 12 is empty. Nothing is filled above row 0.
std::uint32_t TilemapRenderer::paintedAt(int column, int row) const {
    const int last = columns_ - 1, bottom = rows() - 1;
    if (column < 0 && column >= -fillSides_) column = 0;
    if (column > last && column <= last + fillSides_) column = last;
    if (row > bottom && row <= bottom + fillBelow_) row = bottom;
    return cellAt(column, row);
}

void TilemapRenderer::setGrid(Sprite sheet, int columns, std::vector<std::uint32_t> cells) {
    sheet_ = std::move(sheet);
    columns_ = columns;
    cells_ = std::move(cells);
}

// Covers the fill too, measured from the lower left corner: 10 by 5 tiles of size 1 at the origin,
// with fillSides 2 and fillBelow 3, give {-2, -8, 14, 8}.
Rect TilemapRenderer::worldBounds() const {
    const Vec3 corner = transform().position();
    const float width = (columns_ + 2 * fillSides_) * tileSize_;
    const float height = (rows() + fillBelow_) * tileSize_;
    return {corner.x - fillSides_ * tileSize_, corner.y - height, width, height};
}

void TilemapRenderer::draw(Painter& painter) const {
    if (!sheet_ || columns_ <= 0 || tileSize_ <= 0) return;
    const View& view = painter.view();
    const float viewWidth = painter.target().width() / view.pixelsPerUnit;
    const float viewHeight = painter.target().height() / view.pixelsPerUnit;
    const Vec3 corner = transform().position();
    // The tiles under the view, one tile of margin for rounding.
    const int firstColumn = std::max(
        -fillSides_, static_cast<int>(std::floor((view.topLeft.x - corner.x) / tileSize_)));
    const int lastColumn =
        std::min(columns_ - 1 + fillSides_,
                 static_cast<int>((view.topLeft.x + viewWidth - corner.x) / tileSize_) + 1);
    // There is no fill above the grid, so the range starts at 0 at the earliest and needs no
    // floor, unlike the columns, which can be negative.
    const int firstRow = std::max(0, static_cast<int>((corner.y - view.topLeft.y) / tileSize_));
    const int lastRow =
        std::min(rows() - 1 + fillBelow_,
                 static_cast<int>((corner.y - view.topLeft.y + viewHeight) / tileSize_) + 1);
    const SpriteSheet& sheet = sheet_.sheet();
    for (int row = firstRow; row <= lastRow; ++row) {
        for (int column = firstColumn; column <= lastColumn; ++column) {
            const std::uint32_t cell = paintedAt(column, row);
            // Cell 0x80000005 is frame 4 mirrored in x. An empty cell becomes -1 and is skipped,
            // as is a frame the sheet does not have.
            const int frame = static_cast<int>(cell & frameMask) - 1;
            if (frame < 0 || frame >= sheet.frameCount()) continue;
            const Sprite tile(sheet_.sharedSheet(), frame);
            const Vec2 size = tile.worldSize();
            // The pivot is measured up from the cell's bottom edge, hence row + 1 below.
            const Vec2 pivot = tile.frame().pivot;
            // The tile's pivot lands where it lies inside its cell; frames are one tile big.
            const Vec2 at{corner.x + column * tileSize_ + pivot.x * tileSize_,
                          corner.y - (row + 1) * tileSize_ + pivot.y * tileSize_};
            // Stretches the frame to exactly one tile: a world size of 2 on tiles of 1 gives 0.5.
            // A frame without size keeps 1 instead of dividing by zero.
            const Vec2 scale{size.x > 0 ? tileSize_ / size.x : 1,
                             size.y > 0 ? tileSize_ / size.y : 1};
            painter.drawSprite(tile, at, scale, 0, (cell & flipXBit) != 0, (cell & flipYBit) != 0,
                               color_);
        }
    }
}

void TilemapRenderer::describe(Describer<TilemapRenderer>& d) {
    describeRenderer(d);
    d.field("sheet", &TilemapRenderer::sheet_)
        .field("columns", &TilemapRenderer::columns_)
        .field("cells", &TilemapRenderer::cells_)
        .field("tileSize", &TilemapRenderer::tileSize_)
        .field("fillBelow", &TilemapRenderer::fillBelow_)
        .field("fillSides", &TilemapRenderer::fillSides_)
        .field("color", &TilemapRenderer::color_);
}

}  // namespace engine
