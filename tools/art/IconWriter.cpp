/*
 * Checks the frame and size, then fills an RGBA surface pixel by pixel and saves it as a PNG. The
 * ratio of frame width to icon size picks the path: up to 1, each output pixel looks up a single
 * key; above 1, averageOver blends the block of keys beneath it.
 */
#include "IconWriter.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

// Both are kept by reference, so they must outlive the writer.
IconWriter::IconWriter(const PixelGrid& frame, const Palette& palette)
    : frame_(frame), palette_(palette) {}

Colour IconWriter::averageOver(double left, double top, double span) const {
    double r = 0, g = 0, b = 0, a = 0, area = 0;
    for (int y = static_cast<int>(std::floor(top)); y < std::ceil(top + span); ++y) {
        const double height = std::min<double>(y + 1, top + span) - std::max<double>(y, top);
        for (int x = static_cast<int>(std::floor(left)); x < std::ceil(left + span); ++x) {
            // The weight is the covered area: with span 1.6, output column 1 runs from 1.6 to 3.2
            // and takes 0.4 of source column 1, all of 2 and 0.2 of 3.
            const double weight =
                height * (std::min<double>(x + 1, left + span) - std::max<double>(x, left));
            const Colour c = palette_.colour(frame_.at(x, y));
            const double opaque = weight * c.a;
            r += opaque * c.r;
            g += opaque * c.g;
            b += opaque * c.b;
            a += opaque;
            area += weight;
        }
    }
    // A wholly clear block would otherwise divide by zero below.
    if (a <= 0) return Colour{0, 0, 0, 0};
    // Colour is divided by summed opacity but alpha by area, so half opaque red and half clear
    // gives pure red at alpha 128, not a darker red.
    return Colour{
        static_cast<uint8_t>(std::lround(r / a)), static_cast<uint8_t>(std::lround(g / a)),
        static_cast<uint8_t>(std::lround(b / a)), static_cast<uint8_t>(std::lround(a / area))};
}

void IconWriter::write(int size, const std::filesystem::path& path) const {
    if (frame_.width() != frame_.height() || size < 1)
        throw std::runtime_error("an icon is drawn from a square frame to a positive size");
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormat(0, size, size, 32, SDL_PIXELFORMAT_RGBA32);
    if (!surface) throw std::runtime_error(std::string("cannot make a picture: ") + SDL_GetError());
    const double span = static_cast<double>(frame_.width()) / size;  // source pixels per pixel
    for (int y = 0; y < size; ++y) {
        auto* row = static_cast<uint8_t*>(surface->pixels) + y * surface->pitch;
        for (int x = 0; x < size; ++x) {
            // Growing: the one source pixel under the output pixel's centre.
            const Colour colour =
                span <= 1 ? palette_.colour(frame_.at(static_cast<int>((x + 0.5) * span),
                                                      static_cast<int>((y + 0.5) * span)))
                          : averageOver(x * span, y * span, span);
            // Relies on Colour declaring r, g, b, a in the byte order of RGBA32.
            std::copy_n(&colour.r, 4, row + x * 4);
        }
    }
    if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path());
    const int result = IMG_SavePNG(surface, path.c_str());
    SDL_FreeSurface(surface);
    if (result != 0)
        throw std::runtime_error("cannot write " + path.string() + ": " + IMG_GetError());
}
