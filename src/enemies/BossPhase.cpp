/*
 * Names the fields of a boss's throws and phases for the engine's field descriptions; a phase
 * carries its throws as a nested list under "shots".
 */
#include "enemies/BossPhase.h"

void BossShot::describe(engine::Fields<BossShot>& f) {
    f.field("bullet", &BossShot::bullet).field("from", &BossShot::from);
}

void BossPhase::describe(engine::Fields<BossPhase>& f) {
    f.field("from", &BossPhase::from)
        .field("look", &BossPhase::look)
        .field("roar", &BossPhase::roar)
        .field("delayBeforeFiring", &BossPhase::delayBeforeFiring)
        .field("shots", &BossPhase::shots)
        .field("jumpDelay", &BossPhase::jumpDelay)
        .field("jumpSpeed", &BossPhase::jumpSpeed);
}
