#pragma once
#include "platform/core/System.h"

namespace engine {

class Input;
class UiSystem;

/// Hands the input layer's pointer to the UI in runs without a window, so that a scripted click
/// presses a button just as a mouse click does in the window (where the window feeds the UI
/// itself). Add it after the input system, so that it sees the pointer latched for the frame.
class ScriptedPointer : public System {
  public:
    /// Both systems are owned by the engine and outlive this one.
    ScriptedPointer(const Input& input, UiSystem& ui) : input_(input), ui_(ui) {}

    void beginFrame() override;

  private:
    const Input& input_;
    UiSystem& ui_;
};

}  // namespace engine
