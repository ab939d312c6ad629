/*
 * Creates a surface and a software renderer as a pair on first use and hands out the same pair
 * afterwards. Drawing goes through the renderer into the surface, and savePng, pixels and pixel
 * read that surface back. SDL may queue drawing commands, so each reader flushes the renderer
 * before it looks at the pixels.
 */
#include "platform/render/SoftwareTarget.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>
#include <stdexcept>
#include <string>

#include "platform/render/AssetError.h"

namespace engine {

SoftwareTarget::SoftwareTarget(int width, int height) : width_(width), height_(height) {}

// The renderer draws into the surface, so it goes first; both are null if nothing was ever drawn
// or read.
SoftwareTarget::~SoftwareTarget() {
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (surface_) SDL_FreeSurface(surface_);
}

SDL_Surface& SoftwareTarget::surface() const {
    if (surface_) return *surface_;
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormat(0, width_, height_, 32, SDL_PIXELFORMAT_RGBA32);
    if (!surface)
        throw std::runtime_error(std::string("cannot make an off-screen picture: ") +
                                 SDL_GetError());
    // The surface is stored in surface_ only once its renderer exists, so a failure here leaves
    // nothing half made and the next call starts again.
    renderer_ = SDL_CreateSoftwareRenderer(surface);
    if (!renderer_) {
        SDL_FreeSurface(surface);
        throw std::runtime_error(std::string("cannot make a software renderer: ") + SDL_GetError());
    }
    surface_ = surface;
    return *surface_;
}

SDL_Renderer* SoftwareTarget::renderer() const {
    surface();
    return renderer_;
}

std::uint32_t SoftwareTarget::pixelFormat() const {
    return SDL_PIXELFORMAT_RGBA32;
}

int SoftwareTarget::width() const {
    return width_;
}
int SoftwareTarget::height() const {
    return height_;
}

void SoftwareTarget::savePng(const std::filesystem::path& path) const {
    SDL_RenderFlush(renderer());
    if (IMG_SavePNG(&surface(), path.c_str()) != 0)
        throw AssetError("cannot write screenshot '" + path.string() + "': " + IMG_GetError());
}

std::vector<std::uint32_t> SoftwareTarget::pixels() const {
    SDL_RenderFlush(renderer());
    const SDL_Surface& picture = surface();
    std::vector<std::uint32_t> out(static_cast<size_t>(picture.w) * picture.h);
    for (int y = 0; y < picture.h; ++y) {
        // Rows are found through the pitch, which may be larger than w * 4, while the output has
        // no gaps.
        const auto* row = static_cast<const Uint8*>(picture.pixels) + y * picture.pitch;
        std::memcpy(&out[static_cast<size_t>(y) * picture.w], row,
                    static_cast<size_t>(picture.w) * 4);
    }
    return out;
}

Color SoftwareTarget::pixel(int x, int y) const {
    SDL_RenderFlush(renderer());
    const SDL_Surface& picture = surface();
    if (x < 0 || y < 0 || x >= picture.w || y >= picture.h)
        throw std::out_of_range("pixel (" + std::to_string(x) + ", " + std::to_string(y) +
                                ") outside the picture");
    const auto* row = static_cast<const Uint8*>(picture.pixels) + y * picture.pitch;
    // RGBA32 fixes the byte order as r, g, b, a on any machine; a byte of 51 gives 0.2.
    const Uint8* p = row + x * 4;
    return {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f};
}

}  // namespace engine
