#include "platform/physics/detail/FixtureBuilder.h"

#include <box2d/b2_body.h>
#include <box2d/b2_fixture.h>

#include <algorithm>
#include <cmath>

#include "platform/physics/Collider.h"

namespace engine {

namespace {

float length(Vec2 v) {
    return std::sqrt(v.x * v.x + v.y * v.y);
}
float cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

}  // namespace

void FixtureBuilder::addBox(Vec2 center, Vec2 size) {
    const Vec2 half = size * 0.5f;
    const Vec2 sideX = toBody_.ex * size.x, sideY = toBody_.ey * size.y;
    if (length(sideX) < b2_linearSlop || length(sideY) < b2_linearSlop) return;
    if (std::abs(cross(sideX, sideY)) < b2_linearSlop * b2_linearSlop) return;
    const b2Vec2 corners[4] = {
        toB2(toBody_.apply({center.x - half.x, center.y - half.y})),
        toB2(toBody_.apply({center.x + half.x, center.y - half.y})),
        toB2(toBody_.apply({center.x + half.x, center.y + half.y})),
        toB2(toBody_.apply({center.x - half.x, center.y + half.y})),
    };
    b2PolygonShape& polygon = polygons_.emplace_back();
    polygon.Set(corners, 4);
}

void FixtureBuilder::addCircle(Vec2 center, float radius) {
    const float scaled = radius * std::max(length(toBody_.ex), length(toBody_.ey));
    if (scaled < b2_linearSlop) return;
    b2CircleShape& circle = circles_.emplace_back();
    circle.m_p = toB2(toBody_.apply(center));
    circle.m_radius = scaled;
}

void FixtureBuilder::addEdge(Vec2 a, Vec2 b) {
    const Vec2 from = toBody_.apply(a), to = toBody_.apply(b);
    if (length(to - from) < b2_linearSlop) return;
    edges_.emplace_back().SetTwoSided(toB2(from), toB2(to));
}

std::vector<b2Fixture*> FixtureBuilder::createFixtures(b2Body& body, Collider& collider) const {
    b2FixtureDef def;
    def.density = 1;
    def.friction = collider.friction();
    def.restitution = collider.bounciness();
    def.isSensor = collider.isTrigger();
    def.userData.pointer = reinterpret_cast<uintptr_t>(&collider);
    std::vector<b2Fixture*> fixtures;
    auto create = [&](const b2Shape& shape) {
        def.shape = &shape;
        fixtures.push_back(body.CreateFixture(&def));
    };
    for (const auto& shape : polygons_) create(shape);
    for (const auto& shape : circles_) create(shape);
    for (const auto& shape : edges_) create(shape);
    return fixtures;
}

}  // namespace engine
