/*
 * Draws the shown sprite over the widget's rectangle, or a plain fill without one, in the image's
 * colour multiplied by its state tint.
 */
#include "platform/ui/Image.h"

#include "platform/render/ColorMath.h"
#include "platform/render/Painter.h"

namespace engine {

void Image::draw(Painter& painter, const Rect& rect) const {
    const Color tint = multiply(color_, stateTint_);
    if (const Sprite& shown = shownSprite())
        painter.drawSpriteInRect(shown, rect, tint, true);
    else
        painter.fillRect(rect, tint);
}

void Image::describe(Describer<Image>& d) {
    // stateTint_ is not a scene field, as it follows the button's state.
    d.field("sprite", &Image::sprite_)
        .field("overrideSprite", &Image::overrideSprite_)
        .field("color", &Image::color_)
        .field<bool>("pointerTarget", &Image::pointerTarget_);
}

}  // namespace engine
