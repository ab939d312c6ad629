#pragma once
// The physics world's record of one Box2D body; for the physics implementation only.
#include <cstddef>
#include <vector>

class b2Body;

namespace engine {

class Collider;
class GameObject;
class PhysicsBody;

/// One Box2D body and what it stands for. Owned by the Simulation.
struct BodyRecord {
    b2Body* body = nullptr;
    GameObject* object = nullptr;
    /// The component it simulates; nullptr for the static body of colliders with no body above.
    PhysicsBody* component = nullptr;
    /// Colliders whose shapes are on this body.
    std::vector<Collider*> colliders;
    /// The object's Transform::version when body and object last agreed.
    unsigned long long syncedVersion = 0;
    /// Position in the Simulation's list.
    std::size_t index = 0;
};

}  // namespace engine
