/*
 * Pushes the fragment once at its first frame and schedules its removal.
 */
#include "objects/FragmentCtrl.h"

#include "platform/core/GameObject.h"

void FragmentCtrl::onFirstFrame() {
    rb = gameObject().getComponent<engine::PhysicsBody>();
    // Needs a PhysicsBody on the object; the z of jumpForce is not used.
    rb->addForce(jumpForce.xy());
    destroy(gameObject(), destroyDelay);
}

void FragmentCtrl::describe(engine::Describer<FragmentCtrl>& d) {
    d.field("jumpForce", &FragmentCtrl::jumpForce)
        .field("destroyDelay", &FragmentCtrl::destroyDelay);
}
