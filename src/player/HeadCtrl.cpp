/*
 * Answers a head trigger by tag: the handler climbs from the touched collider to its crate and
 * from the head to the hero, with parentOf turning a missing parent into an exception.
 */
#include "player/HeadCtrl.h"

#include "fx/SFXCtrl.h"
#include "platform/core/Errors.h"
#include "platform/core/GameObject.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsBody.h"

namespace {

engine::GameObject& parentOf(const engine::GameObject& object) {
    engine::GameObject* parent = object.parent();
    if (!parent) throw engine::MissingReference("'" + object.name() + "' has no parent");
    return *parent;
}

}  // namespace

void HeadCtrl::onTriggerEnter(engine::Collider& other) {
    if (other.tag() != "Breakable") return;
    // Looked up before any effect, so a parentless collider throws with nothing broken yet.
    engine::GameObject& crate = parentOf(other.gameObject());
    SFXCtrl::instance->HandleBoxBreaking(crate.transform().position());
    parentOf(gameObject()).requireComponent<engine::PhysicsBody>().setVelocity({0, 0});
    destroy(crate);
}
