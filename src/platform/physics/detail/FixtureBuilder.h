#pragma once
// Turns a collider's shapes into Box2D fixtures; for the physics implementation only.
#include <box2d/b2_circle_shape.h>
#include <box2d/b2_edge_shape.h>
#include <box2d/b2_polygon_shape.h>

#include <vector>

#include "platform/physics/ShapeSink.h"
#include "platform/physics/detail/Box2DMath.h"

class b2Body;
class b2Fixture;

namespace engine {

class Collider;

/// Collects a collider's shapes, placed in its body's frame, and then creates them on the body.
/// Shapes too small to simulate (an object scaled to nothing) are left out.
class FixtureBuilder : public ShapeSink {
  public:
    /// toBody maps the collider object's local space into the body's frame. Every shape point
    /// must land within PhysicsLimits::worldExtent of the body's origin, else the add throws
    /// std::invalid_argument naming the collider.
    FixtureBuilder(const Affine2& toBody, const Collider& collider)
        : toBody_(toBody), collider_(collider) {}

    void addBox(Vec2 center, Vec2 size, float bevel = 0) override;
    void addCircle(Vec2 center, float radius) override;
    void addEdge(Vec2 a, Vec2 b) override;

    /// Creates the collected shapes as fixtures of body, with the collider's material and
    /// trigger flag; the world must not be stepping.
    std::vector<b2Fixture*> createFixtures(b2Body& body, Collider& collider) const;

  private:
    /// A point of a shape in the body's frame, checked against the limits.
    b2Vec2 placed(Vec2 local) const;

    Affine2 toBody_;
    const Collider& collider_;
    std::vector<b2PolygonShape> polygons_;
    std::vector<b2CircleShape> circles_;
    std::vector<b2EdgeShape> edges_;
};

}  // namespace engine
