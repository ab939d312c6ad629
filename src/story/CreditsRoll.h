#pragma once
#include "platform/core/Behaviour.h"
#include "platform/core/ClassRegistry.h"

/// Rolls the credits: moves its object's UI element up the screen at `speed` pixels (of the
/// canvas's reference resolution) a second of game time, from where the scene places it (below
/// the screen) until `distance` pixels have passed, where it stays. Needs a UiElement.
class CreditsRoll : public engine::Behaviour {
  public:
    float speed = 100;
    float distance = 3000;

    void onFrame() override;

    static void describe(engine::Describer<CreditsRoll>& d);

  private:
    float rolled_ = 0;
};
