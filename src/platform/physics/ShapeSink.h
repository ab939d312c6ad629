#pragma once
#include "platform/core/Vec.h"

namespace engine {

/// Receives the shapes of a collider. Coordinates are in the collider object's local space
/// (metres, before the object's scale and rotation); the physics world places them on the body.
class ShapeSink {
  public:
    virtual ~ShapeSink() = default;
    /// An axis box of the object's frame: centre and full size (both > 0), each corner cut off
    /// at 45° `bevel` along both of its sides (0 for sharp corners; less than half of either
    /// side).
    virtual void addBox(Vec2 center, Vec2 size, float bevel = 0) = 0;
    virtual void addCircle(Vec2 center, float radius) = 0;
    /// A two-sided segment from a to b.
    virtual void addEdge(Vec2 a, Vec2 b) = 0;
};

}  // namespace engine
