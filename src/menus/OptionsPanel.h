#pragma once
#include "platform/core/Behaviour.h"
#include "platform/core/ClassRegistry.h"
#include "platform/core/Ref.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

class PlayerSettings;

/// The options page of the settings: music and effects volumes (sliders of 0 to 100, moved in
/// steps of 10 by their − and + buttons), full screen or window, the window's scale (1× to 4× of
/// 320 × 180, or fit), vsync, reduced flashing and shaking, when the on-screen touch buttons
/// show, and the ghost of the level's best run. Every button's operation changes the stored
/// setting, hands it to the engine at once and shows the new state on the labels, which show the
/// stored state from the first frame. In a browser page (the web platform) the scale and vsync
/// buttons (the labels' parents) are hidden.
class OptionsPanel : public engine::Behaviour {
  public:
    engine::Ref<engine::Slider> musicSlider, effectsSlider;
    engine::Ref<engine::Text> musicLabel, effectsLabel, fullscreenLabel, scaleLabel, vsyncLabel,
        flashingLabel, touchLabel, ghostLabel;

    void onEnable() override;

    void MusicDown();
    void MusicUp();
    void EffectsDown();
    void EffectsUp();
    void ToggleFullscreen();
    void NextScale();
    void ToggleVsync();
    void ToggleFlashing();
    void NextTouchButtons();
    void ToggleGhost();
    /// Every key and pad button back to the game's own (the controls page's button).
    void ResetControls();

    static void describe(engine::Describer<OptionsPanel>& d);

  private:
    /// Reads the settings, lets `change` change them, hands them to the engine and shows them.
    template <typename Change>
    void update(Change change);
    template <typename Change>
    void updateDisplay(Change change);
    void show(const PlayerSettings& settings);
};
