/*
 * Schedules its object's removal at creation, reading lifetime just that once.
 */
#include "fx/EffectLifetime.h"

void EffectLifetime::onCreate() {
    destroy(gameObject(), lifetime);
}

void EffectLifetime::describe(engine::Describer<EffectLifetime>& d) {
    d.field("lifetime", &EffectLifetime::lifetime);
}
