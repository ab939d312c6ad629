#pragma once
#include <cstdint>
#include <filesystem>

#include "platform/core/Vec.h"

struct SDL_Renderer;

namespace engine {

/// Where a frame is drawn: a window's renderer or an off-screen picture. Owned by the render
/// system; its SDL renderer lives as long as the target.
class RenderTarget {
  public:
    virtual ~RenderTarget() = default;

    virtual SDL_Renderer* renderer() const = 0;
    /// The SDL pixel format (SDL_PIXELFORMAT_...) in which textures copy fastest: the format of
    /// the pixels drawn into, with an alpha channel.
    virtual std::uint32_t pixelFormat() const = 0;
    /// The drawn area in pixels (for a window, the letterboxed game view).
    virtual int width() const = 0;
    virtual int height() const = 0;
    /// Called before a frame is drawn; a window places its game view here.
    virtual void beginFrame() {}
    /// Called after a frame is drawn; a window presents it.
    virtual void endFrame() {}
    /// Writes the last drawn frame as a PNG; throws AssetError naming the path on failure.
    virtual void savePng(const std::filesystem::path& path) const = 0;
};

}  // namespace engine
