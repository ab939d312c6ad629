#include <gtest/gtest.h>

#include "platform/render/TilemapRenderer.h"
#include "render/PresentationFixture.h"

namespace {

using engine::TilemapRenderer;

nlohmann::json tilemap(int columns, std::vector<std::uint32_t> cells) {
    return {{"name", "Tiles"},
            {"position", {0, 0, 0}},
            {"components",
             {{{"class", "TilemapRenderer"},
               {"fields", {{"sheet", "Tiles"}, {"columns", columns}, {"cells", cells}}}}}}};
}

class TilemapDrawing : public PresentationTest {};

// The camera at the origin shows 16 pixels per unit on 1280 × 720: world (x, y) is pixel
// (640 + 16x, 360 - 16y). "quad" is red top-left, blue top-right, green and white below.
TEST_F(TilemapDrawing, EachCellShowsItsFrameBelowAndRightOfTheObjectMirroredByItsFlags) {
    load({camera(),
          tilemap(3, {1, 1 | TilemapRenderer::flipXBit, 0, 2, 1 | TilemapRenderer::flipYBit})});
    EXPECT_EQ(pixelAfterDrawing(644, 364), red) << "tile (0, 0), top-left quarter";
    EXPECT_EQ(pixel(660, 364), blue) << "tile (1, 0) mirrored left to right";
    EXPECT_EQ(pixel(676, 364), black) << "an empty cell";
    EXPECT_EQ(pixel(644, 380), white) << "tile (0, 1) is frame 1";
    EXPECT_EQ(pixel(660, 380), green) << "tile (1, 1) mirrored upside down";
}

// The fill repeats the edge rows and columns beside the grid, so a view past the map sees earth
// and walls, not void.
TEST_F(TilemapDrawing, TheFillPaintsTheEdgeCellsAgainBesideTheGridForItsCount) {
    nlohmann::json tiles = tilemap(2, {0, 0, 1, 2});
    tiles["components"][0]["fields"]["fillBelow"] = 2;
    tiles["components"][0]["fields"]["fillSides"] = 1;
    load({camera(), tiles});
    EXPECT_EQ(pixelAfterDrawing(644, 396), red) << "row 2, the first below: tile 'quad'";
    EXPECT_EQ(pixel(660, 412), white) << "row 3, the second below: tile 'white'";
    EXPECT_EQ(pixel(644, 428), black) << "nothing below the fill";
    EXPECT_EQ(pixel(644, 364), black) << "the grid's own empty row";
    EXPECT_EQ(pixel(628, 380), red) << "the column left of the grid";
    EXPECT_EQ(pixel(676, 380), white) << "the column right of it";
    EXPECT_EQ(pixel(628, 412), red) << "the corner below and beside";
    EXPECT_EQ(pixel(612, 380), black) << "one column only";
}

TEST_F(TilemapDrawing, OnlyTheTilesInViewArePainted) {
    load({camera(), tilemap(2000, std::vector<std::uint32_t>(2000 * 3, 2))});
    render().drawFrame();
    // 40 columns right of the camera (plus the rounding margin) in three rows.
    EXPECT_LE(render().lastDrawCount(), 3 * 42);
    EXPECT_GE(render().lastDrawCount(), 3 * 40);
}

}  // namespace
