/*
 * Stores the hero's x and y and the active scene's name when the hero touches the trigger; other
 * colliders are ignored.
 */
#include "core/CheckPointCtrl.h"

#include "core/StoredSettingNames.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/physics/Collider.h"
#include "platform/render/Animator.h"

void CheckPointCtrl::onTriggerEnter(engine::Collider& other) {
    if (other.gameObject().tag() != "Player") return;
    log("Checkpoint Reached");
    const engine::Vec3 hero = other.gameObject().transform().position();
    engine().settings().setFloat(storedSetting::checkpointX, hero.x);
    engine().settings().setFloat(storedSetting::checkpointY, hero.y);
    // The coordinates mean something in one level only, so the scene's name is kept with them and
    // replaced together.
    engine().settings().setString(storedSetting::checkpointScene, engine().activeScene().name());
    // The flag shows the player that a death now brings the hero back here.
    if (auto* flag = gameObject().getComponent<engine::Animator>()) flag->setTrigger("reached");
}
