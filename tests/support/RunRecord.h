#pragma once
#include <SDL.h>
#include <SDL_image.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

/// What a headless run of the game leaves for a test to read: its screenshots and its log.

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

struct Rgb {
    int r, g, b;
};

/// A screenshot as 32-bit RGBA, or an empty surface when the file cannot be read.
inline Surface loadPicture(const std::filesystem::path& file) {
    SDL_Surface* loaded = IMG_Load(file.c_str());
    if (!loaded) return Surface(nullptr, SDL_FreeSurface);
    Surface rgba(SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0), SDL_FreeSurface);
    SDL_FreeSurface(loaded);
    return rgba;
}

/// The colour of one pixel of a picture from loadPicture.
inline Rgb pixel(const SDL_Surface& picture, int x, int y) {
    const auto* row = static_cast<const Uint8*>(picture.pixels) + y * picture.pitch;
    const Uint8* p = row + x * 4;
    return {p[0], p[1], p[2]};
}

/// The lines of a log file written by --log.
inline std::vector<std::string> logLines(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}
