/*
 * Packs the frames in the constructor, then writes the picture and its description from the same
 * placements. placements_ runs parallel to the sheet's frames, so index i means the same frame in
 * both. The sheet and palette are held by reference: they must outlive the writer, and the frames
 * must not change in number or size once it is built.
 */
#include "SheetWriter.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>
#include <stdexcept>

namespace {

constexpr int kRowWidth = 256;
constexpr int kGap = 1;

}  // namespace

SheetWriter::SheetWriter(const SpriteSheet& sheet, const Palette& palette)
    : sheet_(sheet), palette_(palette) {
    pack();
}

void SheetWriter::pack() {
    int rowWidth = kRowWidth;
    // A frame wider than the usual row widens every row, so each frame fits on one.
    for (const auto& frame : sheet_.frames) rowWidth = std::max(rowWidth, frame.pixels.width());
    int x = 0, y = 0, rowHeight = 0;
    for (const auto& frame : sheet_.frames) {
        // Fills rows from left to right. Three frames 100 wide and 20 high go to x = 0 and x =
        // 101, then to (0, 21), because 202 + 100 exceeds 256.
        if (x > 0 && x + frame.pixels.width() > rowWidth) {
            x = 0;
            y += rowHeight + kGap;
            rowHeight = 0;
        }
        placements_.push_back({x, y});
        // Measured without the gap after the frame, so a single frame gives a picture of exactly
        // its own size.
        width_ = std::max(width_, x + frame.pixels.width());
        height_ = std::max(height_, y + frame.pixels.height());
        rowHeight = std::max(rowHeight, frame.pixels.height());
        x += frame.pixels.width() + kGap;
    }
}

void SheetWriter::write(const std::filesystem::path& base) const {
    std::filesystem::create_directories(base.parent_path());
    writePng(base.string() + ".png");
    writeJson(base.string() + ".json");
}

void SheetWriter::writePng(const std::filesystem::path& path) const {
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormat(0, width_, height_, 32, SDL_PIXELFORMAT_RGBA32);
    if (!surface) throw std::runtime_error(std::string("cannot make a picture: ") + SDL_GetError());
    // Zero bytes are transparent, which keeps the gaps and the unused ends of rows clear.
    SDL_memset(surface->pixels, 0, surface->pitch * surface->h);
    for (size_t i = 0; i < sheet_.frames.size(); ++i) {
        const PixelGrid& pixels = sheet_.frames[i].pixels;
        for (int y = 0; y < pixels.height(); ++y) {
            // The surface's pitch is its row length in bytes and may include padding, so rows are
            // found by it and not by width_ * 4.
            auto* row = static_cast<uint8_t*>(surface->pixels) +
                        (placements_[i].y + y) * surface->pitch + placements_[i].x * 4;
            for (int x = 0; x < pixels.width(); ++x) {
                Colour colour = palette_.colour(pixels.at(x, y));
                // The order of Colour's fields, r, g, b, a, must match the byte order of RGBA32.
                std::copy_n(&colour.r, 4, row + x * 4);
            }
        }
    }
    int result = IMG_SavePNG(surface, path.c_str());
    // Freed before the result is checked, so a failed save does not leak the surface.
    SDL_FreeSurface(surface);
    if (result != 0)
        throw std::runtime_error("cannot write " + path.string() + ": " + IMG_GetError());
}

void SheetWriter::writeJson(const std::filesystem::path& path) const {
    nlohmann::ordered_json json;
    json["pixelsPerUnit"] = kPixelsPerUnit;
    json["frames"] = nlohmann::ordered_json::array();
    for (size_t i = 0; i < sheet_.frames.size(); ++i) {
        const auto& frame = sheet_.frames[i];
        nlohmann::ordered_json entry = {{"name", frame.name},         {"x", placements_[i].x},
                                        {"y", placements_[i].y},      {"w", frame.pixels.width()},
                                        {"h", frame.pixels.height()}, {"pivot", frame.pivot}};
        if (frame.border) entry["border"] = *frame.border;
        json["frames"].push_back(entry);
    }
    // Created even when there are no animations, so the file then holds an empty object.
    json["animations"] = nlohmann::ordered_json::object();
    for (const auto& animation : sheet_.animations) {
        json["animations"][animation.name] = {
            {"frames", animation.frames}, {"fps", animation.fps}, {"loop", animation.loop}};
    }
    std::ofstream out(path);
    out << json.dump(2) << '\n';
    if (!out) throw std::runtime_error("cannot write " + path.string());
}
