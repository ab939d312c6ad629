/*
 * Switches the menu's sound objects and music on a press, then writes the labels from what is
 * really active or playing.
 */
#include "menus/MusiOns.h"

#include <string>

void MusiOns::ToggleSound() {
    const bool on = !sfxOn;
    Mp4Ctrl->setActive(on);
    AudioCtrls->setActive(on);
    // The flag is set by a delayed call, named as text, so renaming SfxOfN or SfxOff must reach
    // this line and describe too.
    invoke(on ? "SfxOfN" : "SfxOff", 1);
    showState();
}

void MusiOns::ToggleMusic() {
    if (mp4->isPlaying())
        mp4->stop();
    else
        mp4->play();
    showState();
}

// Reads the object's active state, since sfxOn still holds the old value for a second after a
// press.
void MusiOns::showState() const {
    const auto onOrOff = [](bool on) { return on ? "on" : "off"; };
    if (soundLabel && Mp4Ctrl)
        soundLabel->setText(std::string("Sound: ") + onOrOff(Mp4Ctrl->activeSelf()));
    if (musicLabel && mp4) musicLabel->setText(std::string("Music: ") + onOrOff(mp4->isPlaying()));
}

void MusiOns::describe(engine::Describer<MusiOns>& d) {
    d.field("mp4", &MusiOns::mp4)
        .field("Mp4Ctrl", &MusiOns::Mp4Ctrl)
        .field("AudioCtrls", &MusiOns::AudioCtrls)
        .field("sfxOn", &MusiOns::sfxOn)
        .field("soundLabel", &MusiOns::soundLabel)
        .field("musicLabel", &MusiOns::musicLabel)
        .operation("ToggleSound", &MusiOns::ToggleSound)
        .operation("ToggleMusic", &MusiOns::ToggleMusic)
        .operation("SfxOff", &MusiOns::SfxOff)
        .operation("SfxOfN", &MusiOns::SfxOfN);
}
