/*
 * Gathers a collider's boxes, circles and edges as Box2D shapes in the body's frame, then turns
 * them into fixtures in a second pass. The add methods send shape points through the affine map
 * and the limit check, and drop a shape that comes out too small. Nothing touches the body until
 * createFixtures, so a refused point leaves it unchanged.
 */
#include "platform/physics/detail/FixtureBuilder.h"

#include <box2d/b2_body.h>
#include <box2d/b2_fixture.h>

#include <algorithm>
#include <cmath>

#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsLimits.h"

namespace engine {

namespace {

float length(Vec2 v) {
    return std::sqrt(v.x * v.x + v.y * v.y);
}
float cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

}  // namespace

b2Vec2 FixtureBuilder::placed(Vec2 local) const {
    const Vec2 point = toBody_.apply(local);
    PhysicsLimits::require(point, PhysicsLimits::worldExtent,
                           [&] { return collider_.where("shape point"); });
    return toB2(point);
}

void FixtureBuilder::addBox(Vec2 center, Vec2 size, float bevel) {
    const Vec2 half = size * 0.5f;
    const float left = center.x - half.x, right = center.x + half.x;
    const float bottom = center.y - half.y, top = center.y + half.y;
    std::vector<b2Vec2> corners;
    if (bevel > 0) {
        // Eight corners are the most that a Box2D polygon takes by default. A 2 × 1 box at the
        // origin with bevel 0.1 starts at (-0.9, -0.5), (0.9, -0.5), (1, -0.4).
        corners = {placed({left + bevel, bottom}),  placed({right - bevel, bottom}),
                   placed({right, bottom + bevel}), placed({right, top - bevel}),
                   placed({right - bevel, top}),    placed({left + bevel, top}),
                   placed({left, top - bevel}),     placed({left, bottom + bevel})};
    } else {
        corners = {placed({left, bottom}), placed({right, bottom}), placed({right, top}),
                   placed({left, top})};
    }
    // Judged on the placed corners, after rounding: far from the body's origin a small box can
    // fold flat, and Box2D does not take a flat polygon.
    const Vec2 sideX = fromB2(corners[1] - corners[0]);
    const Vec2 sideY = fromB2(corners[corners.size() - 1] - corners[0]);
    if (length(sideX) < b2_linearSlop || length(sideY) < b2_linearSlop) return;
    // The cross product is the area the two sides span, so this catches sides that are long enough
    // but nearly parallel after a skewing map.
    if (std::abs(cross(sideX, sideY)) < b2_linearSlop * b2_linearSlop) return;
    b2PolygonShape& polygon = polygons_.emplace_back();
    polygon.Set(corners.data(), static_cast<int32>(corners.size()));
}

void FixtureBuilder::addCircle(Vec2 center, float radius) {
    // A Box2D circle cannot become an ellipse, so the longer axis sets the size: radius 0.5 under
    // scale (2, 1) becomes 1.
    const float scaled = radius * std::max(length(toBody_.ex), length(toBody_.ey));
    PhysicsLimits::require(scaled, PhysicsLimits::worldExtent,
                           [&] { return collider_.where("radius"); });
    if (scaled < b2_linearSlop) return;
    b2CircleShape& circle = circles_.emplace_back();
    circle.m_p = placed(center);
    circle.m_radius = scaled;
}

void FixtureBuilder::addEdge(Vec2 a, Vec2 b) {
    const b2Vec2 from = placed(a), to = placed(b);
    if ((to - from).Length() < b2_linearSlop) return;
    edges_.emplace_back().SetTwoSided(from, to);
}

std::vector<b2Fixture*> FixtureBuilder::createFixtures(b2Body& body, Collider& collider) const {
    b2FixtureDef def;
    def.density = 0;  // the body's mass is set from the shapes by the simulation
    def.friction = collider.friction();
    def.restitution = collider.bounciness();
    def.isSensor = collider.isTrigger();
    // colliderOf reads this raw pointer back, so the fixtures must be destroyed before the
    // collider is.
    def.userData.pointer = reinterpret_cast<uintptr_t>(&collider);
    std::vector<b2Fixture*> fixtures;
    auto create = [&](const b2Shape& shape) {
        // CreateFixture clones the shape, so the fixtures do not depend on the builder afterwards.
        def.shape = &shape;
        fixtures.push_back(body.CreateFixture(&def));
    };
    for (const auto& shape : polygons_) create(shape);
    for (const auto& shape : circles_) create(shape);
    for (const auto& shape : edges_) create(shape);
    return fixtures;
}

}  // namespace engine
