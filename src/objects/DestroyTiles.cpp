/*
 * Removes the other object when a contact begins, if it is tagged "Spikes"; its own object stays.
 */
#include "objects/DestroyTiles.h"

#include "platform/core/GameObject.h"
#include "platform/physics/Contact.h"

void DestroyTiles::onContactBegin(const engine::Contact& contact) {
    if (contact.otherObject().tag() == "Spikes") destroy(contact.otherObject());
}
