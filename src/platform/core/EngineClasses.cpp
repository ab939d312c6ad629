#include "platform/core/EngineClasses.h"

#include "platform/core/ClassRegistry.h"
#include "platform/physics/PhysicsClasses.h"

namespace engine {

void registerEngineClasses(ClassRegistry& registry) {
    registerPhysicsClasses(registry);
}

}  // namespace engine
