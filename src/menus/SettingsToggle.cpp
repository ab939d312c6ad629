/*
 * Slides the settings buttons between a folded and an unfolded position. Toggle picks the targets
 * from the state before the flip, and describe publishes the positions, the speed and Toggle under
 * their names.
 */
#include "menus/SettingsToggle.h"

// A call made while a slide is still running already sees the new state, so it sends the buttons
// back the other way.
void SettingsToggle::Toggle() {
    const bool unfold = !expanded;
    btnFB->tweenAnchoredY(unfold ? moveFB : defaultPosY, speed);
    btnT->tweenAnchoredY(unfold ? moveT : defaultPosY, speed);
    btnG->tweenAnchoredY(unfold ? moveG : defaultPosY, speed);
    btnR->tweenAnchoredY(unfold ? moveR : defaultPosY, speed);
    // This button moves along x, so it folds to defaultPosX and not to the defaultPosY shared by
    // the other four.
    btnSC->tweenAnchoredX(unfold ? moveSC : defaultPosX, speed);
    expanded = unfold;
}

void SettingsToggle::describe(engine::Describer<SettingsToggle>& d) {
    d.field("btnFB", &SettingsToggle::btnFB)
        .field("btnT", &SettingsToggle::btnT)
        .field("btnG", &SettingsToggle::btnG)
        .field("btnR", &SettingsToggle::btnR)
        .field("btnSC", &SettingsToggle::btnSC)
        .field("moveFB", &SettingsToggle::moveFB)
        .field("moveT", &SettingsToggle::moveT)
        .field("moveG", &SettingsToggle::moveG)
        .field("moveR", &SettingsToggle::moveR)
        .field("moveSC", &SettingsToggle::moveSC)
        .field("defaultPosY", &SettingsToggle::defaultPosY)
        .field("defaultPosX", &SettingsToggle::defaultPosX)
        .field("speed", &SettingsToggle::speed)
        .operation("Toggle", &SettingsToggle::Toggle);
}
