/*
 * Polls the boss reference every frame and remembers its x, because the position can no longer be
 * read once the boss is gone.
 */
#include "enemies/BossKeyDrop.h"

#include "platform/core/Transform.h"

void BossKeyDrop::onFrame() {
    if (boss) {
        lastBossX = boss->transform().position().x;
        seenBoss = true;
        return;
    }
    // A reference that was empty from the start does not count as a defeat, so the key stays as
    // placed.
    if (!seenBoss) return;
    engine::Vec3 place = bossKey->transform().position();
    place.x = lastBossX;
    bossKey->transform().setPosition(place);
    bossKey->setActive(true);
    setEnabled(false);
}

void BossKeyDrop::describe(engine::Describer<BossKeyDrop>& d) {
    d.field("boss", &BossKeyDrop::boss).field("bossKey", &BossKeyDrop::bossKey);
}
