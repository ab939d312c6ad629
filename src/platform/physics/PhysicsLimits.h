#pragma once
#include <cmath>
#include <concepts>
#include <string_view>

#include "platform/core/Vec.h"

namespace engine {

/// The numbers the physics world takes. Box2D ends the whole game on a NaN, an infinity or a
/// number whose sums overflow, so every value on its way in (from scene data through a
/// component, or from code at run time) is held against these limits first. A value outside
/// them throws std::invalid_argument naming it, which ends the step that gave it; the world
/// goes on without it.
struct PhysicsLimits {
    /// Metres from the origin: positions, sizes, offsets and shape points in a body's frame.
    static constexpr float worldExtent = 1e6f;
    /// m/s: velocities, and the change of velocity that one force or impulse may give.
    static constexpr float maxSpeed = 1e5f;
    /// Degrees per second.
    static constexpr float maxAngularSpeed = 1e7f;
    /// kg.
    static constexpr float maxMass = 1e9f;
    /// Plain factors: gravity scale, damping, friction, bounciness; also gravity in m/s².
    static constexpr float maxFactor = 1e4f;

    /// Throws "WHAT V is not a finite number" or "WHAT V lies beyond ±LIMIT".
    static void require(float value, float limit, std::string_view what);
    static void require(Vec2 value, float limit, std::string_view what);
    /// As require, with the name made by what() only when the value is refused: for the checks
    /// that run often (velocities set by walkers every step, forces, bodies moved by code, the
    /// settings and shape points of every collider built), where making the name each time
    /// would cost more than the check.
    template <class Value, std::invocable What>
    static void require(Value value, float limit, const What& what) {
        if (!isWithin(value, limit)) require(value, limit, std::string_view(what()));
    }
    /// As require, and the value may not be negative.
    static void requireNonNegative(float value, float limit, std::string_view what);
    template <std::invocable What>
    static void requireNonNegative(float value, float limit, const What& what) {
        if (!isWithin(value, limit) || value < 0)
            requireNonNegative(value, limit, std::string_view(what()));
    }

    /// Whether a value is finite and within ±limit.
    static bool isWithin(float value, float limit) {
        return std::isfinite(value) && std::fabs(value) <= limit;
    }
    static bool isWithin(Vec2 value, float limit) {
        return isWithin(value.x, limit) && isWithin(value.y, limit);
    }
};

}  // namespace engine
