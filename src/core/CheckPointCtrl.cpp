#include "core/CheckPointCtrl.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/physics/Collider.h"

void CheckPointCtrl::onTriggerEnter(engine::Collider& other) {
    if (other.gameObject().tag() != "Player") return;
    log("Checkpoint Reached");
    const engine::Vec3 hero = other.gameObject().transform().position();
    engine().settings().setFloat("CPX", hero.x);
    engine().settings().setFloat("CPY", hero.y);
}
