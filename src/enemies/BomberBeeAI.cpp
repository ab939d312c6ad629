/*
 * Moves the bee with a tween and answers what its body touches. The two halves share no state, so
 * a touch explodes the bee whether or not it was ever activated.
 */
#include "enemies/BomberBeeAI.h"

#include "fx/SFXCtrl.h"
#include "platform/core/Engine.h"
#include "platform/physics/Contact.h"
#include "platform/render/Animator.h"

void BomberBeeAI::onContactBegin(const engine::Contact& contact) {
    const engine::GameObject& hit = contact.otherObject();
    if (hit.tag() != "Ground" && hit.tag() != "Player") return;
    SFXCtrl::instance->EnemyExplosion(hit.transform().position());
    destroy(gameObject(), destroyBeeDelay);
}

void BomberBeeAI::ActivateBee(engine::Vec3 playerPos) {
    // The bee gathers speed as it drops onto its target.
    engine().tweens().moveTo(gameObject(), playerPos, beeSpeed, engine::Easing::InQuad);
    // The animator is optional: without one the glide still runs and just the dive animation is
    // left out.
    if (auto* animator = gameObject().getComponent<engine::Animator>())
        animator->setTrigger("dive");
}

void BomberBeeAI::describe(engine::Describer<BomberBeeAI>& d) {
    d.field("destroyBeeDelay", &BomberBeeAI::destroyBeeDelay)
        .field("beeSpeed", &BomberBeeAI::beeSpeed);
}
