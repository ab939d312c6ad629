#pragma once

namespace engine {

class ClassRegistry;

/// Registers the physics components: PhysicsBody, BoxCollider, CircleCollider, EdgeCollider,
/// Tilemap, TilemapCollider.
void registerPhysicsClasses(ClassRegistry& registry);

}  // namespace engine
