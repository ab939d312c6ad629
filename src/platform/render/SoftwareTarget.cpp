#include "platform/render/SoftwareTarget.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>
#include <stdexcept>
#include <string>

#include "platform/render/AssetError.h"

namespace engine {

SoftwareTarget::SoftwareTarget(int width, int height) {
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (!surface_)
        throw std::runtime_error(std::string("cannot make an off-screen picture: ") +
                                 SDL_GetError());
    renderer_ = SDL_CreateSoftwareRenderer(surface_);
    if (!renderer_) {
        SDL_FreeSurface(surface_);
        throw std::runtime_error(std::string("cannot make a software renderer: ") + SDL_GetError());
    }
}

SoftwareTarget::~SoftwareTarget() {
    SDL_DestroyRenderer(renderer_);
    SDL_FreeSurface(surface_);
}

std::uint32_t SoftwareTarget::pixelFormat() const {
    return surface_->format->format;
}

int SoftwareTarget::width() const {
    return surface_->w;
}
int SoftwareTarget::height() const {
    return surface_->h;
}

void SoftwareTarget::savePng(const std::filesystem::path& path) const {
    SDL_RenderFlush(renderer_);
    if (IMG_SavePNG(surface_, path.c_str()) != 0)
        throw AssetError("cannot write screenshot '" + path.string() + "': " + IMG_GetError());
}

std::vector<std::uint32_t> SoftwareTarget::pixels() const {
    SDL_RenderFlush(renderer_);
    std::vector<std::uint32_t> out(static_cast<size_t>(surface_->w) * surface_->h);
    for (int y = 0; y < surface_->h; ++y) {
        const auto* row = static_cast<const Uint8*>(surface_->pixels) + y * surface_->pitch;
        std::memcpy(&out[static_cast<size_t>(y) * surface_->w], row,
                    static_cast<size_t>(surface_->w) * 4);
    }
    return out;
}

Color SoftwareTarget::pixel(int x, int y) const {
    SDL_RenderFlush(renderer_);
    if (x < 0 || y < 0 || x >= surface_->w || y >= surface_->h)
        throw std::out_of_range("pixel (" + std::to_string(x) + ", " + std::to_string(y) +
                                ") outside the picture");
    const auto* row = static_cast<const Uint8*>(surface_->pixels) + y * surface_->pitch;
    const Uint8* p = row + x * 4;
    return {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f};
}

}  // namespace engine
