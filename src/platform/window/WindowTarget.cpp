/*
 * Keeps a centred 16:9 view inside the window's output. beginFrame fits the view to the current
 * size, blackens the bars and sets the viewport, so that drawing up to endFrame is relative to the
 * view's corner. The same view rectangle bounds screenshots.
 */
#include "platform/window/WindowTarget.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>

#include "platform/render/AssetError.h"

namespace engine {

WindowTarget::WindowTarget(SDL_Window* window, SDL_Renderer* renderer)
    : window_(window), renderer_(renderer) {
    // Gives width() and height() the real size before the first frame begins.
    placeView();
}

WindowTarget::~WindowTarget() {
    // The renderer draws into the window, so it goes first.
    SDL_DestroyRenderer(renderer_);
    SDL_DestroyWindow(window_);
}

// Whole-number arithmetic: a 1000×1000 output gives a 1000×562 view with its top at 219. The
// minimum of 1 lets callers divide by the size even when the output is empty.
void WindowTarget::placeView() {
    int width = 0, height = 0;
    SDL_GetRendererOutputSize(renderer_, &width, &height);
    viewWidth_ = std::max(1, std::min(width, height * 16 / 9));
    viewHeight_ = std::max(1, viewWidth_ * 9 / 16);
    viewX_ = (width - viewWidth_) / 2;
    viewY_ = (height - viewHeight_) / 2;
}

std::uint32_t WindowTarget::pixelFormat() const {
    // A software renderer draws into the window's own pixels; give textures that layout with
    // an alpha channel. A GPU takes any format.
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(renderer_, &info) != 0 || !(info.flags & SDL_RENDERER_SOFTWARE))
        return SDL_PIXELFORMAT_RGBA32;
    const Uint32 window = SDL_GetWindowPixelFormat(window_);
    // Same channel order, with the unused byte turned into alpha.
    if (window == SDL_PIXELFORMAT_RGB888) return SDL_PIXELFORMAT_ARGB8888;
    if (window == SDL_PIXELFORMAT_BGR888) return SDL_PIXELFORMAT_ABGR8888;
    return SDL_ISPIXELFORMAT_ALPHA(window) ? window : Uint32{SDL_PIXELFORMAT_RGBA32};
}

void WindowTarget::beginFrame() {
    placeView();
    // The last frame left the viewport on the view, while the bars are placed in output
    // coordinates.
    SDL_RenderSetViewport(renderer_, nullptr);
    // Only the bars: the view itself is painted whole by every frame.
    int width = 0, height = 0;
    SDL_GetRendererOutputSize(renderer_, &width, &height);
    const SDL_Rect bars[4] = {{0, 0, viewX_, height},
                              {viewX_ + viewWidth_, 0, width - viewX_ - viewWidth_, height},
                              {0, 0, width, viewY_},
                              {0, viewY_ + viewHeight_, width, height - viewY_ - viewHeight_}};
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    for (const SDL_Rect& bar : bars)
        if (bar.w > 0 && bar.h > 0) SDL_RenderFillRect(renderer_, &bar);
    const SDL_Rect view{viewX_, viewY_, viewWidth_, viewHeight_};
    SDL_RenderSetViewport(renderer_, &view);
}

void WindowTarget::endFrame() {
    SDL_RenderPresent(renderer_);
}

void WindowTarget::savePng(const std::filesystem::path& path) const {
    SDL_Surface* shot =
        SDL_CreateRGBSurfaceWithFormat(0, viewWidth_, viewHeight_, 32, SDL_PIXELFORMAT_RGBA32);
    if (!shot) throw AssetError("cannot make a screenshot: " + std::string(SDL_GetError()));
    const SDL_Rect view{viewX_, viewY_, viewWidth_, viewHeight_};
    const bool read = SDL_RenderReadPixels(renderer_, &view, SDL_PIXELFORMAT_RGBA32, shot->pixels,
                                           shot->pitch) == 0;
    const bool saved = read && IMG_SavePNG(shot, path.c_str()) == 0;
    // Freed before the throw below, so a failed read or save leaks no surface.
    SDL_FreeSurface(shot);
    if (!saved) throw AssetError("cannot write screenshot '" + path.string() + "'");
}

}  // namespace engine
