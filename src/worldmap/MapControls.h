#pragma once
#include "platform/core/Behaviour.h"
#include "platform/core/ClassRegistry.h"
#include "platform/core/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/FocusGroup.h"

class LS_LevelManager;

/// Lets the world map be played with whatever the player holds. A direction pressed switches the
/// character to walking by the axes, a click on the map (not on its UI) to walking by pointer,
/// so the mouse, the arrow keys and a pad all walk without a setting. While the level panel
/// shows, directions belong to the panel (its FocusGroup moves the focus over its buttons) and
/// walk nobody. With the panel closed, "Jump" (Space, the pad's south button) or Return opens
/// the panel of the level the character stands on, as a click on it does, and Escape (the
/// pad's east button) presses backButton; the frame in which the panel closes takes neither.
/// Tab takes the keys to the map's own buttons (back, the score modes): it switches the HUD's
/// focus group on, the arrows and Tab then move over those buttons and Return presses one, until
/// Escape or a click on the map gives the keys back to the character.
/// A panel over the map with a focus of its own (an advert, the HUD) is treated as the level
/// panel is: its keys are its own, so its arrows walk nobody and Escape closes it, not the map.
///
/// Place it before the map's component (on an earlier object, or earlier on the same one), so
/// that a switch counts in the same frame as the press. Needs the engine's Input.
class MapControls : public engine::Behaviour {
  public:
    /// The map it drives.
    engine::Ref<LS_LevelManager> levelManager;
    /// Pressed by Escape while no panel shows; optional.
    engine::Ref<engine::Button> backButton;
    /// The focus group of the map's own buttons, off while the keys walk the character; Tab
    /// switches it on. Optional.
    engine::Ref<engine::FocusGroup> hud;

    void onFrame() override;

    static void describe(engine::Describer<MapControls>& d);

  private:
    /// Whether a panel with the keys shows: the level panel or one over the map.
    bool panelOnTop() const;
    /// Whether the HUD's buttons have the keys (its group is the one on top).
    bool hudHasTheKeys() const;
    void followTheDevice() const;
    void useTheKeys() const;
    /// Escape, or a press of the pointer on the map, gives the keys back to the character.
    void leaveTheHudWhenAsked() const;

    /// Whether the panel showed in the last frame: the keys that closed it open nothing.
    bool panelShowed_ = false;
};
