/*
 * Switches the help board on at the hero's entry; nothing here switches it off.
 */
#include "objects/ShowHelpSign.h"

#include "platform/physics/Collider.h"

void ShowHelpSign::onTriggerEnter(engine::Collider& other) {
    if (other.tag() == "Player") SignOn->setActive(true);
}

void ShowHelpSign::describe(engine::Describer<ShowHelpSign>& d) {
    d.field("SignOn", &ShowHelpSign::SignOn);
}
