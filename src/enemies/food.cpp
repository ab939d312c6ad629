/*
 * Compares the touched object's tag and destroys its own object, not the touched one.
 */
#include "enemies/food.h"

#include "platform/core/GameObject.h"
#include "platform/physics/Contact.h"

void food::onContactBegin(const engine::Contact& contact) {
    if (contact.otherObject().tag() == "Food") destroy(gameObject());
}
