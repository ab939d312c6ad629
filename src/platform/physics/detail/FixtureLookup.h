#pragma once
// The collider behind a Box2D fixture; for the physics implementation only.
#include <box2d/b2_fixture.h>

namespace engine {

class Collider;

/// Every fixture of the world is created by FixtureBuilder with its collider as user data.
inline Collider& colliderOf(const b2Fixture& fixture) {
    // Box2D 2.4 offers the user data through a non-const accessor only.
    return *reinterpret_cast<Collider*>(const_cast<b2Fixture&>(fixture).GetUserData().pointer);
}

}  // namespace engine
