#pragma once
// Where a collider's shapes are in the Box2D world; for the physics implementation only.
#include <vector>

#include "platform/physics/detail/Box2DMath.h"

class b2Fixture;

namespace engine {

struct BodyRecord;

/// A collider's state in the simulation. Owned by the collider, kept by the Simulation.
struct ColliderAttachment {
    /// Serial number, fixed for the collider's life; orders the two sides of a pair.
    unsigned id = 0;
    /// The body carrying the shapes; nullptr while the collider is out of the world.
    BodyRecord* body = nullptr;
    std::vector<b2Fixture*> fixtures;
    /// The collider's local space in the body's frame when the shapes were built.
    Affine2 placement;
    /// The collider object's Transform::version at the last placement check.
    unsigned long long syncedVersion = 0;
};

}  // namespace engine
