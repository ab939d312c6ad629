#pragma once
#include "platform/render/RenderTarget.h"

struct SDL_Window;

namespace engine {

/// Draws into a desktop window: the game view is the largest 16:9 rectangle that fits the
/// window, centred, with black bars beside or above it (letterboxed). Owns the window and its
/// renderer (vsync). Owned by the render system once attached.
class WindowTarget : public RenderTarget {
  public:
    /// Takes ownership of both; the renderer must belong to the window.
    WindowTarget(SDL_Window* window, SDL_Renderer* renderer);
    ~WindowTarget() override;
    WindowTarget(const WindowTarget&) = delete;
    WindowTarget& operator=(const WindowTarget&) = delete;

    SDL_Renderer* renderer() const override { return renderer_; }
    std::uint32_t pixelFormat() const override;
    SDL_Window* window() const { return window_; }
    int width() const override { return viewWidth_; }
    int height() const override { return viewHeight_; }
    /// Top-left of the game view in window pixels (to map pointer positions).
    int viewX() const { return viewX_; }
    int viewY() const { return viewY_; }

    /// Places the game view for the window's size and paints the bars beside it black.
    void beginFrame() override;
    void endFrame() override;
    void savePng(const std::filesystem::path& path) const override;

  private:
    /// Places the game view for the window's current size.
    void placeView();

    SDL_Window* window_;
    SDL_Renderer* renderer_;
    int viewX_ = 0, viewY_ = 0, viewWidth_ = 1280, viewHeight_ = 720;
};

}  // namespace engine
