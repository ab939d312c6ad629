/*
 * Stores keys row by row and routes access by coordinates through at() and set(), which share the
 * wrapping and bounds rules. The operations that move or outline pixels build a second grid and
 * then replace this one, so they never read a pixel they have already changed.
 */
#include "PixelGrid.h"

#include <cmath>

PixelGrid::PixelGrid(int width, int height, bool wrapsX)
    : width_(width), height_(height), wrapsX_(wrapsX), keys_(width * height, Palette::kClear) {}

int PixelGrid::column(int x) const {
    if (!wrapsX_ || width_ == 0) return x;
    // The % operator keeps the sign of x, so the width is added before a second %: at width 8, x =
    // -9 gives -1, then 7.
    return ((x % width_) + width_) % width_;
}

char PixelGrid::at(int x, int y) const {
    x = column(x);
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return Palette::kClear;
    return keys_[y * width_ + x];
}

void PixelGrid::set(int x, int y, char key) {
    x = column(x);
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    keys_[y * width_ + x] = key;
}

void PixelGrid::stamp(const PixelGrid& other, int x, int y, bool flipX) {
    for (int row = 0; row < other.height(); ++row) {
        for (int col = 0; col < other.width(); ++col) {
            char key = other.at(flipX ? other.width() - 1 - col : col, row);
            // Clear pixels are skipped, so what lies beneath them stays visible.
            if (key != Palette::kClear) set(x + col, y + row, key);
        }
    }
}

void PixelGrid::mirrorX() {
    PixelGrid mirrored(width_, height_, wrapsX_);
    mirrored.stamp(*this, 0, 0, true);
    *this = mirrored;
}

void PixelGrid::mirrorY() {
    PixelGrid mirrored(width_, height_, wrapsX_);
    for (int y = 0; y < height_; ++y) {
        for (int x = 0; x < width_; ++x) mirrored.set(x, height_ - 1 - y, at(x, y));
    }
    *this = mirrored;
}

void PixelGrid::squashX(int percent) {
    PixelGrid squashed(width_, height_, wrapsX_);
    double centre = width_ / 2.0;
    double scale = percent / 100.0;
    for (int y = 0; y < height_; ++y) {
        for (int x = 0; x < width_; ++x) {
            // Works backwards from each target pixel to its source, which leaves no holes. At
            // width 16 and 50 percent, x = 4 reads column 1, while x = 3 maps to -1 and stays
            // clear.
            double source = centre + (x + 0.5 - centre) / scale;
            if (source >= 0 && source < width_) {
                squashed.set(x, y, at(static_cast<int>(std::floor(source)), y));
            }
        }
    }
    *this = squashed;
}

void PixelGrid::recolour(char from, char to) {
    for (char& key : keys_) {
        if (key == from) key = to;
    }
}

void PixelGrid::shift(int dx, int dy) {
    PixelGrid moved(width_, height_, wrapsX_);
    // On a wrapping grid set() brings columns back in at the other side, so only rows can be lost.
    moved.stamp(*this, dx, dy);
    *this = moved;
}

void PixelGrid::addOutline(char outline) {
    PixelGrid outlined = *this;
    for (int y = 0; y < height_; ++y) {
        for (int x = 0; x < width_; ++x) {
            // Neighbours are read from the unchanged picture, which keeps the rim one pixel thick.
            if (at(x, y) != Palette::kClear) continue;
            bool touches = at(x - 1, y) != Palette::kClear || at(x + 1, y) != Palette::kClear ||
                           at(x, y - 1) != Palette::kClear || at(x, y + 1) != Palette::kClear;
            if (touches) outlined.set(x, y, outline);
        }
    }
    *this = outlined;
}
