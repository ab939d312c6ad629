/*
 * Turns the hero's entry into a key pickup and ignores other tags.
 */
#include "objects/KeyCtrl.h"

#include "core/GameCtrl.h"
#include "fx/SFXCtrl.h"
#include "platform/core/GameObject.h"
#include "platform/physics/Collider.h"

void KeyCtrl::onTriggerEnter(engine::Collider& other) {
    if (other.tag() != "Player") return;
    // Comes first, so an error over a bad number leaves the key in place.
    GameCtrl::instance->UpdateKeyCount(keyNumber);
    SFXCtrl::instance->ShowKeySparkle(keyNumber);
    destroy(gameObject());
}

void KeyCtrl::describe(engine::Describer<KeyCtrl>& d) {
    d.field("keyNumber", &KeyCtrl::keyNumber);
}
