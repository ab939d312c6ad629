#pragma once
#include "platform/core/ClassRegistry.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Widget.h"

namespace engine {

/// A UI picture: its sprite stretched over its rectangle and tinted, in nine slices when the
/// frame has borders (the corners keep their size). An override sprite, when set, is shown in
/// place of the sprite without replacing it. Without any sprite it is a plain rectangle of its
/// colour. A pointer target unless the scene says otherwise.
///
/// Scene data: {"sprite", "overrideSprite", "color", "pointerTarget"}.
class Image : public Widget {
  public:
    Image() : Widget(true) {}

    const Sprite& sprite() const { return sprite_; }
    void setSprite(Sprite sprite) { sprite_ = std::move(sprite); }
    const Sprite& overrideSprite() const { return overrideSprite_; }
    /// An empty sprite clears the override.
    void setOverrideSprite(Sprite sprite) { overrideSprite_ = std::move(sprite); }
    /// What is drawn: the override sprite if set, else the sprite.
    const Sprite& shownSprite() const { return overrideSprite_ ? overrideSprite_ : sprite_; }
    Color color() const { return color_; }
    void setColor(Color color) { color_ = color; }
    /// A multiplier of the colour set by a button on its own image (pressed, disabled).
    void setStateTint(Color tint) { stateTint_ = tint; }

    void draw(Painter& painter, const Rect& rect) const override;

    static void describe(Describer<Image>& d);

  private:
    Sprite sprite_;
    Sprite overrideSprite_;
    Color color_;
    Color stateTint_;
};

}  // namespace engine
