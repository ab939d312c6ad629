#include "objects/redKeyCtrl.h"

void redKeyCtrl::onTriggerEnter(engine::Collider& other) {
    if (isHero(other)) openDoor(redkey);
}

void redKeyCtrl::describe(engine::Describer<redKeyCtrl>& d) {
    d.field("redkey", &redKeyCtrl::redkey);
    describeDoor(d);
}
