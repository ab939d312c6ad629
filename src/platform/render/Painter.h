#pragma once
#include <memory>
#include <string_view>

#include "platform/core/Vec.h"
#include "platform/render/Rect.h"
#include "platform/render/Sprite.h"
#include "platform/render/TextAlignment.h"

namespace engine {

class AssetLocator;
class RenderTarget;

/// Maps drawing units (world units, or canvas units for the UI; y up) to target pixels: the
/// point `topLeft` lands at pixel (0, 0) and one unit spans `pixelsPerUnit` pixels.
struct View {
    Vec2 topLeft;
    float pixelsPerUnit = 1;

    Vec2 toPixels(Vec2 p) const {
        return {(p.x - topLeft.x) * pixelsPerUnit, (topLeft.y - p.y) * pixelsPerUnit};
    }
};

/// Paints sprites, tiles, bands, rectangles and text on a render target, in the units of the
/// current view. Keeps the textures it makes from sprite sheets and text (a flipped sprite is
/// drawn from a mirrored copy of its sheet, made once). A frame whose pixels are all opaque is
/// copied without blending. Owned by the render system; used only while it draws a frame. The
/// target must outlive the painter.
class Painter {
  public:
    /// How a sprite drawn larger or smaller than its picture is scaled.
    enum class Scaling {
        /// From a copy of the picture scaled once to the size it is drawn at (ScaledPictures):
        /// the default on a software renderer, where scaling while copying is slow.
        Prescaled,
        /// By the renderer, on every copy: the default on a GPU, where scaling costs nothing.
        WhenDrawn,
    };

    Painter(RenderTarget& target, const AssetLocator& assets);
    ~Painter();
    Painter(const Painter&) = delete;
    Painter& operator=(const Painter&) = delete;

    RenderTarget& target() const;
    void setView(const View& view);
    const View& view() const;

    /// Both ways paint the same pixels (except that a copy cut by a clip rectangle may keep
    /// its proportions better when prescaled); turned sprites are always scaled when drawn.
    void setScaling(Scaling scaling);
    Scaling scaling() const;

    /// Paints the whole target one colour (only the view of a window).
    void clear(Color color);
    /// Limits painting to a rectangle in units of the current view, until clearClip.
    void setClip(const Rect& rect);
    void clearClip();
    /// A sprite whose pivot sits at `pivot`, scaled (world size × scale), turned by degrees
    /// counter-clockwise about the pivot, flipped and tinted.
    void drawSprite(const Sprite& sprite, Vec2 pivot, Vec2 scale, float degrees, bool flipX,
                    bool flipY, Color tint);
    /// A sprite stretched over a rectangle; with sliced and a frame that has borders, the
    /// corners keep their size (borders are in canvas units of one per picture pixel).
    void drawSpriteInRect(const Sprite& sprite, const Rect& rect, Color tint, bool sliced);
    /// The sprite repeated over `area`, one copy per sprite world size × textureScale, shifted
    /// left by offset.x copies and down by offset.y copies.
    void drawTiled(const Sprite& sprite, const Rect& area, Vec2 offset, Vec2 textureScale,
                   Color tint);
    void fillRect(const Rect& rect, Color color);
    /// A band from a to b whose width and colour blend from the first values to the second;
    /// textured (stretched along the band) when texture is not empty.
    void drawBand(Vec2 a, Vec2 b, float widthA, float widthB, Color colorA, Color colorB,
                  const Sprite& texture);
    /// How wide one line of text is drawn with lines of `lineHeight` units, in units.
    float textWidth(std::string_view line, std::string_view font, float lineHeight);
    /// Text with lines of `lineHeight` units, placed in box by alignment.
    void drawText(std::string_view text, std::string_view font, float lineHeight, const Rect& box,
                  TextAlignment alignment, Color color);
    /// Sprites, tiles and bands drawn since the last call (culling is tested on this).
    int takeDrawCount();
    /// Ends a frame: drops the text textures that were not drawn since the last call and the
    /// scaled pictures not drawn for a while.
    void endFrame();

  private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine
