#include "objects/ObjectsClasses.h"

#include "objects/DestroyWithDelay.h"
#include "platform/core/ClassRegistry.h"

void registerObjectsClasses(engine::ClassRegistry& registry) {
    registry.add<DestroyWithDelay>("DestroyWithDelay");
}
