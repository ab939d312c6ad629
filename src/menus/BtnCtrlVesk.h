#pragma once
#include "menus/LevelButton.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Routine.h"

/// A level button of the second series: pressed while its level is unlocked, it shows the
/// loading panel of LoadingCtrl::instance and loads the level's scene at once, as soon as the
/// panel has been on screen for a frame.
class BtnCtrlVesk : public LevelButton<engine::Behaviour> {
  public:
    void LoadScene() override;

    static void describe(engine::Describer<BtnCtrlVesk>& d);

  private:
    engine::Routine LoadBehindPanel();
};
