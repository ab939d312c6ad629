#include "objects/LightningStrike.h"

#include "platform/core/GameObject.h"
#include "player/PlayerCtrl.h"

void LightningStrike::onEnable() {
    struck_ = false;
}

void LightningStrike::onTriggerEnter(engine::Collider& other) {
    strike(other);
}

void LightningStrike::onTriggerStay(engine::Collider& other) {
    strike(other);
}

void LightningStrike::strike(engine::Collider& other) {
    if (struck_) return;
    // The hero's feet and head are colliders of its children: each finds the same hero.
    PlayerCtrl* hero = other.gameObject().getComponentInParent<PlayerCtrl>();
    if (hero && hero->TakeStrike(damage)) struck_ = true;
}

void LightningStrike::describe(engine::Describer<LightningStrike>& d) {
    d.field("damage", &LightningStrike::damage);
}
