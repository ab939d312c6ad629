/*
 * Turns two stored points into world positions and hands them to the painter as one band. Both
 * worldBounds and draw go through worldPoints, so the area tested for visibility and the band
 * painted follow the same choice between world and object space.
 */
#include "platform/render/Polyline.h"

#include <algorithm>

#include "platform/core/Errors.h"
#include "platform/core/GameObject.h"
#include "platform/render/ColorMath.h"
#include "platform/render/Painter.h"

namespace engine {

void Polyline::setPoint(int index, Vec3 point) {
    at(points_, index) = point;
}

std::array<Vec2, 2> Polyline::worldPoints() const {
    if (worldSpace_) return {points_[0].xy(), points_[1].xy()};
    const Transform& t = transform();
    return {t.toWorld(points_[0]).xy(), t.toWorld(points_[1]).xy()};
}

Rect Polyline::worldBounds() const {
    const auto [a, b] = worldPoints();
    // Half the wider end is added on all sides, whatever the band's slope. From (0, 0) to (4, 0)
    // with widths 0.2 and 0.4 the margin is 0.2, giving a rectangle 4.4 wide and 0.4 high.
    const float margin = std::max(startWidth_, endWidth_) / 2;
    const float left = std::min(a.x, b.x) - margin, bottom = std::min(a.y, b.y) - margin;
    return {left, bottom, std::max(a.x, b.x) + margin - left, std::max(a.y, b.y) + margin - bottom};
}

void Polyline::draw(Painter& painter) const {
    const auto [a, b] = worldPoints();
    const Color tint = material().color;
    painter.drawBand(a, b, startWidth_, endWidth_, multiply(startColor_, tint),
                     multiply(endColor_, tint), material().texture);
}

/// Scene data: exactly two points.
template <>
struct FieldCodec<std::array<Vec3, 2>> {
    static void read(const nlohmann::json& j, LoadContext& c, std::array<Vec3, 2>& out) {
        // The size is tested before the loop indexes the array, so a list of one or three points
        // is reported.
        if (!j.is_array() || j.size() != 2) c.fail("expected two points [[x, y, z], [x, y, z]]");
        for (size_t i = 0; i < 2; ++i) FieldCodec<Vec3>::read(j[i], c, out[i]);
    }
};

void Polyline::describe(Describer<Polyline>& d) {
    describeRenderer(d);
    d.field("points", &Polyline::points_)
        .field("startWidth", &Polyline::startWidth_)
        .field("endWidth", &Polyline::endWidth_)
        .field("startColor", &Polyline::startColor_)
        .field("endColor", &Polyline::endColor_)
        .field("worldSpace", &Polyline::worldSpace_);
}

}  // namespace engine
