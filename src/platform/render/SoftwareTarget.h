#pragma once
#include <cstdint>
#include <vector>

#include "platform/render/RenderTarget.h"

struct SDL_Surface;

namespace engine {

/// An off-screen picture drawn by SDL's software renderer: no display is needed. Headless runs
/// and tests draw here and read pixels back or save screenshots.
class SoftwareTarget : public RenderTarget {
  public:
    /// A width × height picture; throws std::runtime_error if SDL cannot make it.
    SoftwareTarget(int width, int height);
    ~SoftwareTarget() override;
    SoftwareTarget(const SoftwareTarget&) = delete;
    SoftwareTarget& operator=(const SoftwareTarget&) = delete;

    SDL_Renderer* renderer() const override { return renderer_; }
    std::uint32_t pixelFormat() const override;
    int width() const override;
    int height() const override;
    void savePng(const std::filesystem::path& path) const override;

    /// The colour of a pixel of the last drawn frame (x right, y down from the top-left).
    Color pixel(int x, int y) const;
    /// The whole last drawn frame, row after row from the top, 32-bit RGBA (bytes r, g, b, a).
    std::vector<std::uint32_t> pixels() const;

  private:
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
};

}  // namespace engine
