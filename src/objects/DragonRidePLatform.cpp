/*
 * Keeps the dragon waiting until a trigger entry starts the ride; from then on onFrame moves it on
 * every frame.
 */
#include "objects/DragonRidePLatform.h"

void DragonRidePLatform::onFirstFrame() {
    anim->setEnabled(false);
    // Clears a true stored in the scene, so the ride still waits for an entry.
    DragonMove = false;
    aimAtStart();
}

void DragonRidePLatform::onTriggerEnter(engine::Collider& /*other*/) {
    // The dragon looks at the level, not at what entered.
    if (!findWithTag("Player") && findWithTag("PlayersBullet")) return;
    DragonMove = true;
    log("Dragons moving");
    // onFirstFrame switched the animator off, so it is enabled before the state plays.
    anim->setEnabled(true);
    anim->play("DragonRide");
}

void DragonRidePLatform::onFrame() {
    if (DragonMove) travel();
}

void DragonRidePLatform::describe(engine::Describer<DragonRidePLatform>& d) {
    describeShuttle(d);
    d.field("DragonMove", &DragonRidePLatform::DragonMove).field("anim", &DragonRidePLatform::anim);
}
