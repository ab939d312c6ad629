/*
 * Registers the three key flags as named fields and adds no behaviour.
 */
#include "objects/BooleanTracker.h"

void BooleanTracker::describe(engine::Describer<BooleanTracker>& d) {
    d.field("pkey", &BooleanTracker::pkey)
        .field("bKey", &BooleanTracker::bKey)
        .field("rKey", &BooleanTracker::rKey);
}
