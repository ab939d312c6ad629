/*
 * Turns the hero's touch into a counted key and a flying picture, then removes the key.
 */
#include "objects/KeyCtrl.h"

#include "core/GameCtrl.h"
#include "objects/KeyFlight.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/physics/Collider.h"
#include "platform/render/SpriteRenderer.h"

void KeyCtrl::onTriggerEnter(engine::Collider& other) {
    if (other.tag() != "Player") return;
    // Comes first: an error for a bad number leaves the function before the flight is launched or
    // the key destroyed.
    GameCtrl::instance->UpdateKeyCount(keyNumber);
    sendToSlot();
    destroy(gameObject());
}

void KeyCtrl::sendToSlot() {
    const auto* sprite = gameObject().getComponent<engine::SpriteRenderer>();
    // A key without a sprite renderer still flies, with an empty sprite.
    KeyFlight::launch(engine(), keyNumber, sprite ? sprite->sprite() : engine::Sprite{},
                      transform().position());
}

void KeyCtrl::describe(engine::Describer<KeyCtrl>& d) {
    d.field("keyNumber", &KeyCtrl::keyNumber);
}
