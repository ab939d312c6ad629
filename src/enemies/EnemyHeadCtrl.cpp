/*
 * Turns a touch of the hero's feet into one stomp: GameCtrl handles the enemy first, then the
 * sound and the puff follow.
 */
#include "enemies/EnemyHeadCtrl.h"

#include "core/GameCtrl.h"
#include "fx/AudioCtrl.h"
#include "fx/SFXCtrl.h"
#include "platform/core/Transform.h"
#include "platform/physics/Collider.h"

void EnemyHeadCtrl::onTriggerEnter(engine::Collider& other) {
    if (other.tag() == "PlayerFeet") stomp();
}

void EnemyHeadCtrl::stomp() {
    if (enemy->isDestroyPending()) return;
    // Read before the stomp, so both effects use the place the enemy had when it was hit.
    const engine::Vec3 place = enemy->transform().position();
    GameCtrl::instance->PlayerStompsEnemy(enemy);
    AudioCtrl::instance->EnemyHit(place);
    SFXCtrl::instance->ShowEnemyPoof(place);
}

void EnemyHeadCtrl::describe(engine::Describer<EnemyHeadCtrl>& d) {
    d.field("enemy", &EnemyHeadCtrl::enemy);
}
