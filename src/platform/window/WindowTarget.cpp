#include "platform/window/WindowTarget.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>

#include "platform/render/AssetError.h"

namespace engine {

WindowTarget::WindowTarget(SDL_Window* window, SDL_Renderer* renderer)
    : window_(window), renderer_(renderer) {
    placeView();
}

WindowTarget::~WindowTarget() {
    SDL_DestroyRenderer(renderer_);
    SDL_DestroyWindow(window_);
}

void WindowTarget::placeView() {
    int width = 0, height = 0;
    SDL_GetRendererOutputSize(renderer_, &width, &height);
    viewWidth_ = std::max(1, std::min(width, height * 16 / 9));
    viewHeight_ = std::max(1, viewWidth_ * 9 / 16);
    viewX_ = (width - viewWidth_) / 2;
    viewY_ = (height - viewHeight_) / 2;
}

void WindowTarget::beginFrame() {
    placeView();
    SDL_RenderSetViewport(renderer_, nullptr);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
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
    SDL_FreeSurface(shot);
    if (!saved) throw AssetError("cannot write screenshot '" + path.string() + "'");
}

}  // namespace engine
