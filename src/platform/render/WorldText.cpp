/*
 * Draws text at its object, either anchored at the point or fitted into a box centred on it. A box
 * counts only when both its sides are positive; worldBounds and draw make the same test, so they
 * agree on which of the two applies.
 */
#include "platform/render/WorldText.h"

#include <algorithm>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/input/Input.h"
#include "platform/render/Painter.h"
#include "platform/render/TextFit.h"

namespace engine {

namespace {

/// Generous: no glyph of the game's fonts is wider than one line height.
Vec2 estimatedSize(const std::string& text, float lineHeight) {
    // Counts bytes, so a character of several UTF-8 bytes only makes the estimate larger. Empty
    // text is still one line high.
    size_t lines = 1, longest = 0, current = 0;
    for (char ch : text) {
        if (ch == '\n') {
            ++lines;
            current = 0;
        } else {
            longest = std::max(longest, ++current);
        }
    }
    return {longest * lineHeight, lines * lineHeight};
}

}  // namespace

Rect WorldText::worldBounds() const {
    const Vec2 at = transform().position().xy();
    if (box_.x > 0 && box_.y > 0) return {at.x - box_.x / 2, at.y - box_.y / 2, box_.x, box_.y};
    // The estimate reaches its full size to each side of the anchor, since the alignment may put
    // the text on either: "ab" at size 0.5 gives a rectangle 2 wide and 1 high.
    const Vec2 size = estimatedSize(text_, size_);
    return {at.x - size.x, at.y - size.y, 2 * size.x, 2 * size.y};
}

void WorldText::draw(Painter& painter) const {
    const Vec2 at = transform().position().xy();
    // A caption that names controls shows the keys the player bound ("{Jump} jumps").
    const auto* input = text_.find('{') == std::string::npos ? nullptr : engine().system<Input>();
    // Without a brace, or without an Input system, the text is drawn as written.
    const std::string shown = input ? input->bindings().withBoundNames(text_) : text_;
    if (box_.x <= 0 || box_.y <= 0) {
        painter.drawText(shown, font_, size_, {at.x, at.y, 0, 0}, alignment_, color_);
        return;
    }
    const FittedText fitted =
        fitText(shown, box_, size_, [&](std::string_view line, float lineHeight) {
            return painter.textWidth(line, font_, lineHeight);
        });
    // Both box sides are positive here, so worldBounds() is the box itself.
    painter.drawText(fitted.text, font_, fitted.lineHeight, worldBounds(), alignment_, color_);
}

void WorldText::describe(Describer<WorldText>& d) {
    describeRenderer(d);
    d.field("text", &WorldText::text_)
        .field("font", &WorldText::font_)
        .field("size", &WorldText::size_)
        .field("color", &WorldText::color_)
        .field("alignment", &WorldText::alignment_)
        .field("box", &WorldText::box_);
}

}  // namespace engine
