#pragma once
#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/ClassRegistry.h"

/// Lets the player leave a scene of the game's flow for the scene it leads to in the end: the
/// scene its own sequence would load (a story scene's next scene, a placeholder's menu). The
/// player skips with Escape (the Android back key, a pad's Back or B), with a tap that lands on no
/// button, or through a button bound to Skip (a menu's button that only loads a scene is one
/// with neither of the others).
class SkipToScene : public engine::Behaviour {
  public:
    /// The scene that the skip loads.
    std::string scene;
    /// Whether Escape skips.
    bool byEscape = true;
    /// Whether a tap outside the buttons skips; off where taps may miss a choice.
    bool byTap = true;

    void onFrame() override;

    /// Logs "Skipped to " and the scene, and loads it.
    void Skip();

    static void describe(engine::Describer<SkipToScene>& d);

  private:
    bool tappedOutsideButtons() const;
};
