#pragma once
#include <string>

#include "platform/render/Renderer.h"
#include "platform/render/TextAlignment.h"

namespace engine {

/// Text placed in the world at its object, sorted with the other renderers (a score badge on
/// the world map). Lines break at '\n'. `size` is the height of one line in world units; the
/// text is anchored at the object by its alignment ("middleCenter": centred on it). With a `box`
/// (width and height in world units, centred on the object) the text keeps inside it: lines
/// break between words where they would run past its sides, and the text is drawn smaller only
/// as far as it must to fit (a sign's parchment holds whatever a level designer writes on it).
///
/// Scene data: {"text", "font" ("DejaVuSans" or "DejaVuSans-Bold", or a file fonts/NAME.ttf),
/// "size", "color", "alignment", "box" (0, 0 for none), plus the Renderer fields}.
class WorldText : public Renderer {
  public:
    const std::string& text() const { return text_; }
    void setText(std::string text) { text_ = std::move(text); }
    Color color() const { return color_; }
    void setColor(Color color) { color_ = color; }
    float size() const { return size_; }
    void setSize(float lineHeight) { size_ = lineHeight; }
    Vec2 box() const { return box_; }
    void setBox(Vec2 box) { box_ = box; }

    Rect worldBounds() const override;
    void draw(Painter& painter) const override;

    static void describe(Describer<WorldText>& d);

  private:
    std::string text_;
    std::string font_ = "DejaVuSans";
    float size_ = 0.5f;
    Color color_;
    TextAlignment alignment_;
    Vec2 box_;
};

}  // namespace engine
