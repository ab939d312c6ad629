#include "enemies/GarbageCtrl.h"

#include "core/GameCtrl.h"
#include "platform/core/GameObject.h"
#include "platform/physics/Collider.h"

namespace {

/// Whether the object is one of the hero's own parts (its feet, its head).
bool partOfHero(const engine::GameObject& thing) {
    for (const engine::GameObject* o = thing.parent(); o; o = o->parent())
        if (o->tag() == "Player") return true;
    return false;
}

}  // namespace

void GarbageCtrl::onTriggerEnter(engine::Collider& other) {
    engine::GameObject& thing = other.gameObject();
    const std::string& tag = thing.tag();
    if (tag == "Player") {
        GameCtrl::instance->PlayerDied(thing);
        return;
    }
    // The feet reach the zone a step before the body in a fall: the hero dies whole when its
    // body follows, rather than walking on without feet for that step.
    if (partOfHero(thing)) return;
    if (tag == "Level_1_Captive" || tag == "LevelOneBoss" || tag == "Ground") {
        log("NotErased");
        return;
    }
    destroy(thing);
}
