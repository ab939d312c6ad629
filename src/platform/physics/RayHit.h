#pragma once
#include "platform/core/Vec.h"

namespace engine {

class Collider;

/// The first collider met by a line cast.
struct RayHit {
    Collider* collider = nullptr;
    /// World point where the line enters the collider (metres).
    Vec2 point;
    /// Surface normal there; against the line's direction when the line starts inside.
    Vec2 normal;
    /// Share of the line travelled before the hit, 0 (starts inside) to 1.
    float fraction = 0;
};

}  // namespace engine
