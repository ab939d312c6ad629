#include "objects/ObjectsClasses.h"

#include "objects/CameraCtrl.h"
#include "objects/DestroyWithDelay.h"
#include "objects/Parallax.h"
#include "objects/Shake.h"
#include "platform/core/ClassRegistry.h"

void registerObjectsClasses(engine::ClassRegistry& registry) {
    registry.add<CameraCtrl>("CameraCtrl");
    registry.add<DestroyWithDelay>("DestroyWithDelay");
    registry.add<Parallax>("Parallax");
    registry.add<Shake>("Shake");
}
