#pragma once
#include <array>

#include "platform/render/Renderer.h"

namespace engine {

/// A straight band between two points, its width and colour blending from the first point to
/// the second; the material's texture, when it has one, is stretched along the band and tinted
/// by the material's colour. Points are in world units, or relative to the object with
/// worldSpace false. A road between two map markers is drawn so.
///
/// Scene data: {"points": [[x, y, z], [x, y, z]], "startWidth", "endWidth", "startColor",
/// "endColor", "worldSpace", plus the Renderer fields}.
class Polyline : public Renderer {
  public:
    Vec3 point(int index) const { return points_.at(static_cast<size_t>(index)); }
    /// index 0 or 1; any other throws IndexOutOfRange.
    void setPoint(int index, Vec3 point);
    void setWidths(float start, float end) { startWidth_ = start, endWidth_ = end; }
    float startWidth() const { return startWidth_; }
    float endWidth() const { return endWidth_; }
    void setColors(Color start, Color end) { startColor_ = start, endColor_ = end; }
    Color startColor() const { return startColor_; }
    Color endColor() const { return endColor_; }
    bool worldSpace() const { return worldSpace_; }
    void setWorldSpace(bool world) { worldSpace_ = world; }

    Rect worldBounds() const override;
    void draw(Painter& painter) const override;

    static void describe(Describer<Polyline>& d);

  private:
    std::array<Vec2, 2> worldPoints() const;

    std::array<Vec3, 2> points_{};
    float startWidth_ = 0.1f, endWidth_ = 0.1f;
    Color startColor_, endColor_;
    bool worldSpace_ = true;
};

}  // namespace engine
