#pragma once
#include <SDL_image.h>

#include <filesystem>
#include <memory>

/// A screenshot written by a headless run, read back as RGBA pixels.
using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

struct Rgb {
    int r, g, b;
};

/// The colour at a pixel of a picture loaded by loadPicture.
inline Rgb pixel(const SDL_Surface& picture, int x, int y) {
    const auto* row = static_cast<const Uint8*>(picture.pixels) + y * picture.pitch;
    const Uint8* p = row + x * 4;
    return {p[0], p[1], p[2]};
}

/// The picture in RGBA order, or an empty surface when the file cannot be read.
inline Surface loadPicture(const std::filesystem::path& file) {
    SDL_Surface* loaded = IMG_Load(file.c_str());
    if (!loaded) return Surface(nullptr, SDL_FreeSurface);
    Surface rgba(SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0), SDL_FreeSurface);
    SDL_FreeSurface(loaded);
    return rgba;
}
