#pragma once
#include <string>

#include "platform/core/ClassRegistry.h"
#include "platform/render/TextAlignment.h"
#include "platform/ui/Widget.h"

namespace engine {

/// A UI text in a TrueType font (DejaVu Sans). Lines break at '\n'. Not a pointer target unless
/// the scene says so.
///
/// Scene data: {"text", "font" ("DejaVuSans", "DejaVuSans-Bold" or a file fonts/NAME.ttf),
/// "fontSize" (canvas units per line), "color", "alignment", "pointerTarget"}.
class Text : public Widget {
  public:
    Text() : Widget(false) {}

    const std::string& text() const { return text_; }
    void setText(std::string text) { text_ = std::move(text); }
    Color color() const { return color_; }
    void setColor(Color color) { color_ = color; }
    float fontSize() const { return fontSize_; }
    void setFontSize(float size) { fontSize_ = size; }

    void draw(Painter& painter, const Rect& rect) const override;

    static void describe(Describer<Text>& d);

  private:
    std::string text_;
    std::string font_ = "DejaVuSans";
    float fontSize_ = 28;
    Color color_{0, 0, 0, 1};
    TextAlignment alignment_;
};

}  // namespace engine
