/*
 * Switches a waiting boss object on when the hero enters the trigger zone.
 */
#include "enemies/BossONs.h"

#include "platform/physics/Collider.h"

void BossONs::onTriggerEnter(engine::Collider& other) {
    if (other.tag() == "Player") bossOn->setActive(true);
}

void BossONs::describe(engine::Describer<BossONs>& d) {
    d.field("bossOn", &BossONs::bossOn);
}
