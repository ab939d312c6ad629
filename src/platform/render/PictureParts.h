#pragma once
#include <cstdint>
#include <vector>

namespace engine {

/// The parts of a picture that drawing it must touch: rectangles that together hold exactly its
/// opaque pixels, and rectangles that together hold exactly its translucent ones; clear pixels
/// lie in neither. Runs of one kind along a row are joined with identical runs in the rows below
/// them, so pixel art enlarged by a whole factor gives few rectangles.
struct PictureParts {
    struct Rect {
        int x, y, width, height;  // pixels, from the top-left
    };

    /// The parts of width × height pixels, 32-bit RGBA (bytes r, g, b, a), row after row.
    static PictureParts of(const std::uint32_t* rgba, int width, int height);

    /// Whether copying the opaque parts, blending the translucent ones and leaving out the clear
    /// ones, one copy each, costs less than blending the whole picture in one copy. The costs
    /// are those measured on SDL's software renderer: blending a pixel costs about five times
    /// what copying one does, and each copy about as much as copying 700 pixels.
    bool cheaperByParts() const;

    std::vector<Rect> opaque;
    std::vector<Rect> translucent;
    long long pixels = 0;  // of the whole picture
};

}  // namespace engine
