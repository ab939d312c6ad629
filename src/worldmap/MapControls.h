#pragma once
#include "platform/core/Behaviour.h"
#include "platform/core/ClassRegistry.h"
#include "platform/core/Ref.h"

class LS_LevelManager;

/// Lets the world map be played with whatever the player holds. A direction pressed switches the
/// character to walking by the axes, a click on the map (not on its UI) to walking by pointer,
/// so the mouse, the arrow keys and a pad all walk without a setting. "Jump" (Space, the pad's
/// south button) or Return opens the panel of the level the character stands on, as a click on
/// it does; Escape closes an open panel.
///
/// Place it before the map's component (on an earlier object, or earlier on the same one), so
/// that the switch counts in the same frame as the press. Needs the engine's Input.
class MapControls : public engine::Behaviour {
  public:
    /// The map it drives.
    engine::Ref<LS_LevelManager> levelManager;

    void onFrame() override;

    static void describe(engine::Describer<MapControls>& d);

  private:
    void followTheDevice() const;
    void openOrCloseThePanel() const;
};
