/*
 * Translates between the enumerators of keys, pad buttons and pad sticks and their names, by
 * position: a name's index in its table is the enumerator's value. named searches a table to read
 * a name, and nameOf indexes it for the other direction.
 */
#include "platform/input/Key.h"

#include <array>
#include <string_view>

namespace engine {

namespace {

// The order must follow the enum exactly; a name out of place would stand for the wrong key. Count
// fixes the size, so one name too many does not compile, while one too few leaves an empty entry
// at the end.
constexpr std::array<std::string_view, static_cast<size_t>(Key::Count)> keyNames = {
    "A",          "B",       "C",       "D",      "E",      "F",        "G",         "H",
    "I",          "J",       "K",       "L",      "M",      "N",        "O",         "P",
    "Q",          "R",       "S",       "T",      "U",      "V",        "W",         "X",
    "Y",          "Z",       "Digit0",  "Digit1", "Digit2", "Digit3",   "Digit4",    "Digit5",
    "Digit6",     "Digit7",  "Digit8",  "Digit9", "Space",  "Escape",   "Return",    "Tab",
    "Backspace",  "Left",    "Right",   "Up",     "Down",   "LeftCtrl", "RightCtrl", "LeftShift",
    "RightShift", "LeftAlt", "RightAlt"};

constexpr std::array<std::string_view, static_cast<size_t>(GamepadButton::Count)> buttonNames = {
    "South",  "East",     "West",     "North",     "Start",        "Back",
    "DpadUp", "DpadDown", "DpadLeft", "DpadRight", "LeftShoulder", "RightShoulder"};

constexpr std::array<std::string_view, static_cast<size_t>(GamepadAxis::Count)> axisNames = {
    "LeftX", "LeftY", "RightX", "RightY"};

template <class E, size_t N>
std::optional<E> named(const std::array<std::string_view, N>& names, std::string_view name) {
    // The match is exact, case included: "space" finds nothing.
    for (size_t i = 0; i < N; ++i)
        if (names[i] == name) return static_cast<E>(i);
    return std::nullopt;
}

}  // namespace

std::optional<Key> keyNamed(std::string_view name) {
    return named<Key>(keyNames, name);
}

std::string_view nameOf(Key key) {
    // Count is no key: at() throws std::out_of_range for it.
    return keyNames.at(static_cast<size_t>(key));
}

std::optional<GamepadButton> gamepadButtonNamed(std::string_view name) {
    return named<GamepadButton>(buttonNames, name);
}

std::string_view nameOf(GamepadButton button) {
    return buttonNames.at(static_cast<size_t>(button));
}

std::optional<GamepadAxis> gamepadAxisNamed(std::string_view name) {
    return named<GamepadAxis>(axisNames, name);
}

}  // namespace engine
