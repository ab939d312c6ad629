#pragma once
#include <cstdint>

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
    int width() const override;
    int height() const override;
    void savePng(const std::filesystem::path& path) const override;

    /// The colour of a pixel of the last drawn frame (x right, y down from the top-left).
    Color pixel(int x, int y) const;
    /// Starts over with a picture of a new size (the content is lost).
    void resize(int width, int height);

  private:
    void create(int width, int height);
    void release();

    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
};

}  // namespace engine
