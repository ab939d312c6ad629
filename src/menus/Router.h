#pragma once
#include "platform/core/Behaviour.h"
#include "platform/core/ClassRegistry.h"

/// Lets a button of any scene reach the level's pause panel and the audio controller's sound and
/// music switches (GameCtrl::instance, AudioCtrl::instance).
class Router : public engine::Behaviour {
  public:
    void ShowPausePanel();
    void HidePausePanel();
    void ToggleSound();
    void ToggleMusic();

    static void describe(engine::Describer<Router>& d);
};
