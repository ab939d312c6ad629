/*
 * Rasterises shapes by walking over grid cells and writing the key through the grid's set(), which
 * does the clipping and wrapping, so no shape checks bounds itself. The curved shapes measure from
 * pixel centres, hence the + 0.5.
 */
#include "Painter.h"

#include <cmath>
#include <cstdlib>
#include <numbers>

void Painter::rect(int x, int y, int width, int height, char key) {
    for (int row = y; row < y + height; ++row) {
        for (int col = x; col < x + width; ++col) grid_.set(col, row, key);
    }
}

void Painter::oval(double cx, double cy, double rx, double ry, char key) {
    for (int y = static_cast<int>(std::floor(cy - ry)); y <= static_cast<int>(cy + ry); ++y) {
        for (int x = static_cast<int>(std::floor(cx - rx)); x <= static_cast<int>(cx + rx); ++x) {
            // With centre (2, 2) and both radii 2, pixel (0, 0) gives 0.75² + 0.75² = 1.125 and
            // stays out, while (1, 0) gives 0.625 and is filled.
            double dx = (x + 0.5 - cx) / rx;
            double dy = (y + 0.5 - cy) / ry;
            if (dx * dx + dy * dy <= 1.0) grid_.set(x, y, key);
        }
    }
}

void Painter::ring(double cx, double cy, double radius, char key) {
    for (int y = static_cast<int>(std::floor(cy - radius)) - 1; y <= cy + radius + 1; ++y) {
        for (int x = static_cast<int>(std::floor(cx - radius)) - 1; x <= cx + radius + 1; ++x) {
            double distance = std::hypot(x + 0.5 - cx, y + 0.5 - cy);
            if (std::abs(distance - radius) < 0.5) grid_.set(x, y, key);
        }
    }
}

void Painter::line(int x0, int y0, int x1, int y1, char key) {
    int dx = std::abs(x1 - x0), sx = x0 < x1 ? 1 : -1;
    int dy = -std::abs(y1 - y0), sy = y0 < y1 ? 1 : -1;
    // Bresenham's walk. Both tests use the same doubled error, so one pass can step in x and y
    // together: (0, 0) to (2, 1) sets (0, 0), (1, 1) and (2, 1).
    for (int error = dx + dy;;) {
        grid_.set(x0, y0, key);
        if (x0 == x1 && y0 == y1) return;
        int twice = 2 * error;
        if (twice >= dy) error += dy, x0 += sx;
        if (twice <= dx) error += dx, y0 += sy;
    }
}

void Painter::wave(double base, double amplitude, double period, double phase, char key) {
    for (int x = 0; x < grid_.width(); ++x) {
        double angle = 2 * std::numbers::pi * ((x + 0.5) / period + phase);
        int top = static_cast<int>(std::lround(base + amplitude * std::sin(angle)));
        for (int y = top; y < grid_.height(); ++y) grid_.set(x, y, key);
    }
}

void Painter::gradient(int top, int bottom, char from, char to) {
    static constexpr int kBayer[4][4] = {
        {0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};
    for (int y = top; y <= bottom; ++y) {
        double blend = bottom == top ? 1.0 : double(y - top) / (bottom - top);
        for (int x = 0; x < grid_.width(); ++x) {
            // Thresholds run from 0.5/16 to 15.5/16, so a blend of 0 gives only the from key and a
            // blend of 1 only the to key.
            double threshold = (kBayer[y % 4][x % 4] + 0.5) / 16.0;
            grid_.set(x, y, blend > threshold ? to : from);
        }
    }
}
