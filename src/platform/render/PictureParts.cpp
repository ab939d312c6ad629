#include "platform/render/PictureParts.h"

#include <cstddef>

namespace engine {

namespace {

enum class Kind { Clear, Opaque, Translucent };

Kind kindOf(std::uint32_t pixel) {
    const auto alpha = reinterpret_cast<const unsigned char*>(&pixel)[3];
    return alpha == 0 ? Kind::Clear : alpha == 255 ? Kind::Opaque : Kind::Translucent;
}

/// A run of one kind along a row, still growing downwards from row `top`.
struct Run {
    int left, right;  // pixels [left, right)
    Kind kind;
    int top;

    bool continues(const Run& below) const {
        return left == below.left && right == below.right && kind == below.kind;
    }
};

/// The runs of opaque and of translucent pixels along one row, left to right.
void runsOfRow(const std::uint32_t* row, int width, int y, std::vector<Run>& out) {
    out.clear();
    for (int x = 0; x < width;) {
        const Kind kind = kindOf(row[x]);
        const int left = x;
        while (x < width && kindOf(row[x]) == kind) ++x;
        if (kind != Kind::Clear) out.push_back({left, x, kind, y});
    }
}

constexpr long long blendCost = 5;   // in copied pixels
constexpr long long copyCost = 700;  // one copy, in copied pixels

long long area(const std::vector<PictureParts::Rect>& rects) {
    long long sum = 0;
    for (const auto& r : rects) sum += static_cast<long long>(r.width) * r.height;
    return sum;
}

}  // namespace

PictureParts PictureParts::of(const std::uint32_t* rgba, int width, int height) {
    PictureParts parts;
    parts.pixels = static_cast<long long>(width) * height;
    auto finish = [&](const Run& run, int bottom) {
        (run.kind == Kind::Opaque ? parts.opaque : parts.translucent)
            .push_back({run.left, run.top, run.right - run.left, bottom - run.top});
    };
    std::vector<Run> growing, row, next;
    for (int y = 0; y <= height; ++y) {
        if (y < height)
            runsOfRow(rgba + static_cast<std::size_t>(y) * width, width, y, row);
        else
            row.clear();
        // Both lists go left to right: a growing run either continues in this row or ends.
        next.clear();
        std::size_t g = 0;
        for (const Run& run : row) {
            while (g < growing.size() && growing[g].left < run.left) finish(growing[g++], y);
            if (g < growing.size() && growing[g].continues(run)) {
                next.push_back(growing[g++]);
            } else {
                if (g < growing.size() && growing[g].left == run.left) finish(growing[g++], y);
                next.push_back(run);
            }
        }
        while (g < growing.size()) finish(growing[g++], y);
        growing.swap(next);
    }
    return parts;
}

bool PictureParts::cheaperByParts() const {
    const long long opaquePixels = area(opaque), translucentPixels = area(translucent);
    const long long byParts = opaquePixels + translucentPixels * blendCost +
                              static_cast<long long>(opaque.size() + translucent.size()) * copyCost;
    const bool allOpaque = opaquePixels == pixels;
    const long long whole = (allOpaque ? pixels : pixels * blendCost) + copyCost;
    return byParts < whole;
}

}  // namespace engine
