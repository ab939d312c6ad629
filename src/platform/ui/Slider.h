#pragma once
#include "platform/core/ClassRegistry.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Widget.h"

namespace engine {

/// A bar that shows a value between minValue and maxValue (0 and 1 unless the scene says
/// otherwise): its background over the whole rectangle, and its fill from the left edge to the
/// value's share of the width. Values outside the range are clamped. Display only: the pointer
/// does not move it.
///
/// Scene data: {"value", "minValue", "maxValue", "backgroundColor", "fillColor", "fillSprite"}.
class Slider : public Widget {
  public:
    Slider() : Widget(false) {}

    float value() const { return value_; }
    /// Clamped to [minValue, maxValue].
    void setValue(float value);
    float minValue() const { return minValue_; }
    float maxValue() const { return maxValue_; }
    void setRange(float min, float max);
    /// The value's place in the range, 0..1.
    float normalizedValue() const;

    void draw(Painter& painter, const Rect& rect) const override;

    void onCreate() override;

    static void describe(Describer<Slider>& d);

  private:
    float value_ = 0;
    float minValue_ = 0;
    float maxValue_ = 1;
    Color backgroundColor_{0.2f, 0.2f, 0.2f, 1};
    Color fillColor_{0.85f, 0.15f, 0.15f, 1};
    Sprite fillSprite_;
};

}  // namespace engine
