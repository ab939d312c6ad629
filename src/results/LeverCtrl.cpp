/*
 * Turns the hero's entry into the end of the level: the push, the stairs and the picture change at
 * once, and GameCtrl::LevelComplete follows through a delayed call. A pull uses the body and
 * renderer fetched on the first frame.
 */
#include "results/LeverCtrl.h"

#include "core/GameCtrl.h"
#include "platform/core/GameObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Collider.h"

namespace {

constexpr float completeAfter = 3;

}  // namespace

void LeverCtrl::onFirstFrame() {
    rb = dog->getComponent<engine::PhysicsBody>();
    sr = gameObject().getComponent<engine::SpriteRenderer>();
}

void LeverCtrl::onTriggerEnter(engine::Collider& other) {
    if (other.tag() != "Player") return;
    rb->addForce(jumpSpeed);
    // Only the box colliders are switched off; the stair objects stay active.
    for (const auto& stair : stairs)
        stair->requireComponent<engine::BoxCollider>().setEnabled(false);
    sr->setSprite(leverPulled);
    // The string has to match the operation name registered in describe.
    invoke("ShowLevelCompleteMenu", completeAfter);
}

void LeverCtrl::ShowLevelCompleteMenu() {
    GameCtrl::instance->LevelComplete();
}

void LeverCtrl::describe(engine::Describer<LeverCtrl>& d) {
    d.field("dog", &LeverCtrl::dog)
        .field("jumpSpeed", &LeverCtrl::jumpSpeed)
        .field("stairs", &LeverCtrl::stairs)
        .field("leverPulled", &LeverCtrl::leverPulled)
        .operation("ShowLevelCompleteMenu", &LeverCtrl::ShowLevelCompleteMenu);
}
