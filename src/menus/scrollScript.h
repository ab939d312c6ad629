#pragma once
#include "platform/core/Behaviour.h"

/// Tunes the level list's scroll view for fingers on a phone: before its first frame, on a
/// mobile platform only, the scroll view on the object named "LevelScroll" gets sensitivity 0.5,
/// elasticity 0.05 and deceleration rate 0.2.
class scrollScript : public engine::Behaviour {
  public:
    /// The name of the object that carries the menu's scroll view.
    static constexpr const char* scrollViewObject = "LevelScroll";

    void onFirstFrame() override;
};
