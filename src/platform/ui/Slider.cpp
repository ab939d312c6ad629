/*
 * Keeps a value within a range and draws it as a bar filled from the left. describe() exposes the
 * raw fields, so onCreate() sends the value through setValue() to clamp it.
 */
#include "platform/ui/Slider.h"

#include <algorithm>

#include "platform/render/Painter.h"

namespace engine {

void Slider::onCreate() {
    setValue(value_);
}

void Slider::setValue(float value) {
    value_ = std::clamp(value, minValue_, maxValue_);
}

void Slider::setRange(float min, float max) {
    minValue_ = min;
    // std::clamp needs min <= max, so a reversed range collapses: (5, 2) becomes 5..5.
    maxValue_ = std::max(min, max);
    setValue(value_);
}

float Slider::normalizedValue() const {
    // An empty range gives 0 instead of dividing by zero; 3 within 2..6 gives 0.25.
    return maxValue_ > minValue_ ? (value_ - minValue_) / (maxValue_ - minValue_) : 0;
}

void Slider::draw(Painter& painter, const Rect& rect) const {
    painter.fillRect(rect, backgroundColor_);
    const Rect fill{rect.x, rect.y, rect.width * normalizedValue(), rect.height};
    if (fillSprite_)
        painter.drawSpriteInRect(fillSprite_, fill, fillColor_, true);
    else
        painter.fillRect(fill, fillColor_);
}

void Slider::describe(Describer<Slider>& d) {
    d.field("value", &Slider::value_)
        .field("minValue", &Slider::minValue_)
        .field("maxValue", &Slider::maxValue_)
        .field("backgroundColor", &Slider::backgroundColor_)
        .field("fillColor", &Slider::fillColor_)
        .field("fillSprite", &Slider::fillSprite_);
}

}  // namespace engine
