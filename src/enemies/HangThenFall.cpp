/*
 * Holds a body still by zeroing its gravity, then gives the saved value back through a delayed
 * call to Fall by name.
 */
#include "enemies/HangThenFall.h"

#include "platform/core/GameObject.h"

void HangThenFall::onFirstFrame() {
    rb = gameObject().requireComponent<engine::PhysicsBody>();
    gravityScale_ = rb->gravityScale();
    rb->setGravityScale(0);
    // Without gravity, a body already moving would otherwise drift on.
    rb->setVelocity({0, 0});
    invoke("Fall", hangSeconds);
}

void HangThenFall::Fall() {
    rb->setGravityScale(gravityScale_);
}

void HangThenFall::describe(engine::Describer<HangThenFall>& d) {
    d.field("hangSeconds", &HangThenFall::hangSeconds).operation("Fall", &HangThenFall::Fall);
}
