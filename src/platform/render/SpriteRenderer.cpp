/*
 * Places one sprite, or a repeated texture, in the world from the object's transform and the
 * renderer's own fields. Bounds, painting and the opaque-cover test share the same position, and
 * in tiled mode the same rectangle, so culling and skipped clearing agree with what is painted.
 * The scene-data codec for the draw mode precedes the field description that relies on it.
 */
#include "platform/render/SpriteRenderer.h"

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/render/ColorMath.h"
#include "platform/render/Painter.h"

namespace engine {

namespace {

/// The rectangle covering a box of half extents (hx, hy) about a centre, turned by degrees.
Rect turnedBox(Vec2 center, float hx, float hy, float degrees) {
    if (degrees != 0) {
        const float radians = degrees * 3.14159265f / 180.0f;
        const float c = std::fabs(std::cos(radians)), s = std::fabs(std::sin(radians));
        // Projects both half extents onto each axis: (2, 1) turned by 90 degrees gives about (1,
        // 2). Both results are computed before hx and hy are overwritten, as each needs the old
        // pair.
        const float nx = hx * c + hy * s, ny = hx * s + hy * c;
        hx = nx, hy = ny;
    }
    return {center.x - hx, center.y - hy, 2 * hx, 2 * hy};
}

}  // namespace

/// Scene data: "simple" or "tiled".
template <>
struct FieldCodec<SpriteRenderer::DrawMode> {
    static void read(const nlohmann::json& j, LoadContext& c, SpriteRenderer::DrawMode& out) {
        // The match is exact and case-sensitive; any other value, a non-string included, reaches
        // fail.
        if (j == "simple")
            out = SpriteRenderer::DrawMode::Simple;
        else if (j == "tiled")
            out = SpriteRenderer::DrawMode::Tiled;
        else
            c.fail("expected \"simple\" or \"tiled\"");
    }
};

/// Named by a string in scene data.
template <>
struct FieldTypeOf<SpriteRenderer::DrawMode> {
    static constexpr FieldType value{FieldKind::String};
};

Vec2 SpriteRenderer::drawnPosition() const {
    // The offset is added after the transform, so the object's scale and rotation do not affect
    // it.
    return transform().position().xy() + drawOffset_;
}

Rect SpriteRenderer::worldBounds() const {
    const Transform& t = transform();
    const Vec2 position = drawnPosition();
    const Vec3 scale = t.lossyScale();
    const float sx = std::fabs(scale.x), sy = std::fabs(scale.y);
    // Tested before the empty-sprite case because a tiled area can take its texture from the
    // material alone.
    if (drawMode_ == DrawMode::Tiled)
        return turnedBox(position, size_.x * sx / 2, size_.y * sy / 2, t.rotation());
    if (!sprite_) return {position.x, position.y, 0, 0};
    // Whatever the pivot and flips, the sprite lies within its largest extent from the pivot.
    const Vec2 size = sprite_.worldSize();
    const Vec2 pivot = sprite_.frame().pivot;
    // With pivot.x 0.25 and a drawn width of 4, the far edge is 3 away, so the box spans 3 to
    // either side and still holds the sprite when mirrored.
    const float hx = size.x * sx * std::max(pivot.x, 1 - pivot.x);
    const float hy = size.y * sy * std::max(pivot.y, 1 - pivot.y);
    return turnedBox(position, hx, hy, t.rotation());
}

void SpriteRenderer::draw(Painter& painter) const {
    const Transform& t = transform();
    const Vec3 scale = t.lossyScale();
    if (drawMode_ == DrawMode::Simple) {
        // Scale keeps its sign here, whereas the bounds use its magnitude.
        painter.drawSprite(sprite_, drawnPosition(), {scale.x, scale.y}, t.rotation(), flipX_,
                           flipY_, color_);
        return;
    }
    const Sprite& texture = tiledTexture();
    const Rect area = worldBounds();
    painter.drawTiled(texture, area, material().textureOffset, material().textureScale,
                      multiply(color_, material().color));
}

bool SpriteRenderer::coversOpaquely(const Rect& view) const {
    if (drawMode_ != DrawMode::Tiled || transform().rotation() != 0) return false;
    const Sprite& texture = tiledTexture();
    const Rect area = worldBounds();
    // The emptiness test must come first, since isOpaque dereferences the sheet. Tint alphas
    // multiply, so 1 and 0.5 give 0.5 and fail; edges that coincide with the view's still count as
    // covering.
    return texture && texture.isOpaque() && multiply(color_, material().color).a >= 1 &&
           area.x <= view.x && area.y <= view.y && area.right() >= view.right() &&
           area.top() >= view.top();
}

void SpriteRenderer::describe(Describer<SpriteRenderer>& d) {
    describeRenderer(d);
    d.field("sprite", &SpriteRenderer::sprite_)
        .field("flipX", &SpriteRenderer::flipX_)
        .field("flipY", &SpriteRenderer::flipY_)
        .field("color", &SpriteRenderer::color_)
        .field("drawMode", &SpriteRenderer::drawMode_)
        .field("size", &SpriteRenderer::size_)
        .field("drawOffset", &SpriteRenderer::drawOffset_);
}

}  // namespace engine
