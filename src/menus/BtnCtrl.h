#pragma once
#include "menus/AdvertControls.h"
#include "menus/LevelButton.h"
#include "platform/core/Routine.h"

/// A level button of the first series: pressed while its level is unlocked, it loads the level's
/// scene 1.2 s of game time later (the menu stays usable meanwhile; a second press starts a second
/// pending load). It also offers the advert controls, with the configured interstitial unit for
/// its video and no banner unit.
class BtnCtrl : public LevelButton<AdvertControls> {
  public:
    void onFirstFrame() override;

    void LoadScene() override;
    /// Starts the delayed load and reloads the current scene at once, which ends that load.
    void LoadCurrentScene();

    static void describe(engine::Describer<BtnCtrl>& d);

  private:
    engine::Routine HandleLate();
};
