/*
 * Switches the menu's two sound objects and its music; the sound flag is changed by a delayed call
 * made by name.
 */
#include "menus/MusiOns.h"

void MusiOns::ToggleSound() {
    const bool on = !sfxOn;
    Mp4Ctrl->setActive(on);
    AudioCtrls->setActive(on);
    // These strings match operation names given in describe, so a rename has to cover both places.
    // From sfxOn true, on is false and SfxOff is scheduled.
    invoke(on ? "SfxOfN" : "SfxOff", 1);
}

void MusiOns::ToggleMusic() {
    if (mp4->isPlaying())
        mp4->stop();
    else
        mp4->play();
}

void MusiOns::describe(engine::Describer<MusiOns>& d) {
    d.field("mp4", &MusiOns::mp4)
        .field("Mp4Ctrl", &MusiOns::Mp4Ctrl)
        .field("AudioCtrls", &MusiOns::AudioCtrls)
        .field("sfxOn", &MusiOns::sfxOn)
        .operation("ToggleSound", &MusiOns::ToggleSound)
        .operation("ToggleMusic", &MusiOns::ToggleMusic)
        .operation("SfxOff", &MusiOns::SfxOff)
        .operation("SfxOfN", &MusiOns::SfxOfN);
}
