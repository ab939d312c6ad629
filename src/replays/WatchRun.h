#pragma once
#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/ClassRegistry.h"
#include "platform/core/Ref.h"

namespace engine {
class GameObject;
}

/// A "Watch" button: plays the best kept run of `level` (empty: the level being played) in the
/// game (ReplaySession::watch) and comes back to `returnScene`, with `returnShowing` switched
/// on there. On a results panel `next` names the panel's next-level button, whose way (its
/// SceneSwitch), when it is open, the card after the run offers again. The button is interactable
/// only while the level has a kept run; a run that cannot play says why on screen.
///
/// Scene data: {"level": "", "returnScene": "RunWatched", "returnShowing": "",
/// "next": "Canvas/LevelCompletePanel/Next"}.
class WatchRun : public engine::Behaviour {
  public:
    std::string level;
    std::string returnScene = "Menu";
    std::string returnShowing;
    engine::Ref<engine::GameObject> next;

    void onFirstFrame() override;
    /// Starts watching the level's best run; bound to the button's click.
    void Watch();

    static void describe(engine::Describer<WatchRun>& d);

  private:
    std::string levelShown() const;
    /// The scene the next-level button leads to while it is open, else "".
    std::string openNextLevel() const;
};
