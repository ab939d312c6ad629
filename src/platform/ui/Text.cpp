/*
 * Draws its string through the painter inside the rectangle it is handed, and describes its fields
 * for scene data, including the pointer flag inherited from Widget.
 */
#include "platform/ui/Text.h"

#include "platform/render/Painter.h"

namespace engine {

void Text::draw(Painter& painter, const Rect& rect) const {
    painter.drawText(text_, font_, fontSize_, rect, alignment_, color_);
}

void Text::describe(Describer<Text>& d) {
    d.field("text", &Text::text_)
        .field("font", &Text::font_)
        .field("fontSize", &Text::fontSize_)
        .field("color", &Text::color_)
        .field("alignment", &Text::alignment_)
        .field<bool>("pointerTarget", &Text::pointerTarget_);
}

}  // namespace engine
