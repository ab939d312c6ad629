#pragma once
#include "platform/core/Behaviour.h"
#include "platform/core/ClassRegistry.h"
#include "platform/ui/UiElement.h"

/// The fold-out row of settings buttons: four that slide vertically and one that slides
/// horizontally, each over `speed` seconds of game time. It starts folded on every scene load,
/// wherever the buttons are placed; each Toggle flips the state at once, as the slide starts.
class SettingsToggle : public engine::Behaviour {
  public:
    engine::Ref<engine::UiElement> btnFB, btnT, btnG, btnR;
    engine::Ref<engine::UiElement> btnSC;
    /// Anchored y of each vertical button when unfolded, and x of btnSC.
    float moveFB = 0, moveT = 0, moveG = 0, moveR = 0;
    float moveSC = 0;
    /// Anchored y of the vertical buttons and x of btnSC when folded.
    float defaultPosY = 0;
    float defaultPosX = 0;
    float speed = 0;

    void onFirstFrame() override { expanded = false; }
    void Toggle();
    bool isExpanded() const { return expanded; }

    static void describe(engine::Describer<SettingsToggle>& d);

  private:
    bool expanded = false;
};
