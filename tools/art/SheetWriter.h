#pragma once

#include <filesystem>

#include "Palette.h"
#include "SpriteSheet.h"

// Writes a compiled sheet as the two files the game loads: NAME.png with every frame packed into
// rows (one pixel of clear space between frames; a sheet of one frame is exactly that frame, so
// a tiling background can be scrolled by its texture offset) and NAME.json with the frame
// rectangles, pivots, borders and animations at 16 pixels per unit.
class SheetWriter {
  public:
    static constexpr int kPixelsPerUnit = 16;

    SheetWriter(const SpriteSheet& sheet, const Palette& palette);

    // Writes base + ".png" and base + ".json", creating folders as needed; throws
    // std::runtime_error when a file cannot be written.
    void write(const std::filesystem::path& base) const;
    // Writes the packed picture alone (of a one-frame sheet: exactly that frame).
    void writePng(const std::filesystem::path& path) const;

  private:
    struct Placement {
        int x = 0, y = 0;
    };

    const SpriteSheet& sheet_;
    const Palette& palette_;
    std::vector<Placement> placements_;
    int width_ = 0, height_ = 0;

    void pack();
    void writeJson(const std::filesystem::path& path) const;
};
