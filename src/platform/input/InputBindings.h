#pragma once
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/input/Key.h"

namespace engine {

/// What drives one named axis ("Horizontal"): keys and pad buttons towards -1 and +1, and sticks.
struct AxisBinding {
    std::string name;
    std::vector<Key> negativeKeys, positiveKeys;
    std::vector<GamepadButton> negativeButtons, positiveButtons;
    std::vector<GamepadAxis> sticks;
    /// Flips the sticks (controllers report up as negative; "Vertical" is up-positive).
    bool invertSticks = false;
};

/// What drives one named button ("Jump").
struct ButtonBinding {
    std::string name;
    std::vector<Key> keys;
    std::vector<GamepadButton> gamepadButtons;
};

/// Pad buttons that stand in for a key (Start as Escape).
struct KeyAlias {
    Key key;
    std::vector<GamepadButton> gamepadButtons;
};

/// The mapping from devices to the names the game reads, from assets/settings/input.json:
///
///     {"axes": {"Horizontal": {"negative": ["Left", "A"], "positive": ["Right", "D"],
///                              "gamepadNegative": ["DpadLeft"], "gamepadPositive": ["DpadRight"],
///                              "sticks": ["LeftX"], "invertSticks": false}},
///      "buttons": {"Jump": {"keys": ["Space"], "gamepad": ["South"]}},
///      "keyAliases": {"Escape": ["Start"]},
///      "stickDeadZone": 0.5}
///
/// Names of keys, pad buttons and sticks are those of Key.h.
class InputBindings {
  public:
    /// Throws std::runtime_error "FILE: PATH: WHAT" for an unknown key or name or a wrong type.
    static InputBindings fromJson(const nlohmann::json& document, const std::string& file);

    std::vector<AxisBinding> axes;
    std::vector<ButtonBinding> buttons;
    std::vector<KeyAlias> keyAliases;
    /// Stick travel below which an axis reads 0 (raw axes are -1, 0 or 1).
    float stickDeadZone = 0.5f;

    /// The text with every "{NAME}" replaced by the keys bound to the button NAME, "{NAME-}" and
    /// "{NAME+}" by the keys of that side of the axis NAME, and "{pad:...}" by the pad buttons
    /// instead ("{Jump} jumps" reads "Space jumps"); several are joined by " / ". A name
    /// nothing is bound to stays as written.
    std::string withBoundNames(std::string_view text) const;

    /// Index into axes / buttons, or -1.
    int axisIndex(std::string_view name) const;
    int buttonIndex(std::string_view name) const;
};

}  // namespace engine
