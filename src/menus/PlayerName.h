#pragma once
#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/ClassRegistry.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/ui/Text.h"

/// The name the player goes by on the leaderboard, kept in the stored setting "PlayerName".
/// Until the player has chosen one it is the login name ($USER, else "Player"); the first time
/// the boards are opened (ShowBoard) the player is asked for it, and the settings page's name
/// button (Ask) changes it. While `panel` shows, letters and digits (Shift for capitals) type
/// into `field`, Backspace takes the last one away; the panel's buttons call Confirm and Hide.
class PlayerName : public engine::Behaviour {
  public:
    /// The panel that asks for the name.
    engine::Ref<engine::GameObject> panel;
    /// The name being typed.
    engine::Ref<engine::Text> field;
    /// Says the name on the settings page ("Name: Ann").
    engine::Ref<engine::Text> settingsLabel;
    /// Letters a name holds at most.
    int characterLimit = 12;

    void onFirstFrame() override;
    void onFrame() override;

    /// The boards, after asking for the name when the player has never chosen one.
    void ShowBoard();
    /// Opens the panel with the current name.
    void Ask();
    /// Takes the typed name (an empty one keeps the old), and shows the boards when they were
    /// waiting for it.
    void Confirm();
    void Hide();

    static void describe(engine::Describer<PlayerName>& d);

  private:
    void useName(const std::string& name);
    void openBoard();
    void type();

    std::string name_;
    bool boardWaits_ = false;
};
