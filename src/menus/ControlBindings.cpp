/*
 * Translates between the actions a player sees and the button and axis lists inside the input
 * bindings. A fixed table ties each action to a button or to one side of an axis, and the const
 * lookups turn a table row into the actual list. Naming, rebinding and conflict checks all go
 * through those lookups, so a binding name absent from the input bindings throws instead of being
 * skipped.
 */
#include "menus/ControlBindings.h"

#include <algorithm>
#include <stdexcept>

namespace {

// The reference points into the given bindings and lasts only as long as they do.
const engine::ButtonBinding& buttonOf(const engine::InputBindings& bindings,
                                      std::string_view name) {
    const int index = bindings.buttonIndex(name);
    if (index < 0)
        throw std::runtime_error("the input bindings have no button " + std::string(name));
    return bindings.buttons[static_cast<size_t>(index)];
}

const engine::AxisBinding& axisOf(const engine::InputBindings& bindings, std::string_view name) {
    const int index = bindings.axisIndex(name);
    if (index < 0) throw std::runtime_error("the input bindings have no axis " + std::string(name));
    return bindings.axes[static_cast<size_t>(index)];
}

// An empty list gives an empty text; the separator is added only once something precedes it.
template <typename T>
std::string joined(const std::vector<T>& names, std::string_view (*nameOf)(T)) {
    std::string text;
    for (const T& name : names) text += (text.empty() ? "" : " / ") + std::string(nameOf(name));
    return text;
}

}  // namespace

const std::vector<ControlBindings::Action>& ControlBindings::actions() {
    // Left and Right share the axis "Horizontal" and differ only in side, as Up and Down do on
    // "Vertical". The table is built once and never changes, so pointers from actionNamed stay
    // valid.
    static const std::vector<Action> all{
        {"Left", "Left", "Horizontal", -1}, {"Right", "Right", "Horizontal", 1},
        {"Up", "Up", "Vertical", 1},        {"Down", "Down", "Vertical", -1},
        {"Jump", "Jump", "Jump", 0},        {"Fire1", "Fire", "Fire1", 0},
        {"Pause", "Pause", "Pause", 0}};
    return all;
}

const ControlBindings::Action* ControlBindings::actionNamed(std::string_view name) {
    for (const Action& action : actions())
        if (action.name == name) return &action;
    return nullptr;
}

const std::vector<engine::Key>& ControlBindings::keysOf(const Action& action) const {
    if (action.side == 0) return buttonOf(bindings_, action.binding).keys;
    const auto& axis = axisOf(bindings_, action.binding);
    return action.side < 0 ? axis.negativeKeys : axis.positiveKeys;
}

const std::vector<engine::GamepadButton>& ControlBindings::padButtonsOf(
    const Action& action) const {
    if (action.side == 0) return buttonOf(bindings_, action.binding).gamepadButtons;
    const auto& axis = axisOf(bindings_, action.binding);
    return action.side < 0 ? axis.negativeButtons : axis.positiveButtons;
}

// as_const selects the const overload; without it this function would call itself forever. Casting
// const away is allowed because this object is not const here.
std::vector<engine::Key>& ControlBindings::keysOf(const Action& action) {
    return const_cast<std::vector<engine::Key>&>(std::as_const(*this).keysOf(action));
}

std::vector<engine::GamepadButton>& ControlBindings::padButtonsOf(const Action& action) {
    return const_cast<std::vector<engine::GamepadButton>&>(
        std::as_const(*this).padButtonsOf(action));
}

std::string ControlBindings::keyNames(const Action& action) const {
    return joined(keysOf(action), &engine::nameOf);
}

std::string ControlBindings::padNames(const Action& action) const {
    return joined(padButtonsOf(action), &engine::nameOf);
}

// All checks come before the write, so a refusal leaves the lists untouched. If Jump holds Space,
// giving Space to Left returns "Space is already Jump's key". The action's own keys are no
// conflict: an action with Left and A can be given A, and then keeps A alone.
std::optional<std::string> ControlBindings::bindKey(const Action& action, engine::Key key) {
    const std::string name(engine::nameOf(key));
    if (key == engine::Key::Escape) return name + " is kept for Back";
    for (const Action& other : actions()) {
        const auto& keys = keysOf(other);
        if (other.name != action.name && std::find(keys.begin(), keys.end(), key) != keys.end())
            return name + " is already " + std::string(other.label) + "'s key";
    }
    keysOf(action) = {key};
    return std::nullopt;
}

// Pad buttons are compared only with other pad buttons, and none is reserved as Escape is among
// the keys.
std::optional<std::string> ControlBindings::bindPadButton(const Action& action,
                                                          engine::GamepadButton button) {
    const std::string name(engine::nameOf(button));
    for (const Action& other : actions()) {
        const auto& buttons = padButtonsOf(other);
        if (other.name != action.name &&
            std::find(buttons.begin(), buttons.end(), button) != buttons.end())
            return "the pad's " + name + " is already " + std::string(other.label) + "'s button";
    }
    padButtonsOf(action) = {button};
    return std::nullopt;
}
