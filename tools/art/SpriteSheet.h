#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "PixelGrid.h"

// A compiled sheet: its frames in source order and the animations that play them.
struct SpriteSheet {
    struct Frame {
        std::string name;
        PixelGrid pixels;
        // Point of the frame the sprite is placed by, 0..1 of the frame, y up (0 = bottom).
        std::array<double, 2> pivot{0.5, 0.5};
        // Nine-slice border of a panel or button frame, in pixels: left, bottom, right, top.
        std::optional<std::array<int, 4>> border;
    };
    struct Animation {
        std::string name;
        std::vector<std::string> frames;
        double fps = 10;
        bool loop = true;
    };

    std::vector<Frame> frames;
    std::vector<Animation> animations;
};
