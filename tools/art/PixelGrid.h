#pragma once

#include <string>
#include <vector>

#include "Palette.h"

// A picture as a grid of palette keys ('.' is transparent), origin top-left. Pictures are
// composed in keys and turned into colours only when written, so recolouring and outlining work
// on the drawing's own colours. A grid marked as wrapping treats x modulo its width, which is how
// horizontally tiling pictures are drawn without a seam.
class PixelGrid {
  public:
    PixelGrid() = default;
    PixelGrid(int width, int height, bool wrapsX = false);

    int width() const { return width_; }
    int height() const { return height_; }
    bool wrapsX() const { return wrapsX_; }

    // The key at a point; '.' outside the grid (x wraps first on a wrapping grid).
    char at(int x, int y) const;
    // Sets a point; points outside the grid are ignored (x wraps first on a wrapping grid).
    void set(int x, int y, char key);

    // Draws other's opaque pixels with its top-left corner at (x, y), mirrored when flipX is set.
    void stamp(const PixelGrid& other, int x, int y, bool flipX = false);
    void mirrorX();
    // Turns the picture upside down.
    void mirrorY();
    // Narrows the picture about its vertical centre line to percent of its width (a coin seen
    // turning); the grid keeps its size.
    void squashX(int percent);
    void recolour(char from, char to);
    // Moves the whole picture by (dx, dy); what leaves the grid is lost.
    void shift(int dx, int dy);
    // Gives every transparent pixel that touches an opaque one (left, right, above, below) the
    // outline key: the dark rim that keeps silhouettes readable on any background.
    void addOutline(char outline);

  private:
    int width_ = 0;
    int height_ = 0;
    bool wrapsX_ = false;
    std::vector<char> keys_;

    int column(int x) const;
};
