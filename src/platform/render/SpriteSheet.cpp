/*
 * Holds a picture's pixels with its frames and animations and looks them up by index or name. Both
 * constructors end in the one taking a shared pointer, which checks the arguments and installs the
 * whole picture as frame 0 through setFrames. Opacity is cached in a list parallel to the frames,
 * so the two are replaced together.
 */
#include "platform/render/SpriteSheet.h"

#include <stdexcept>
#include <utility>

namespace engine {

namespace {

std::shared_ptr<const std::uint32_t[]> held(std::vector<std::uint32_t> rgba, int width, int height,
                                            const std::string& name) {
    // The sign checks come first because a negative size would turn huge in the cast; the product
    // is taken in size_t rather than int.
    if (width <= 0 || height <= 0 || rgba.size() != static_cast<size_t>(width) * height)
        throw std::invalid_argument("sprite sheet '" + name + "': pixels do not match its size");
    auto vector = std::make_shared<const std::vector<std::uint32_t>>(std::move(rgba));
    // The result points at the pixels but shares ownership of the vector, which therefore lives as
    // long as any holder.
    return {vector, vector->data()};
}

}  // namespace

// The name is copied, not moved, into the other constructor because held reads it too and argument
// order is unspecified.
SpriteSheet::SpriteSheet(std::string name, int width, int height, std::vector<std::uint32_t> rgba,
                         float pixelsPerUnit)
    : SpriteSheet(name, width, height, held(std::move(rgba), width, height, name), pixelsPerUnit) {}

SpriteSheet::SpriteSheet(std::string name, int width, int height,
                         std::shared_ptr<const std::uint32_t[]> rgba, float pixelsPerUnit)
    : name_(std::move(name)),
      width_(width),
      height_(height),
      pixels_(std::move(rgba)),
      pixelsPerUnit_(pixelsPerUnit) {
    if (width_ <= 0 || height_ <= 0 || !pixels_)
        throw std::invalid_argument("sprite sheet '" + name_ + "': pixels do not match its size");
    if (pixelsPerUnit_ <= 0)
        throw std::invalid_argument("sprite sheet '" + name_ + "': pixelsPerUnit must be above 0");
    setFrames({{name_, 0, 0, width_, height_}});
}

bool SpriteSheet::isOpaque(int index) const {
    // at() throws for a bad index, so the unchecked access to frames_ below is within range.
    Opacity& opacity = opacity_.at(static_cast<size_t>(index));
    if (opacity == Opacity::NotLookedAt)
        opacity = scanIsOpaque(frames_[static_cast<size_t>(index)]) ? Opacity::Opaque
                                                                    : Opacity::Translucent;
    return opacity == Opacity::Opaque;
}

bool SpriteSheet::scanIsOpaque(const SpriteFrame& f) const {
    for (int y = f.y; y < f.y + f.height; ++y)
        for (int x = f.x; x < f.x + f.width; ++x) {
            // Reading byte 3 finds alpha whatever the machine's byte order.
            const auto* rgba = reinterpret_cast<const unsigned char*>(
                &pixels_[static_cast<size_t>(y) * width_ + x]);
            if (rgba[3] != 255) return false;
        }
    return true;
}

void SpriteSheet::setFrames(std::vector<SpriteFrame> frames) {
    for (const SpriteFrame& f : frames) {
        // All frames are checked before any is stored, so a throw leaves the old list in place.
        if (f.width <= 0 || f.height <= 0 || f.x < 0 || f.y < 0 || f.x + f.width > width_ ||
            f.y + f.height > height_)
            throw std::invalid_argument("sprite sheet '" + name_ + "': frame '" + f.name +
                                        "' lies outside the picture");
    }
    // An empty list keeps the current frames, so a sheet has at least one.
    if (frames.empty()) return;
    frames_ = std::move(frames);
    opacity_.assign(frames_.size(), Opacity::NotLookedAt);
}

void SpriteSheet::addAnimation(std::string name, SpriteAnimation animation) {
    animations_[std::move(name)] = std::move(animation);
}

int SpriteSheet::frameIndex(std::string_view frameName) const {
    // With duplicate names the first frame wins.
    for (size_t i = 0; i < frames_.size(); ++i)
        if (frames_[i].name == frameName) return static_cast<int>(i);
    return -1;
}

const SpriteAnimation* SpriteSheet::animation(std::string_view animationName) const {
    auto it = animations_.find(animationName);
    return it == animations_.end() ? nullptr : &it->second;
}

}  // namespace engine
