#pragma once
#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/ClassRegistry.h"
#include "platform/core/Ref.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

/// The ghost's switch on a level's intro card: shown only when the level the card leads to (its
/// timed loader's scene) has a kept run; "Ghost: on" or "Ghost: off", pressed it flips the
/// "Ghost" setting the Options page shows too, so the level about to start races the run or not.
///
/// Scene data: {"button": "Path/To/Button", "label": "Path/To/Label"}; the button is placed
/// unseen (clear, not interactable, no label) and shows, with the keys' focus on it (a
/// FocusGroup), when there is a run to race: a card with nothing to race has no panel to offer.
class GhostToggle : public engine::Behaviour {
  public:
    engine::Ref<engine::GameObject> button;
    engine::Ref<engine::Text> label;

    void onFirstFrame() override;
    /// Flips the setting; bound to the button's click.
    void Toggle();

    static void describe(engine::Describer<GhostToggle>& d);

  private:
    void showSetting();
};
