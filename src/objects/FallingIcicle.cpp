/*
 * Runs an icicle through hanging, falling and shattering. Each frame looks for the hero below
 * until `falling` is set; from then on the trigger handler waits for something to break on.
 */
#include "objects/FallingIcicle.h"

#include <cmath>

#include "fx/AudioCtrl.h"
#include "fx/SFXCtrl.h"
#include "platform/core/GameObject.h"
#include "platform/physics/Collider.h"

void FallingIcicle::onFirstFrame() {
    rb = gameObject().getComponent<engine::PhysicsBody>();
}

void FallingIcicle::onFrame() {
    if (!falling && heroBeneath()) Fall();
}

bool FallingIcicle::heroBeneath() const {
    const engine::GameObject* hero = findWithTag("Player");
    if (!hero || !hero->activeInHierarchy()) return false;
    const engine::Vec3 at = transform().position(), heroAt = hero->transform().position();
    // Both bounds are strict: with `senseWidth` 0.8 and the icicle at x 10, a hero at 9.3 sets it
    // loose and one at 9.1 does not.
    return heroAt.y < at.y && std::abs(heroAt.x - at.x) < senseWidth;
}

void FallingIcicle::Fall() {
    falling = true;
    rb->setKinematic(false);
}

void FallingIcicle::onTriggerEnter(engine::Collider& other) {
    const std::string& tag = other.tag();
    // Without the `falling` test, a hanging icicle would shatter on ground or a platform its
    // trigger already touches.
    if (falling && (tag == "Ground" || tag == "Platform" || tag == "Player")) shatter();
}

void FallingIcicle::shatter() {
    const engine::Vec3 at = transform().position();
    SFXCtrl::instance->ShowEnemyPoof(at);
    AudioCtrl::instance->BreakableCrates(at);
    destroy(gameObject());
}

void FallingIcicle::describe(engine::Describer<FallingIcicle>& d) {
    d.field("senseWidth", &FallingIcicle::senseWidth).operation("Fall", &FallingIcicle::Fall);
}
