/*
 * Destroys an entering object by its "Coin" tag alone, whether or not it is flying.
 */
#include "objects/CoinsCollector.h"

#include "platform/core/GameObject.h"
#include "platform/physics/Collider.h"

void CoinsCollector::onTriggerEnter(engine::Collider& other) {
    if (other.tag() == "Coin") destroy(other.gameObject());
}
