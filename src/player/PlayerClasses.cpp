/*
 * Enters the hero component classes in the registry, one add call per class, each under a string
 * equal to its class name, so that a class can be found by that name.
 */
#include "player/PlayerClasses.h"

#include "platform/core/ClassRegistry.h"
#include "player/DefaultHeroChoice.h"
#include "player/DogCtrl.h"
#include "player/FeetCtrl.h"
#include "player/HeadCtrl.h"
#include "player/MobileUICtrl.h"
#include "player/Player.h"
#include "player/PlayerBulletCtrl.h"
#include "player/PlayerCtrl.h"
#include "player/PlayerOn.h"
#include "player/PlayerStuck.h"
#include "player/PlayersOff.h"
#include "player/PlayersOn.h"
#include "player/SelectChar.h"

void registerPlayerClasses(engine::ClassRegistry& registry) {
    registry.add<DefaultHeroChoice>("DefaultHeroChoice");
    registry.add<DogCtrl>("DogCtrl");
    registry.add<FeetCtrl>("FeetCtrl");
    registry.add<HeadCtrl>("HeadCtrl");
    registry.add<MobileUICtrl>("MobileUICtrl");
    registry.add<Player>("Player");
    registry.add<PlayerBulletCtrl>("PlayerBulletCtrl");
    registry.add<PlayerCtrl>("PlayerCtrl");
    // PlayerOn derives from PlayersOn yet needs an entry of its own, because the base's entry
    // carries only the base's name.
    registry.add<PlayerOn>("PlayerOn");
    registry.add<PlayerStuck>("PlayerStuck");
    registry.add<PlayersOff>("PlayersOff");
    registry.add<PlayersOn>("PlayersOn");
    registry.add<SelectChar>("SelectChar");
}
