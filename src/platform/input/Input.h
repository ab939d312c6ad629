#pragma once
#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/core/System.h"
#include "platform/core/Vec.h"
#include "platform/input/InputBindings.h"
#include "platform/input/InputScript.h"
#include "platform/input/Key.h"
#include "platform/input/SwitchBank.h"

namespace engine {

class Engine;
struct GameTime;

/// One finger on the screen, as the current frame sees it.
struct Touch {
    enum class Phase { Began, Moved, Stationary, Ended };
    long id;
    Vec2 position;  // screen pixels, origin top-left
    Phase phase;
};

/// The player's input as the game reads it, an engine System (Input::of(engine)). Devices and
/// scripts report changes at any time; the state is fixed at the start of each frame, so every
/// component of a frame reads the same values, and a press shorter than a frame is still seen.
///
/// Names come from the bindings (InputBindings): axes read -1, 0 or 1; a button is down in the
/// frame it was pressed, held while pressed, up in the frame it was released. Keys are read
/// directly. The pointer is the mouse or the first finger; its primary button is the left mouse
/// button or that finger.
class Input : public System {
  public:
    /// Scripts are timed by clock, which must outlive the input (the engine's GameTime).
    explicit Input(const GameTime& clock) : clock_(clock) {}
    /// The engine's input; throws std::logic_error when input is not installed.
    static Input& of(Engine& engine);

    // What the game reads.
    /// -1, 0 or 1; 0 for an unknown name.
    float axisRaw(std::string_view axis) const;
    bool button(std::string_view name) const { return buttonState(name, &SwitchBank::held); }
    bool buttonDown(std::string_view name) const {
        return !pressesClaimed_ && buttonState(name, &SwitchBank::down);
    }
    bool buttonUp(std::string_view name) const;
    bool key(Key k) const;
    bool keyDown(Key k) const;
    /// Whether the key itself went down in this frame, claimed or not: what a recording of the
    /// session writes (the press that worked a panel's button is part of the run).
    bool keyWentDown(Key k) const;
    bool keyUp(Key k) const;
    /// A pad button's own state, claimed or not: what a recording of the session writes.
    bool padButtonHeld(GamepadButton b) const;
    bool padButtonWentDown(GamepadButton b) const;
    bool padButtonWentUp(GamepadButton b) const;
    /// A game pad's button as an input track names it: "PadSouth", "PadDpadLeft", "PadStart".
    static std::string trackNameOf(GamepadButton b);
    /// The first key (in Key order) or pad button that went down in this frame: what a
    /// "press the new key" prompt waits for.
    std::optional<Key> anyKeyDown() const;
    std::optional<GamepadButton> anyGamepadButtonDown() const;
    /// Whether a finger has touched the screen since the input started.
    bool touchSeen() const { return touchSeen_; }
    /// Screen pixels, origin top-left.
    Vec2 pointerPosition() const { return pointerInFrame_; }
    /// The primary button (or a touch) went down in this frame.
    bool pointerDown() const { return pointer_.down(0); }
    bool pointerHeld() const { return pointer_.held(0); }
    bool pointerUp() const { return pointer_.up(0); }
    const std::vector<Touch>& touches() const { return touchesInFrame_; }
    /// The keys and buttons pressed in this frame have been taken (a panel's button pressed by
    /// Return, Space or a pad): for the rest of the frame no key or button reads as down, so
    /// the press that closes a panel is no jump or back in the scene below. Held stays held.
    void claimPresses() { pressesClaimed_ = true; }

    /// The bindings in use; may be changed at any time (the next frame reads the new ones).
    const InputBindings& bindings() const { return bindings_; }
    void setBindings(InputBindings bindings);

    // What devices report (the window's event feed, tests).
    void setKey(Key k, bool down) { keys_.set(static_cast<size_t>(k), down); }
    void setGamepadButton(GamepadButton b, bool down) { pads_.set(static_cast<size_t>(b), down); }
    /// -1 to 1.
    void setGamepadAxis(GamepadAxis axis, float value);
    void setPointerPosition(Vec2 pixels) { pointerLive_ = pixels; }
    void setPointerButton(bool down) { pointer_.set(0, down); }
    /// A finger began, moved or ended at a screen point; the first finger also drives the pointer.
    void touch(long id, Vec2 pixels, Touch::Phase phase);

    /// Plays a script from the next frame on, replacing any script playing; its lines take
    /// effect in file order (a line waits for those before it; a 'scene' line waits for its
    /// scene, and once that has loaded, the lines before it still waiting are dropped). Throws
    /// InputScriptError naming the line of an unknown button, key or axis.
    void playScript(const InputScript& script);
    /// Plays a script whose frames and times count from the next scene load, as a kept run's
    /// track does from its level's load (a run watched in the middle of a game).
    void playScriptFromNextLoad(const InputScript& script);
    /// Stops the script playing and lets go of what it holds.
    void stopScript();
    bool playsScript() const { return !script_.empty(); }
    /// Lets go of every key, pad button, stick and the pointer the devices hold, so that a
    /// played-back track starts with nothing of the player's held.
    void releaseDevices();
    /// Told each script line as it takes effect (a recorder of the run follows it).
    void onScriptLine(std::function<void(const InputScript::Line&)> listener) {
        scriptLineListener_ = std::move(listener);
    }

    void beginFrame() override;
    /// Notes the load for the script lines that wait for a scene.
    void sceneLoaded(const Scene& scene) override;

  private:
    bool buttonState(std::string_view name, bool (SwitchBank::*read)(size_t) const) const;
    /// The button an input track's name (trackNameOf) stands for.
    static std::optional<GamepadButton> padButtonNamed(std::string_view name);
    bool aliasState(Key k, bool (SwitchBank::*read)(size_t) const) const;
    float stickValue(GamepadAxis axis) const;
    void applyDueScriptLines();
    void apply(const InputScript::Line& line);
    void checkNames(const InputScript& script) const;
    void latchTouches();

    InputBindings bindings_;
    bool touchSeen_ = false;
    SwitchBank keys_{static_cast<size_t>(Key::Count)};
    SwitchBank pads_{static_cast<size_t>(GamepadButton::Count)};
    bool pressesClaimed_ = false;
    SwitchBank scriptButtons_;  // one per bound button, pressed by scripts
    SwitchBank pointer_{1};
    std::vector<float> sticks_ = std::vector<float>(static_cast<size_t>(GamepadAxis::Count));
    std::vector<float> scriptAxes_;  // one per bound axis
    Vec2 pointerLive_, pointerInFrame_;
    struct Finger {
        long id;
        Vec2 position;
        Touch::Phase phase;
    };
    std::vector<Finger> fingers_;  // live, with the phase since the last frame
    std::vector<Touch> touchesInFrame_;
    long primaryFinger_ = -1;

    std::vector<InputScript::Line> script_;
    std::function<void(const InputScript::Line&)> scriptLineListener_;
    size_t nextScriptLine_ = 0;
    /// A scene load (or the run's start, load 0): where a part of the script counts from.
    struct Moment {
        long frame = 0;
        double seconds = 0;
        long load = 0;  // loads since the input was made
    };
    /// Whether a 'scene' line's scene has loaded since the part before it began.
    bool sceneLineMet(const InputScript::Line& line) const;
    /// A part of a script begins with nothing held: the buttons, axes, keys, pad buttons and
    /// pointer that the part before it left held are let go.
    void releaseWhatTheScriptHolds();
    std::vector<Key> scriptKeys_;
    std::vector<GamepadButton> scriptPads_;
    Moment scriptOrigin_;
    bool scriptWaitsForLoad_ = false;    // playScriptFromNextLoad: no line is due before it
    std::vector<size_t> nextSceneLine_;  // for each line, the first 'scene' line from it on
    std::string lastLoaded_;
    Moment lastLoad_;
    std::vector<InputScript::Line> releasesNextFrame_;  // the second half of taps and clicks
    const GameTime& clock_;
};

/// Adds the input system to an engine with the bindings of assets/settings/input.json (none
/// when the project has no such file), and the TrackPlayback that plays tracks through it. Throws
/// std::runtime_error for a malformed file.
Input& installInput(Engine& engine);

}  // namespace engine
