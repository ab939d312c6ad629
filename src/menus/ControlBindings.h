#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/input/InputBindings.h"

/// The actions a player can rebind and what each one is in the input bindings: a button
/// ("Jump") or one side of an axis ("Left" is "Horizontal" towards -1). Rebinding gives an
/// action one key (or one pad button) in place of its list; a key another action holds, or one
/// the game keeps for itself (Escape: back), is refused with a message.
class ControlBindings {
  public:
    struct Action {
        std::string_view name;     ///< as stored: "Key.Jump", "Pad.Jump"
        std::string_view label;    ///< as the settings panel shows it
        std::string_view binding;  ///< the button or axis of the input bindings
        int side = 0;              ///< 0: a button; -1 / +1: that side of the axis
    };
    static const std::vector<Action>& actions();
    static const Action* actionNamed(std::string_view name);

    explicit ControlBindings(engine::InputBindings bindings) : bindings_(std::move(bindings)) {}

    const engine::InputBindings& bindings() const { return bindings_; }
    const std::vector<engine::Key>& keysOf(const Action& action) const;
    const std::vector<engine::GamepadButton>& padButtonsOf(const Action& action) const;
    /// "Space", "Left / A": the keys of an action as captions show them.
    std::string keyNames(const Action& action) const;
    std::string padNames(const Action& action) const;

    /// Gives the action this key alone; returns why not (and changes nothing) when refused.
    std::optional<std::string> bindKey(const Action& action, engine::Key key);
    std::optional<std::string> bindPadButton(const Action& action, engine::GamepadButton button);
    /// Sets an action's keys (or buttons) as they are, unchecked.
    void setKeys(const Action& action, std::vector<engine::Key> keys) {
        keysOf(action) = std::move(keys);
    }
    void setPadButtons(const Action& action, std::vector<engine::GamepadButton> buttons) {
        padButtonsOf(action) = std::move(buttons);
    }

  private:
    engine::InputBindings bindings_;

    std::vector<engine::Key>& keysOf(const Action& action);
    std::vector<engine::GamepadButton>& padButtonsOf(const Action& action);
};
