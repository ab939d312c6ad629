/*
 * Sorts whatever enters the kill zone by its tag: the hero dies through GameCtrl, three tags are
 * spared and logged, and the rest is destroyed.
 */
#include "enemies/GarbageCtrl.h"

#include "core/GameCtrl.h"
#include "platform/core/GameObject.h"
#include "platform/physics/Collider.h"

void GarbageCtrl::onTriggerEnter(engine::Collider& other) {
    engine::GameObject& thing = other.gameObject();
    const std::string& tag = thing.tag();
    if (tag == "Player") {
        GameCtrl::instance->PlayerDied(thing);
        return;
    }
    if (tag == "Level_1_Captive" || tag == "LevelOneBoss" || tag == "Ground") {
        log("NotErased");
        return;
    }
    destroy(thing);
}
