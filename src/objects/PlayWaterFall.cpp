/*
 * Sets the waterfall active on each matching entry, so it also works again after OffwaterFall has
 * switched it off.
 */
#include "objects/PlayWaterFall.h"

#include "platform/physics/Collider.h"

void PlayWaterFall::onTriggerEnter(engine::Collider& other) {
    if (other.tag() == "Player" || other.tag() == "Dragons") waterfallOn->setActive(true);
}

void PlayWaterFall::describe(engine::Describer<PlayWaterFall>& d) {
    d.field("waterfallOn", &PlayWaterFall::waterfallOn);
}
