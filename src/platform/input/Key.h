#pragma once
#include <optional>
#include <string_view>

namespace engine {

/// Keyboard keys the game and its bindings can name. Names (for bindings and input scripts) are
/// the enumerator names: "A", "Digit1", "Space", "Escape", "Left", "LeftCtrl".
enum class Key {
    A,
    B,
    C,
    D,
    E,
    F,
    G,
    H,
    I,
    J,
    K,
    L,
    M,
    N,
    O,
    P,
    Q,
    R,
    S,
    T,
    U,
    V,
    W,
    X,
    Y,
    Z,
    Digit0,
    Digit1,
    Digit2,
    Digit3,
    Digit4,
    Digit5,
    Digit6,
    Digit7,
    Digit8,
    Digit9,
    Space,
    Escape,
    Return,
    Tab,
    Backspace,
    Left,
    Right,
    Up,
    Down,
    LeftCtrl,
    RightCtrl,
    LeftShift,
    RightShift,
    LeftAlt,
    RightAlt,
    Count
};

/// Buttons of a game controller, by position: South is the bottom face button (A on an Xbox pad).
enum class GamepadButton {
    South,
    East,
    West,
    North,
    Start,
    Back,
    DpadUp,
    DpadDown,
    DpadLeft,
    DpadRight,
    LeftShoulder,
    RightShoulder,
    Count
};

/// Sticks of a game controller; values -1 (left, up) to 1 (right, down), as controllers report.
enum class GamepadAxis { LeftX, LeftY, RightX, RightY, Count };

std::optional<Key> keyNamed(std::string_view name);
/// The name of a key, as keyNamed reads it.
std::string_view nameOf(Key key);
std::optional<GamepadButton> gamepadButtonNamed(std::string_view name);
std::string_view nameOf(GamepadButton button);
std::optional<GamepadAxis> gamepadAxisNamed(std::string_view name);

}  // namespace engine
