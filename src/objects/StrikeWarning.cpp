/*
 * Polls the bolt's countdown every frame and keeps no timer of its own, so the two cannot drift
 * apart.
 */
#include "objects/StrikeWarning.h"

void StrikeWarning::onFirstFrame() {
    bolt = &gameObject().requireComponent<LightngOffOn>();
    onFrame();
}

void StrikeWarning::onFrame() {
    const float toStrike = bolt->secondsToStrike();
    // With lead 1, 0.4 seconds left lights the glow; 1.5 or 0 leaves it dark.
    glow->setActive(toStrike > 0 && toStrike <= lead);
}

void StrikeWarning::describe(engine::Describer<StrikeWarning>& d) {
    d.field("glow", &StrikeWarning::glow).field("lead", &StrikeWarning::lead);
}
