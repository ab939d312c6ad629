#pragma once
#include "platform/core/Behaviour.h"
#include "platform/core/ClassRegistry.h"

/// Minimal components under the class names the level controller reaches by name, for levels
/// built in tests before the real hero, camera follow and parallax exist. Each is added only
/// when the game has no class of that name yet.
struct PlayerCtrl : engine::Behaviour {
    bool isStuck = false;
    static void describe(engine::Describer<PlayerCtrl>& d) {
        d.field("isStuck", &PlayerCtrl::isStuck);
    }
};
struct Parallax : engine::Behaviour {};

inline void registerStandIns(engine::ClassRegistry& registry) {
    if (!registry.find("PlayerCtrl")) registry.add<PlayerCtrl>("PlayerCtrl");
    if (!registry.find("Parallax")) registry.add<Parallax>("Parallax");
}
