/*
 * Starts the sound when a collider tagged "Player" enters the trigger and ignores other colliders.
 */
#include "objects/CandleBurns.h"

#include "platform/physics/Collider.h"

void CandleBurns::onTriggerEnter(engine::Collider& other) {
    if (other.tag() == "Player") burnSound->play();
}

void CandleBurns::describe(engine::Describer<CandleBurns>& d) {
    d.field("burnSound", &CandleBurns::burnSound);
}
