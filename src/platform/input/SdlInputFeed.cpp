/*
 * Translates SDL events into calls on an Input and keeps the open game controllers. handleEvent
 * sorts events by type and passes them to small handlers, which map SDL codes through keyOf,
 * buttonOf and axisOf; a code without a counterpart yields nullopt and is dropped. The list of
 * open controllers changes with the added and removed events. Buttons and axes are passed on
 * without the device they came from, so several pads act as one.
 */
#include "platform/input/SdlInputFeed.h"

#include <algorithm>
#include <optional>

#include "platform/input/Input.h"

namespace engine {

namespace {

// Letters and digits are mapped by offset, which needs both SDL's codes and the Key enumerators to
// run without gaps: SDLK_c is 2 past SDLK_a, giving Key::C. Keycodes follow the keyboard layout,
// so a key counts as the letter it types, not by its place.
std::optional<Key> keyOf(SDL_Keycode code) {
    if (code >= SDLK_a && code <= SDLK_z)
        return static_cast<Key>(static_cast<int>(Key::A) + (code - SDLK_a));
    if (code >= SDLK_0 && code <= SDLK_9)
        return static_cast<Key>(static_cast<int>(Key::Digit0) + (code - SDLK_0));
    switch (code) {
        case SDLK_SPACE:
            return Key::Space;
        case SDLK_ESCAPE:
            return Key::Escape;
        case SDLK_AC_BACK:
            return Key::Escape;  // a phone's back button
        case SDLK_RETURN:
            return Key::Return;
        case SDLK_TAB:
            return Key::Tab;
        case SDLK_BACKSPACE:
            return Key::Backspace;
        case SDLK_LEFT:
            return Key::Left;
        case SDLK_RIGHT:
            return Key::Right;
        case SDLK_UP:
            return Key::Up;
        case SDLK_DOWN:
            return Key::Down;
        case SDLK_LCTRL:
            return Key::LeftCtrl;
        case SDLK_RCTRL:
            return Key::RightCtrl;
        case SDLK_LSHIFT:
            return Key::LeftShift;
        case SDLK_RSHIFT:
            return Key::RightShift;
        case SDLK_LALT:
            return Key::LeftAlt;
        case SDLK_RALT:
            return Key::RightAlt;
        default:
            return std::nullopt;
    }
}

// SDL labels the face buttons after an Xbox pad, so A is the bottom one and B the right one.
std::optional<GamepadButton> buttonOf(Uint8 button) {
    switch (button) {
        case SDL_CONTROLLER_BUTTON_A:
            return GamepadButton::South;
        case SDL_CONTROLLER_BUTTON_B:
            return GamepadButton::East;
        case SDL_CONTROLLER_BUTTON_X:
            return GamepadButton::West;
        case SDL_CONTROLLER_BUTTON_Y:
            return GamepadButton::North;
        case SDL_CONTROLLER_BUTTON_START:
            return GamepadButton::Start;
        case SDL_CONTROLLER_BUTTON_BACK:
            return GamepadButton::Back;
        case SDL_CONTROLLER_BUTTON_DPAD_UP:
            return GamepadButton::DpadUp;
        case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
            return GamepadButton::DpadDown;
        case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
            return GamepadButton::DpadLeft;
        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
            return GamepadButton::DpadRight;
        case SDL_CONTROLLER_BUTTON_LEFTSHOULDER:
            return GamepadButton::LeftShoulder;
        case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER:
            return GamepadButton::RightShoulder;
        default:
            return std::nullopt;
    }
}

// The triggers have no GamepadAxis and end in nullopt like an unknown axis.
std::optional<GamepadAxis> axisOf(Uint8 axis) {
    switch (axis) {
        case SDL_CONTROLLER_AXIS_LEFTX:
            return GamepadAxis::LeftX;
        case SDL_CONTROLLER_AXIS_LEFTY:
            return GamepadAxis::LeftY;
        case SDL_CONTROLLER_AXIS_RIGHTX:
            return GamepadAxis::RightX;
        case SDL_CONTROLLER_AXIS_RIGHTY:
            return GamepadAxis::RightY;
        default:
            return std::nullopt;
    }
}

/// Touch coordinates come as shares of the window; the pointer is in pixels.
Vec2 windowPixels(const SDL_TouchFingerEvent& event) {
    // If the window is not found, the size stays 0 and the touch lands at (0, 0). Otherwise a
    // share of 0.25 across a window 800 wide gives x = 200.
    int width = 0, height = 0;
    if (SDL_Window* window = SDL_GetWindowFromID(event.windowID))
        SDL_GetWindowSize(window, &width, &height);
    return {event.x * static_cast<float>(width), event.y * static_cast<float>(height)};
}

}  // namespace

SdlInputFeed::~SdlInputFeed() {
    // Closes the controllers still connected; those removed earlier have left the list, so none is
    // closed twice. SDL must still be running at this point.
    for (SDL_GameController* controller : controllers_) SDL_GameControllerClose(controller);
}

void SdlInputFeed::handleEvent(const SDL_Event& event) {
    switch (event.type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            keyboard(event.key);
            break;
        case SDL_MOUSEMOTION:
            // SDL also makes up mouse events from touches. Those are skipped, since finger already
            // reports the touch and it would count twice.
            if (event.motion.which != SDL_TOUCH_MOUSEID)
                input_.setPointerPosition(
                    {static_cast<float>(event.motion.x), static_cast<float>(event.motion.y)});
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT)
                break;
            // The position goes in before the button, so a press counts at the spot where it
            // happened even if no motion event came first.
            input_.setPointerPosition(
                {static_cast<float>(event.button.x), static_cast<float>(event.button.y)});
            input_.setPointerButton(event.type == SDL_MOUSEBUTTONDOWN);
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP:
            finger(event.tfinger);
            break;
        case SDL_CONTROLLERDEVICEADDED:
            controllerAdded(event.cdevice.which);
            break;
        case SDL_CONTROLLERDEVICEREMOVED:
            controllerRemoved(event.cdevice.which);
            break;
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP:
            controllerButton(event.cbutton);
            break;
        case SDL_CONTROLLERAXISMOTION:
            controllerAxis(event.caxis);
            break;
        default:
            break;
    }
}

void SdlInputFeed::keyboard(const SDL_KeyboardEvent& event) {
    // A held key makes the system send further key-down events, which are no change of state.
    if (event.repeat) return;
    if (const auto key = keyOf(event.keysym.sym)) input_.setKey(*key, event.type == SDL_KEYDOWN);
}

void SdlInputFeed::controllerButton(const SDL_ControllerButtonEvent& event) {
    if (const auto button = buttonOf(event.button))
        input_.setGamepadButton(*button, event.type == SDL_CONTROLLERBUTTONDOWN);
}

void SdlInputFeed::controllerAxis(const SDL_ControllerAxisEvent& event) {
    // SDL reports an axis as a signed 16-bit value, so 32767 becomes 1 and 16384 about 0.5. No
    // dead zone is applied here.
    if (const auto axis = axisOf(event.axis))
        input_.setGamepadAxis(*axis, static_cast<float>(event.value) / 32767.0f);
}

void SdlInputFeed::finger(const SDL_TouchFingerEvent& event) {
    const Touch::Phase phase = event.type == SDL_FINGERDOWN ? Touch::Phase::Began
                               : event.type == SDL_FINGERUP ? Touch::Phase::Ended
                                                            : Touch::Phase::Moved;
    input_.touch(static_cast<long>(event.fingerId), windowPixels(event), phase);
}

// The added event carries a device index, while the removed event carries an instance ID, so the
// two numbers cannot be compared. A device that fails to open is not kept, and the list holds no
// null.
void SdlInputFeed::controllerAdded(int deviceIndex) {
    if (SDL_GameController* controller = SDL_GameControllerOpen(deviceIndex))
        controllers_.push_back(controller);
}

void SdlInputFeed::controllerRemoved(SDL_JoystickID instance) {
    auto gone = std::find_if(controllers_.begin(), controllers_.end(), [&](SDL_GameController* c) {
        return SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(c)) == instance;
    });
    // The removal of a device that was not opened here finds nothing and is ignored.
    if (gone == controllers_.end()) return;
    SDL_GameControllerClose(*gone);
    controllers_.erase(gone);
}

}  // namespace engine
