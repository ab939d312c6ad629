#include "objects/SignCtrlNoBoss.h"

#include "core/GameCtrl.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/physics/BoxCollider.h"

void SignCtrlNoBoss::onTriggerEnter(engine::Collider& other) {
    if (other.tag() == "Player") openFight(other.gameObject());
}

void SignCtrlNoBoss::openFight(engine::GameObject& hero) {
    // A hero with two colliders enters with both in one step: the second finds the sign spent.
    auto& trigger = gameObject().requireComponent<engine::BoxCollider>();
    if (!trigger.enabled()) return;
    wakeBoss();
    engine::AudioSource::playClipAtPoint(engine(), BossLaugh, transform().position(), volume);
    trigger.setEnabled(false);
    GameCtrl::instance->StopCameraFollow(hero);
    GameCtrl::instance->ActivateEnemySpawner();
}
