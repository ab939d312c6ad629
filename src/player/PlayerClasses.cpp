#include "player/PlayerClasses.h"

#include "platform/core/ClassRegistry.h"
#include "player/MobileUICtrl.h"
#include "player/PlayerBulletCtrl.h"
#include "player/PlayerCtrl.h"

void registerPlayerClasses(engine::ClassRegistry& registry) {
    registry.add<PlayerCtrl>("PlayerCtrl");
    registry.add<MobileUICtrl>("MobileUICtrl");
    registry.add<PlayerBulletCtrl>("PlayerBulletCtrl");
}
