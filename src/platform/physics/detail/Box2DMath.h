#pragma once
// Conversions between the engine's vectors and Box2D's; for the physics implementation only.
#include <box2d/b2_math.h>

#include <numbers>

#include "platform/core/Vec.h"

namespace engine {

inline b2Vec2 toB2(Vec2 v) {
    return {v.x, v.y};
}
inline Vec2 fromB2(b2Vec2 v) {
    return {v.x, v.y};
}
inline float toRadians(float degrees) {
    return degrees * std::numbers::pi_v<float> / 180.0f;
}
inline float toDegrees(float radians) {
    return radians * 180.0f / std::numbers::pi_v<float>;
}

/// An affine map of the plane: origin + ex·x + ey·y (how a collider's local space sits in its
/// body's frame, scale and rotation included).
struct Affine2 {
    Vec2 origin, ex{1, 0}, ey{0, 1};

    Vec2 apply(Vec2 p) const { return origin + ex * p.x + ey * p.y; }
    bool near(const Affine2& o, float tolerance) const {
        auto close = [tolerance](Vec2 a, Vec2 b) {
            return std::abs(a.x - b.x) <= tolerance && std::abs(a.y - b.y) <= tolerance;
        };
        return close(origin, o.origin) && close(ex, o.ex) && close(ey, o.ey);
    }
};

}  // namespace engine
