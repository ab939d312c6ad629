// Drawing in palette keys: outlines, wrapping, squashing and the sheets compiled from text.

#include <gtest/gtest.h>

#include <string>

#include "Palette.h"
#include "PixelGrid.h"
#include "SpriteSheetSource.h"

namespace {

// Rows of keys, top first, for comparing whole pictures in one assertion.
std::string rowsOf(const PixelGrid& grid) {
    // Each row ends in a newline, the last one too, so expected strings must end with one. It also
    // makes pictures with the same keys but different widths compare unequal.
    std::string rows;
    for (int y = 0; y < grid.height(); ++y) {
        for (int x = 0; x < grid.width(); ++x) rows += grid.at(x, y);
        rows += '\n';
    }
    return rows;
}

// Parsed on first use and then shared by the tests, which receive it as const and so cannot affect
// each other through it.
const Palette& palette() {
    static const Palette palette = Palette::parse(SourceFile::parse(
        "palette.txt", "K outline #101010\nY gold #ffd020\nc sky #80c0ff\nG grass #40c040\n"));
    return palette;
}

SpriteSheet compile(const std::string& text) {
    SourceFile file = SourceFile::parse("test.sprite", text);
    return SpriteSheetSource(file, palette()).compile();
}

TEST(PixelGridTest, OutlineRimsOnlyClearPixelsBesideTheDrawing) {
    PixelGrid grid(5, 5);
    grid.set(2, 2, 'Y');
    grid.set(3, 2, 'Y');
    // Rims the four direct neighbours and not the diagonal ones: the pixels at 2,2 and 3,2 get K
    // above, below and at both ends, while the corner at 1,1 stays clear.
    grid.addOutline('K');
    EXPECT_EQ(rowsOf(grid), ".....\n..KK.\n.KYYK\n..KK.\n.....\n");
}

TEST(PixelGridTest, WrappingGridCarriesDrawingAcrossTheEdges) {
    // The third argument turns wrapping on. With a width of 4, column -1 lands on 3 and column 5
    // on 1.
    PixelGrid grid(4, 1, true);
    grid.set(-1, 0, 'Y');
    grid.set(5, 0, 'G');
    EXPECT_EQ(rowsOf(grid), ".G.Y\n");
    grid.addOutline('K');
    EXPECT_EQ(rowsOf(grid), "KGKY\n");
}

TEST(PixelGridTest, PointsOutsideAnOrdinaryGridAreDropped) {
    PixelGrid grid(3, 1);
    grid.set(-1, 0, 'Y');
    // Column 3 is the first one past the right edge of a grid 3 wide, so this and the call above
    // try both sides.
    grid.set(3, 0, 'Y');
    EXPECT_EQ(rowsOf(grid), "...\n");
}

TEST(PixelGridTest, SquashNarrowsAboutTheCentre) {
    PixelGrid grid(8, 1);
    for (int x = 0; x < 8; ++x) grid.set(x, 0, x < 4 ? 'Y' : 'G');
    // The argument is a percentage of the width: 8 pixels become 4, with 2 clear ones on either
    // side and the halves still meeting in the middle.
    grid.squashX(50);
    EXPECT_EQ(rowsOf(grid), "..YYGG..\n");
}

TEST(PixelGridTest, MirrorAndShift) {
    PixelGrid grid(4, 2);
    grid.set(0, 0, 'Y');
    grid.mirrorX();
    EXPECT_EQ(rowsOf(grid), "...Y\n....\n");
    // Moves one column left and one row down, so the pixel at 3,0 goes to 2,1. Row 0 is the top,
    // so a positive y moves downwards.
    grid.shift(-1, 1);
    EXPECT_EQ(rowsOf(grid), "....\n..Y.\n");
    grid.mirrorY();
    EXPECT_EQ(rowsOf(grid), "..Y.\n....\n");
}

TEST(SpriteSheetSourceTest, FramesAreComposedFromPartsAndOutlinedLast) {
    // The part is a single pixel, so mirroring it changes nothing. The two dots are two columns
    // apart and share the outline pixel between them. Frame b stamps the whole of frame a and
    // recolours it, which leaves the same shape in G.
    SpriteSheet sheet = compile(
        "outline K\n"
        "part dot\nY\nend\n"
        "frame a 5 3\nstamp dot 1 1\nstamp dot 3 1 mirror\nend\n"
        "frame b 5 3\nstamp a 0 0\nrecolour Y G\nend\n"
        "animation blink 4 once a b\n");
    // Asserted because the lines below index both frames.
    ASSERT_EQ(sheet.frames.size(), 2u);
    EXPECT_EQ(rowsOf(sheet.frames[0].pixels), ".K.K.\nKYKYK\n.K.K.\n");
    // A stamped frame brings its drawing, not its outline, so outlines never double up.
    EXPECT_EQ(rowsOf(sheet.frames[1].pixels), ".K.K.\nKGKGK\n.K.K.\n");
    ASSERT_EQ(sheet.animations.size(), 1u);
    EXPECT_EQ(sheet.animations[0].frames, (std::vector<std::string>{"a", "b"}));
    EXPECT_FALSE(sheet.animations[0].loop);
}

TEST(SpriteSheetSourceTest, FrameSettingsReachTheSheet) {
    // The pivot given before the first frame is the default for the sheet. The panel keeps it,
    // while the flag sets its own inside its block.
    SpriteSheet sheet = compile(
        "pivot 0.5 0\n"
        "frame panel 8 8\nrect 0 0 8 8 Y\nborder 2 3 2 1\nend\n"
        "frame flag 4 4\nrect 0 0 4 4 G\npivot 0 1\nend\n");
    EXPECT_EQ(sheet.frames[0].pivot, (std::array<double, 2>{0.5, 0}));
    EXPECT_EQ(sheet.frames[0].border, (std::array<int, 4>{2, 3, 2, 1}));
    EXPECT_EQ(sheet.frames[1].pivot, (std::array<double, 2>{0, 1}));
    // A frame without a border command has no border at all, which is distinct from four zeros.
    EXPECT_FALSE(sheet.frames[1].border.has_value());
}

// A tiling layer drawn twice as wide must be the narrow one twice over: then placing copies side
// by side shows no seam.
TEST(SpriteSheetSourceTest, WrappingBackgroundsTileWithoutASeam) {
    // The two frames differ in width alone. Both 32 and 64 are whole multiples of 16 and 32, the
    // third number of the two waves, so the pattern can close on itself at either width.
    const std::string commands = "gradient 0 5 c Y\nwave 8 3 16 0.2 G\nwave 10 2 32 0.7 K\nend\n";
    PixelGrid once = compile("frame a 32 16 wrap plain\n" + commands).frames[0].pixels;
    PixelGrid twice = compile("frame a 64 16 wrap plain\n" + commands).frames[0].pixels;
    for (int y = 0; y < 16; ++y) {
        // Column 40 of the wide picture is held against column 8 of the narrow one. The first
        // mismatch ends the test and prints its position.
        for (int x = 0; x < 64; ++x) ASSERT_EQ(twice.at(x, y), once.at(x % 32, y)) << x << "," << y;
    }
}

}  // namespace
