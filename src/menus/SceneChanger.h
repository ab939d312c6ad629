#pragma once
#include <string>

#include "menus/AdvertControls.h"
#include "platform/core/Routine.h"

/// A menu button's scene change with an advert in between: it asks for an interstitial and
/// loads `sceneName` 1.2 s of game time later, without waiting for the advert, which shows over
/// whatever scene is current when it arrives. Also offers the advert controls, with the
/// configured interstitial unit for its video and no banner unit.
class SceneChanger : public AdvertControls {
  public:
    /// The scene to load.
    std::string sceneName;

    void onFirstFrame() override;
    void LoadScene();
    /// Starts the change and reloads the current scene at once, which ends the pending load;
    /// the interstitial still shows once it has loaded.
    void LoadCurrentScene();

    static void describe(engine::Describer<SceneChanger>& d);

  private:
    engine::Routine HandleLate();
};
