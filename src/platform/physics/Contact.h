#pragma once
#include <array>

#include "platform/core/Vec.h"

namespace engine {

class Collider;
class GameObject;

/// A solid contact as one of its two objects sees it, passed to Behaviour::onContactBegin. It
/// refers to live colliders and is valid only during the call.
struct Contact {
    /// The receiving object's own collider.
    Collider& collider;
    /// The collider it touched.
    Collider& other;
    /// Unit vector from the receiver towards the other collider.
    Vec2 normal;
    /// The other body's velocity minus the receiver's at the first contact point (m/s).
    Vec2 relativeVelocity;
    /// World points where the shapes touch; the first pointCount entries are used (1 or 2).
    std::array<Vec2, 2> points{};
    int pointCount = 0;

    /// The object that owns the other collider.
    GameObject& otherObject() const;
};

}  // namespace engine
