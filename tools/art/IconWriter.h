#pragma once

#include <filesystem>

#include "Palette.h"
#include "PixelGrid.h"

// Writes one frame as a square application icon of any size. Growing keeps the pixels sharp
// (each output pixel takes the source pixel it lies in); shrinking averages the source pixels
// each output pixel covers, weighted by their opacity, so a 32-pixel drawing still reads at 16.
class IconWriter {
  public:
    IconWriter(const PixelGrid& frame, const Palette& palette);

    // Writes a size × size PNG, creating folders as needed; throws std::runtime_error when the
    // frame is not square or the file cannot be written.
    void write(int size, const std::filesystem::path& path) const;

  private:
    const PixelGrid& frame_;
    const Palette& palette_;

    Colour averageOver(double left, double top, double span) const;
};
