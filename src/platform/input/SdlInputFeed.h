#pragma once
// Window builds only: include from src/platform and src/app, never from game code.
#include <SDL.h>

#include <vector>

namespace engine {

class Input;

/// Passes SDL's keyboard, mouse, touch and game-controller events to an Input. Opens every game
/// controller that is connected and closes it when it goes. Call handleEvent from the window
/// loop for every SDL event, before the frame runs; SDL must be initialised with
/// SDL_INIT_GAMECONTROLLER for pads.
class SdlInputFeed {
  public:
    /// The input is owned by the engine and must outlive the feed.
    explicit SdlInputFeed(Input& input) : input_(input) {}
    ~SdlInputFeed();
    SdlInputFeed(const SdlInputFeed&) = delete;
    SdlInputFeed& operator=(const SdlInputFeed&) = delete;

    void handleEvent(const SDL_Event& event);

  private:
    void keyboard(const SDL_KeyboardEvent& event);
    void controllerButton(const SDL_ControllerButtonEvent& event);
    void controllerAxis(const SDL_ControllerAxisEvent& event);
    void finger(const SDL_TouchFingerEvent& event);
    void controllerAdded(int deviceIndex);
    void controllerRemoved(SDL_JoystickID instance);

    Input& input_;
    std::vector<SDL_GameController*> controllers_;
};

}  // namespace engine
