#pragma once
#include "platform/core/Vec.h"

namespace engine {

class Collider;

/// The first collider met by a ray in space (PhysicsWorld::castRay).
struct RayHit3D {
    Collider* collider = nullptr;
    /// Where the ray meets the collider, on the collider's depth plane (metres).
    Vec3 point;
    /// World units along the ray from its origin to the point.
    float distance = 0;
};

}  // namespace engine
