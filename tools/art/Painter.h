#pragma once

#include "PixelGrid.h"

// Simple shapes drawn onto a grid, in grid pixels with the origin top-left. Points that fall
// outside the grid are dropped, or wrap on a horizontally wrapping grid.
class Painter {
  public:
    explicit Painter(PixelGrid& grid) : grid_(grid) {}

    void rect(int x, int y, int width, int height, char key);
    // A filled ellipse centred on (cx, cy); a disc when rx == ry.
    void oval(double cx, double cy, double rx, double ry, char key);
    // A one-pixel circle outline.
    void ring(double cx, double cy, double radius, char key);
    void line(int x0, int y0, int x1, int y1, char key);
    // Fills everything below the curve y = base + amplitude * sin(2π (x / period + phase)):
    // rolling hills. A period that divides a wrapping grid's width tiles without a seam.
    void wave(double base, double amplitude, double period, double phase, char key);
    // Fills rows top..bottom (inclusive) across the grid, blending from one key to the other with
    // an ordered 4×4 dither, as a pixel-art sky does.
    void gradient(int top, int bottom, char from, char to);

  private:
    PixelGrid& grid_;
};
