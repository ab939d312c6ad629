#pragma once
#include "platform/core/Vec.h"

namespace engine {

/// A half-line in world space: it starts at origin and runs along direction (any length but
/// zero; queries measure distances along it in world units).
struct Ray {
    Vec3 origin;
    Vec3 direction{0, 0, 1};

    /// The point `distance` world units along the ray.
    Vec3 at(float distance) const {
        const float length = direction.magnitude();
        return origin + direction * (length > 0 ? distance / length : 0.0f);
    }
};

}  // namespace engine
