#pragma once
#include "platform/audio/AudioSource.h"
#include "platform/core/Behaviour.h"
#include "platform/core/ClassRegistry.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Text.h"

/// The menu's own music and sound switches. The sound switch turns the menu's sound objects off
/// or on at once, but its flag follows only a second later, so a second press within that
/// second repeats the same action. The switches' labels, when set, say what the player hears
/// ("Sound: on", "Music: off") from the first frame on and after every press.
class MusiOns : public engine::Behaviour {
  public:
    /// The menu music.
    engine::Ref<engine::AudioSource> mp4;
    /// The sound objects the sound switch turns off and on.
    engine::Ref<engine::GameObject> Mp4Ctrl;
    engine::Ref<engine::GameObject> AudioCtrls;
    /// The sound switch as the next press reads it.
    bool sfxOn = true;
    engine::Ref<engine::Text> soundLabel;
    engine::Ref<engine::Text> musicLabel;

    void onFirstFrame() override { showState(); }
    void ToggleSound();
    /// Stops the menu music if it is playing, else plays it.
    void ToggleMusic();
    void SfxOff() { sfxOn = false; }
    void SfxOfN() { sfxOn = true; }

    static void describe(engine::Describer<MusiOns>& d);

  private:
    void showState() const;
};
