/*
 * Steers a bullet by rewriting its body's velocity and ends it on entering a target. onFirstFrame
 * must have fetched the body and the shake before the other handlers use them.
 */
#include "player/PlayerBulletCtrl.h"

#include "core/GameCtrl.h"
#include "objects/Shake.h"
#include "platform/core/GameObject.h"
#include "platform/physics/Collider.h"

void PlayerBulletCtrl::onFirstFrame() {
    rb = gameObject().getComponent<engine::PhysicsBody>();
    shake = requireWithTag("ScreenShake").getComponent<Shake>();
}

void PlayerBulletCtrl::onFrame() {
    rb->setVelocity(velocity);
}

void PlayerBulletCtrl::onTriggerEnter(engine::Collider& other) {
    engine::GameObject& target = other.gameObject();
    if (!isTarget(target)) return;
    shake->Camshake();
    log("playerHIt");
    // The bullet's own removal comes last, so an exception here or in the shake leaves it flying.
    GameCtrl::instance->BulletHitEnemy(target);
    destroy(gameObject());
}

bool PlayerBulletCtrl::isTarget(const engine::GameObject& object) {
    return object.tag() == "Enemy" || object.tag() == "LavaRock";
}

void PlayerBulletCtrl::describe(engine::Describer<PlayerBulletCtrl>& d) {
    d.field("velocity", &PlayerBulletCtrl::velocity);
}
