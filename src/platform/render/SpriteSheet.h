#pragma once
#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Vec.h"

namespace engine {

/// One frame of a sheet: a rectangle of the picture in pixels (origin top-left), its pivot in
/// 0..1 of the frame (y up) and, for nine-slice drawing, its border widths in pixels.
struct SpriteFrame {
    std::string name;
    int x = 0, y = 0, width = 0, height = 0;
    Vec2 pivot{0.5f, 0.5f};
    /// Left, bottom, right, top border in pixels; all zero for a frame that does not slice.
    std::array<int, 4> border{};

    bool hasBorder() const { return border != std::array<int, 4>{}; }
};

/// A named run of frames shown at a rate, looping or once.
struct SpriteAnimation {
    std::vector<int> frames;  ///< frame indices of the sheet
    float fps = 10;
    bool loop = true;
};

/// A picture cut into frames, with the animations drawn from it. Pixels are kept in memory as
/// 32-bit RGBA (bytes r, g, b, a in that order) so that any drawing target can upload them. A
/// sheet never changes once built; the sprite library shares it between every user.
class SpriteSheet {
  public:
    /// A sheet over pixels of width × height (rgba.size() must be width × height). Without
    /// frames, the whole picture is frame 0, named after the sheet.
    SpriteSheet(std::string name, int width, int height, std::vector<std::uint32_t> rgba,
                float pixelsPerUnit = 16);
    /// A sheet over width × height pixels that stay where they are (a decoded picture taken as
    /// the decoder left it), kept alive by the pointer.
    SpriteSheet(std::string name, int width, int height,
                std::shared_ptr<const std::uint32_t[]> rgba, float pixelsPerUnit = 16);

    const std::string& name() const { return name_; }
    int width() const { return width_; }
    int height() const { return height_; }
    /// width × height pixels, row after row.
    std::span<const std::uint32_t> pixels() const {
        return {pixels_.get(), static_cast<size_t>(width_) * static_cast<size_t>(height_)};
    }
    /// Picture pixels per world unit.
    float pixelsPerUnit() const { return pixelsPerUnit_; }

    /// Replaces the frame list; every frame must lie inside the picture (std::invalid_argument).
    void setFrames(std::vector<SpriteFrame> frames);
    void addAnimation(std::string name, SpriteAnimation animation);

    int frameCount() const { return static_cast<int>(frames_.size()); }
    const SpriteFrame& frame(int index) const { return frames_.at(static_cast<size_t>(index)); }
    /// Whether every pixel of the frame is fully opaque, so that it can be drawn without
    /// blending. Looked at when first asked: a run that draws nothing never scans the pixels.
    bool isOpaque(int index) const;
    /// The index of the frame with this name, or -1.
    int frameIndex(std::string_view frameName) const;
    /// The animation of this name, or nullptr.
    const SpriteAnimation* animation(std::string_view animationName) const;

  private:
    enum class Opacity : unsigned char { NotLookedAt, Opaque, Translucent };
    bool scanIsOpaque(const SpriteFrame& frame) const;

    std::string name_;
    int width_, height_;
    std::shared_ptr<const std::uint32_t[]> pixels_;
    float pixelsPerUnit_;
    std::vector<SpriteFrame> frames_;
    mutable std::vector<Opacity> opacity_;  // by frame
    std::map<std::string, SpriteAnimation, std::less<>> animations_;
};

}  // namespace engine
