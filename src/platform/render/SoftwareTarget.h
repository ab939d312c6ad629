#pragma once
#include <cstdint>
#include <vector>

#include "platform/render/RenderTarget.h"

struct SDL_Surface;

namespace engine {

/// An off-screen picture drawn by SDL's software renderer: no display is needed. Headless runs
/// and tests draw here and read pixels back or save screenshots. The picture is made when it is
/// first drawn or read (clear until drawn), so a run that never draws never pays for it.
class SoftwareTarget : public RenderTarget {
  public:
    /// A width × height picture (both more than 0); making it throws std::runtime_error if SDL
    /// cannot.
    SoftwareTarget(int width, int height);
    ~SoftwareTarget() override;
    SoftwareTarget(const SoftwareTarget&) = delete;
    SoftwareTarget& operator=(const SoftwareTarget&) = delete;

    SDL_Renderer* renderer() const override;
    std::uint32_t pixelFormat() const override;
    int width() const override;
    int height() const override;
    void savePng(const std::filesystem::path& path) const override;

    /// The colour of a pixel of the last drawn frame (x right, y down from the top-left).
    Color pixel(int x, int y) const;
    /// The whole last drawn frame, row after row from the top, 32-bit RGBA (bytes r, g, b, a).
    std::vector<std::uint32_t> pixels() const;

  private:
    /// The picture, made on first use.
    SDL_Surface& surface() const;

    int width_;
    int height_;
    mutable SDL_Surface* surface_ = nullptr;
    mutable SDL_Renderer* renderer_ = nullptr;
};

}  // namespace engine
