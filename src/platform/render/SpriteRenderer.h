#pragma once
#include "platform/render/Renderer.h"
#include "platform/render/Sprite.h"

namespace engine {

/// Draws one sprite at its object's transform: placed by the frame's pivot, scaled by the
/// world scale, turned by the world rotation, flipped and tinted.
///
/// In "tiled" mode it instead fills a rectangle of `size` world units centred on the object
/// with its material's texture (or else its sprite) repeated, shifted by the material's texture
/// offset; a scrolling background layer is drawn so.
///
/// Scene data: {"sprite": "SHEET:FRAME", "flipX", "flipY", "color", "drawMode": "simple" |
/// "tiled", "size": [w, h], "drawOffset": [x, y], plus the Renderer fields}.
class SpriteRenderer : public Renderer {
  public:
    enum class DrawMode { Simple, Tiled };

    const Sprite& sprite() const { return sprite_; }
    /// An empty sprite draws nothing.
    void setSprite(Sprite sprite) { sprite_ = std::move(sprite); }
    bool flipX() const { return flipX_; }
    void setFlipX(bool flip) { flipX_ = flip; }
    bool flipY() const { return flipY_; }
    void setFlipY(bool flip) { flipY_ = flip; }
    /// Multiplies the sprite's colours, alpha included.
    Color color() const { return color_; }
    void setColor(Color color) { color_ = color; }
    DrawMode drawMode() const { return drawMode_; }
    void setDrawMode(DrawMode mode) { drawMode_ = mode; }
    /// The tiled area in world units (before the object's scale).
    Vec2 size() const { return size_; }
    void setSize(Vec2 size) { size_ = size; }
    /// Shifts the picture from the object's position, in world units, without moving the object
    /// (a tremble that must leave the object's body where it is).
    Vec2 drawOffset() const { return drawOffset_; }
    void setDrawOffset(Vec2 offset) { drawOffset_ = offset; }

    Rect worldBounds() const override;
    void draw(Painter& painter) const override;
    /// Only a tiled area with an opaque texture, untinted alpha and no turn can tell.
    bool coversOpaquely(const Rect& view) const override;

    static void describe(Describer<SpriteRenderer>& d);

  private:
    /// What a tiled area repeats: the material's texture, else the sprite.
    const Sprite& tiledTexture() const { return material().texture ? material().texture : sprite_; }
    /// Where the picture is drawn: the object's position moved by the draw offset.
    Vec2 drawnPosition() const;

    Sprite sprite_;
    bool flipX_ = false;
    bool flipY_ = false;
    Color color_;
    DrawMode drawMode_ = DrawMode::Simple;
    Vec2 size_{1, 1};
    Vec2 drawOffset_{0, 0};
};

}  // namespace engine
