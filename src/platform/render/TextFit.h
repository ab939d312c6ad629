#pragma once
#include <functional>
#include <string>
#include <string_view>

#include "platform/core/Vec.h"

namespace engine {

/// Text laid out to fit a box: its lines (joined by '\n') and the line height they use.
struct FittedText {
    std::string text;
    float lineHeight = 0;
};

/// How wide one line of text is at a line height, in the same units as the box.
using MeasureLine = std::function<float(std::string_view line, float lineHeight)>;

/// Breaks `text` between words so that every line is at most `box.x` wide, keeping its own line
/// breaks, and makes the line height smaller than `lineHeight` only as far as needed for the
/// lines to fit `box.y` too (a word wider than the box shrinks the text until it fits). Widths
/// are taken to grow with the line height, as a font's do.
FittedText fitText(std::string_view text, Vec2 box, float lineHeight, const MeasureLine& measure);

}  // namespace engine
