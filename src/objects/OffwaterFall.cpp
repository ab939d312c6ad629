/*
 * Sets the waterfall inactive on each matching entry, so it also works again after PlayWaterFall
 * has switched it on.
 */
#include "objects/OffwaterFall.h"

#include "platform/physics/Collider.h"

void OffwaterFall::onTriggerEnter(engine::Collider& other) {
    if (other.tag() == "Player" || other.tag() == "Dragons") waterfallOff->setActive(false);
}

void OffwaterFall::describe(engine::Describer<OffwaterFall>& d) {
    d.field("waterfallOff", &OffwaterFall::waterfallOff);
}
