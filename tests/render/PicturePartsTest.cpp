#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/render/PictureParts.h"

namespace {

using engine::PictureParts;

constexpr std::uint32_t clear = 0x00000000, opaque = 0xff336699, glassy = 0x80ffffff;

/// A picture from rows of characters: '.' clear, '#' opaque, '~' translucent; each character
/// becomes a square of `scale` × `scale` pixels.
struct Picture {
    Picture(const std::vector<std::string>& rows, int scale = 1)
        : width(static_cast<int>(rows[0].size()) * scale),
          height(static_cast<int>(rows.size()) * scale) {
        for (int y = 0; y < height; ++y) {
            marks.emplace_back();
            for (int x = 0; x < width; ++x) {
                const char c = rows[y / scale][x / scale];
                marks.back() += c;
                pixels.push_back(c == '#' ? opaque : c == '~' ? glassy : clear);
            }
        }
    }
    PictureParts parts() const { return PictureParts::of(pixels.data(), width, height); }

    int width, height;
    std::vector<std::string> marks;  // the rows, a character a pixel
    std::vector<std::uint32_t> pixels;
};

/// The picture the parts describe: every pixel of an opaque part '#', of a translucent part
/// '~', of both or twice '!', of none '.'.
std::vector<std::string> redrawn(const PictureParts& parts, int width, int height) {
    std::vector<std::string> rows(height, std::string(width, '.'));
    auto paint = [&](const std::vector<PictureParts::Rect>& rects, char mark) {
        for (const auto& r : rects)
            for (int y = r.y; y < r.y + r.height; ++y)
                for (int x = r.x; x < r.x + r.width; ++x)
                    rows[y][x] = rows[y][x] == '.' ? mark : '!';
    };
    paint(parts.opaque, '#');
    paint(parts.translucent, '~');
    return rows;
}

TEST(PictureParts, CoverEachOpaqueAndTranslucentPixelOnceAndNoClearOne) {
    const std::vector<std::string> rows{"..##..~~", ".####.~~", "##..####",
                                        "##~~##..", "........", "#.#.#.#."};
    const Picture picture(rows);
    EXPECT_EQ(redrawn(picture.parts(), picture.width, picture.height), picture.marks);
}

TEST(PictureParts, ArtEnlargedByAWholeFactorNeedsNoMoreRectanglesThanTheArt) {
    const std::vector<std::string> hill{"....##....", "...####...", "..######..", "##########"};
    const PictureParts small = Picture(hill).parts();
    EXPECT_EQ(small.opaque.size(), 4u);  // one run a row: no two rows alike
    const Picture big(hill, 4);
    const PictureParts enlarged = big.parts();
    EXPECT_EQ(enlarged.opaque.size(), small.opaque.size());
    EXPECT_EQ(redrawn(enlarged, big.width, big.height), big.marks);
}

TEST(PictureParts, DrawingByPartsPaysWhereMuchIsClearOrOpaqueNotForASmallSoftSprite) {
    // A background layer: a wide band of hills over clear sky.
    std::vector<std::string> layer(45, std::string(80, '.'));
    for (int y = 30; y < 45; ++y) layer[y] = std::string(80, '#');
    EXPECT_TRUE(Picture(layer, 16).parts().cheaperByParts());
    // A small round sprite with a soft edge: many short runs, little to save.
    const std::vector<std::string> ball{"..~~~~..", ".~####~.", "~######~", "~######~",
                                        "~######~", "~######~", ".~####~.", "..~~~~.."};
    EXPECT_FALSE(Picture(ball, 2).parts().cheaperByParts());
}

}  // namespace
