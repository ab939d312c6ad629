#pragma once
#include <optional>
#include <string>

#include "menus/ControlBindings.h"
#include "platform/core/Application.h"
#include "platform/window/RendererPick.h"

namespace engine {
class Engine;
class Log;
class StoredSettings;
}  // namespace engine

class CheckedReader;

/// The player's own settings, kept in the stored settings (settings.json) beside the hero choice
/// and written at once on every change: music and effects volumes (0 to 100), the screen, the
/// comfort switches, when the on-screen touch buttons show, the ghost of a level's best run
/// ("Ghost", on or off; off by default), and the controls. Every value is
/// checked as it is read: a value of the wrong kind or out of its range is ignored (the default
/// stands) with one log line that names it, when read with a log.
class PlayerSettings {
  public:
    enum class TouchButtons { Always, Never, OnTouch };

    /// Reads the settings over the default controls of assets/settings/input.json.
    static PlayerSettings read(engine::Engine& engine, engine::Log* log = nullptr);
    /// What the level's flashes and touch buttons ask for, read without the controls (a
    /// value that cannot be one reads as its default).
    static bool reducedFlashingIn(const engine::StoredSettings& store);
    static bool ghostIn(const engine::StoredSettings& store);
    static TouchButtons touchButtonsIn(const engine::StoredSettings& store, bool phone);
    /// How the window draws ("Renderer": auto, gpu or software; auto when unset or unknown,
    /// which the log names); read before the window opens, and --renderer overrides it.
    static engine::RendererChoice rendererIn(const engine::StoredSettings& store, engine::Log* log);
    /// Hands the volumes, controls and screen to the engine's audio, input and window.
    void applyTo(engine::Engine& engine) const;

    int musicVolume() const { return musicVolume_; }
    int effectsVolume() const { return effectsVolume_; }
    const engine::Display& display() const { return display_; }
    bool reducedFlashing() const { return reducedFlashing_; }
    bool ghost() const { return ghost_; }
    TouchButtons touchButtons() const { return touchButtons_; }
    static std::string_view nameOf(TouchButtons mode);
    const ControlBindings& controls() const { return controls_; }

    void setMusicVolume(int volume);
    void setEffectsVolume(int volume);
    void setDisplay(const engine::Display& display);
    void setReducedFlashing(bool reduced);
    void setGhost(bool shown);
    void setTouchButtons(TouchButtons mode);
    /// Gives an action a key or pad button; why not when refused (nothing changes then).
    std::optional<std::string> bindKey(const ControlBindings::Action& action, engine::Key key);
    std::optional<std::string> bindPadButton(const ControlBindings::Action& action,
                                             engine::GamepadButton button);
    /// Every action back to its default keys and buttons.
    void resetControls();

  private:
    PlayerSettings(engine::StoredSettings& store, ControlBindings defaults);

    engine::StoredSettings& store_;
    ControlBindings defaults_;
    ControlBindings controls_;
    int musicVolume_ = 100;
    int effectsVolume_ = 100;
    engine::Display display_;
    bool reducedFlashing_ = false;
    bool ghost_ = false;
    TouchButtons touchButtons_ = TouchButtons::OnTouch;

    void readFrom(engine::Log* log);
    void readControls(const CheckedReader& reader, engine::Log* log);
};
