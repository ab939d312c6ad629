/*
 * Enters the physics component types in the class registry, each under a text name equal to its
 * C++ name.
 */
#include "platform/physics/PhysicsClasses.h"

#include "platform/core/ClassRegistry.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CircleCollider.h"
#include "platform/physics/EdgeCollider.h"
#include "platform/physics/PhysicsBody.h"
#include "platform/physics/Tilemap.h"
#include "platform/physics/TilemapCollider.h"

namespace engine {

void registerPhysicsClasses(ClassRegistry& registry) {
    // The strings are independent of the types, so renaming a C++ class leaves its registered name
    // as it is.
    registry.add<PhysicsBody>("PhysicsBody");
    registry.add<BoxCollider>("BoxCollider");
    registry.add<CircleCollider>("CircleCollider");
    registry.add<EdgeCollider>("EdgeCollider");
    registry.add<Tilemap>("Tilemap");
    registry.add<TilemapCollider>("TilemapCollider");
}

}  // namespace engine
