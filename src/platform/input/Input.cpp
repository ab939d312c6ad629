/*
 * Gathers what devices and scripts report and answers the game's questions about it. The setters
 * and touch() change live state; beginFrame() first plays the script lines that are due and then
 * latches switches, pointer and touches, so the queries read values fixed for the frame. A script
 * is a cursor over its lines, timed from scriptOrigin_, which moves to the latest scene load
 * whenever the script passes a scene line. Script buttons and axes have storage of their own,
 * while script keys and pad buttons share the devices' banks and are listed so that they can be
 * let go.
 */
#include "platform/input/Input.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "platform/core/Engine.h"
#include "platform/input/TrackPlayback.h"

namespace engine {

namespace {

/// Frame lengths are floats: a time line is due once game time is this close to it (seconds).
constexpr double timeTolerance = 1e-5;

float signOf(float v) {
    return v > 0 ? 1.0f : (v < 0 ? -1.0f : 0.0f);
}

// Turns a tap's or press's line into its second half; the name stays, so apply() finds the same
// button or key again.
InputScript::Line releaseOf(InputScript::Line press) {
    press.action = InputScript::Action::Release;
    return press;
}

size_t indexOf(Key k) {
    return static_cast<size_t>(k);
}
size_t indexOf(GamepadButton b) {
    return static_cast<size_t>(b);
}

// The member pointer picks which state is read (held, down or up), so one helper serves all three.
// An empty source list reads false.
template <class E>
bool any(const SwitchBank& bank, const std::vector<E>& sources,
         bool (SwitchBank::*read)(size_t) const) {
    return std::any_of(sources.begin(), sources.end(),
                       [&](E e) { return (bank.*read)(indexOf(e)); });
}

}  // namespace

Input& Input::of(Engine& engine) {
    auto* input = engine.system<Input>();
    if (!input) throw std::logic_error("no input: call engine::installInput at start-up");
    return *input;
}

// The script's buttons and axes are indexed like the bound ones, so both are rebuilt to the new
// sizes. Whatever a script held there is thereby let go.
void Input::setBindings(InputBindings bindings) {
    bindings_ = std::move(bindings);
    scriptButtons_ = SwitchBank(bindings_.buttons.size());
    scriptAxes_.assign(bindings_.axes.size(), 0.0f);
}

// Makes a stick digital: with a dead zone of 0.3, 0.25 reads 0, while 0.5 reads 1 and -0.8 reads
// -1.
float Input::stickValue(GamepadAxis axis) const {
    const float v = sticks_[static_cast<size_t>(axis)];
    return std::abs(v) < bindings_.stickDeadZone ? 0.0f : signOf(v);
}

// Adds up script, keys, pad buttons and sticks, and keeps only the sign. Opposite keys held
// together give 1 - 1 = 0; a positive key with a stick pushed the same way gives 2, which reads as
// 1.
float Input::axisRaw(std::string_view axis) const {
    const int index = bindings_.axisIndex(axis);
    if (index < 0) return 0;
    const AxisBinding& b = bindings_.axes[static_cast<size_t>(index)];
    float sum = scriptAxes_[static_cast<size_t>(index)];
    sum += static_cast<float>(any(keys_, b.positiveKeys, &SwitchBank::held)) -
           static_cast<float>(any(keys_, b.negativeKeys, &SwitchBank::held));
    sum += static_cast<float>(any(pads_, b.positiveButtons, &SwitchBank::held)) -
           static_cast<float>(any(pads_, b.negativeButtons, &SwitchBank::held));
    for (GamepadAxis stick : b.sticks)
        sum += b.invertSticks ? -stickValue(stick) : stickValue(stick);
    return signOf(sum);
}

// A button is in the asked state when its script switch or any one of its keys or pad buttons is.
// So a second bound key going down while the first is held reads as down again.
bool Input::buttonState(std::string_view name, bool (SwitchBank::*read)(size_t) const) const {
    const int index = bindings_.buttonIndex(name);
    if (index < 0) return false;
    const ButtonBinding& b = bindings_.buttons[static_cast<size_t>(index)];
    return (scriptButtons_.*read)(static_cast<size_t>(index)) || any(keys_, b.keys, read) ||
           any(pads_, b.gamepadButtons, read);
}

// Releasing one of two bound keys is no release while the other is still held, hence the check
// that nothing holds the button.
bool Input::buttonUp(std::string_view name) const {
    return buttonState(name, &SwitchBank::up) && !button(name);
}

// A key may appear in several aliases, so the search goes on past an alias whose pad buttons are
// not in the asked state.
bool Input::aliasState(Key k, bool (SwitchBank::*read)(size_t) const) const {
    for (const KeyAlias& alias : bindings_.keyAliases)
        if (alias.key == k && any(pads_, alias.gamepadButtons, read)) return true;
    return false;
}

bool Input::key(Key k) const {
    return keys_.held(indexOf(k)) || aliasState(k, &SwitchBank::held);
}

// A claim hides only the press: key() and keyUp() do not look at pressesClaimed_.
bool Input::keyDown(Key k) const {
    return !pressesClaimed_ && (keys_.down(indexOf(k)) || aliasState(k, &SwitchBank::down));
}

bool Input::keyWentDown(Key k) const {
    return keys_.down(indexOf(k));
}

// Reads the bank itself, so a claimed press is still found and a pad button aliased to a key is
// not reported as that key.
std::optional<Key> Input::anyKeyDown() const {
    for (size_t i = 0; i < keys_.size(); ++i)
        if (keys_.down(i)) return static_cast<Key>(i);
    return std::nullopt;
}

std::optional<GamepadButton> Input::anyGamepadButtonDown() const {
    for (size_t i = 0; i < pads_.size(); ++i)
        if (pads_.down(i)) return static_cast<GamepadButton>(i);
    return std::nullopt;
}

bool Input::keyUp(Key k) const {
    return (keys_.up(indexOf(k)) || aliasState(k, &SwitchBank::up)) && !key(k);
}

// Sticks have no latched copy; axisRaw() reads the value stored here.
void Input::setGamepadAxis(GamepadAxis axis, float value) {
    sticks_[static_cast<size_t>(axis)] = std::clamp(value, -1.0f, 1.0f);
}

void Input::touch(long id, Vec2 pixels, Touch::Phase phase) {
    auto finger = std::find_if(fingers_.begin(), fingers_.end(),
                               [id](const Finger& f) { return f.id == id; });
    if (finger == fingers_.end()) {
        // A finger is only taken on when it begins; a move or an end for an unknown id is ignored.
        if (phase != Touch::Phase::Began) return;
        touchSeen_ = true;
        fingers_.push_back({id, pixels, phase});
    } else {
        finger->position = pixels;
        // Began or Ended within the frame stays visible as such.
        if (finger->phase != Touch::Phase::Began || phase == Touch::Phase::Ended)
            finger->phase = phase;
    }
    // The first finger to begin while none is primary drives the pointer until it ends. Script
    // touches use id -1, which equals the "no primary" value, so they pass the next test only
    // while no other finger is primary.
    if (phase == Touch::Phase::Began && primaryFinger_ < 0) primaryFinger_ = id;
    if (id != primaryFinger_) return;
    pointerLive_ = pixels;
    if (phase == Touch::Phase::Began) setPointerButton(true);
    if (phase == Touch::Phase::Ended) {
        setPointerButton(false);
        primaryFinger_ = -1;
    }
}

// Copies the live fingers for the frame, then ages them. A finger that begins before frame 10 and
// ends before frame 12, without moving, reads Began in 10, Stationary in 11 and Ended in 12, and
// is gone in 13.
void Input::latchTouches() {
    touchesInFrame_.clear();
    for (Finger& f : fingers_) {
        touchesInFrame_.push_back({f.id, f.position, f.phase});
        if (f.phase == Touch::Phase::Began || f.phase == Touch::Phase::Moved)
            f.phase = Touch::Phase::Stationary;
    }
    // Erased only after the copy above, so the game sees each end for one frame.
    std::erase_if(fingers_, [](const Finger& f) { return f.phase == Touch::Phase::Ended; });
}

bool Input::padButtonHeld(GamepadButton b) const {
    return pads_.held(indexOf(b));
}

bool Input::padButtonWentDown(GamepadButton b) const {
    return pads_.down(indexOf(b));
}

bool Input::padButtonWentUp(GamepadButton b) const {
    return pads_.up(indexOf(b)) && !padButtonHeld(b);
}

namespace {
constexpr std::string_view padPrefix = "Pad";
}  // namespace

std::string Input::trackNameOf(GamepadButton b) {
    return std::string(padPrefix) + std::string(nameOf(b));
}

// Undoes trackNameOf(): "PadSouth" is looked up as "South". A name without the prefix, or with an
// unknown rest, gives nothing.
std::optional<GamepadButton> Input::padButtonNamed(std::string_view name) {
    if (!name.starts_with(padPrefix)) return std::nullopt;
    return gamepadButtonNamed(name.substr(padPrefix.size()));
}

// apply() uses these lookups without testing them, so every name must resolve here. playScript()
// calls this before it changes anything, so a script that throws leaves the one in play as it was.
void Input::checkNames(const InputScript& script) const {
    for (const InputScript::Line& line : script.lines()) {
        auto fail = [&](const std::string& what) {
            throw InputScriptError(script.source() + ":" + std::to_string(line.number) + ": " +
                                   what);
        };
        switch (line.action) {
            case InputScript::Action::Press:
            case InputScript::Action::Release:
            case InputScript::Action::Tap:
                if (bindings_.buttonIndex(line.name) < 0 && !keyNamed(line.name) &&
                    !padButtonNamed(line.name))
                    fail("no button or key named " + InputScript::quoted(line.name));
                break;
            case InputScript::Action::Axis:
                if (bindings_.axisIndex(line.name) < 0)
                    fail("no axis named " + InputScript::quoted(line.name));
                break;
            default:
                break;
        }
    }
}

void Input::playScript(const InputScript& script) {
    checkNames(script);
    script_ = script.lines();
    nextScriptLine_ = 0;
    // Keeps the load count but zeroes frame and seconds: the first part counts from the start of
    // the clock, and its scene line still needs a load later than this moment.
    scriptOrigin_ = lastLoad_;
    scriptOrigin_.frame = scriptOrigin_.seconds = 0;  // frames and times of the run
    // Filled from the back, with one extra slot meaning "no scene line left". For the lines press,
    // scene, tap it holds 1, 1, 3, 3.
    nextSceneLine_.assign(script_.size() + 1, script_.size());
    for (size_t i = script_.size(); i-- > 0;)
        nextSceneLine_[i] =
            script_[i].action == InputScript::Action::Scene ? i : nextSceneLine_[i + 1];
}

void Input::playScriptFromNextLoad(const InputScript& script) {
    // playScript() may throw, so the waiting flag is set only after it has accepted the script.
    playScript(script);
    scriptWaitsForLoad_ = true;
}

void Input::stopScript() {
    releaseWhatTheScriptHolds();
    script_.clear();
    releasesNextFrame_.clear();
    nextScriptLine_ = 0;
    scriptWaitsForLoad_ = false;
}

// Changes live state only, so the game sees the releases after the next latch. Fingers are marked
// Ended rather than erased, so that latchTouches() still reports their end.
void Input::releaseDevices() {
    for (size_t k = 0; k < keys_.size(); ++k) keys_.set(k, false);
    for (size_t b = 0; b < pads_.size(); ++b) pads_.set(b, false);
    std::fill(sticks_.begin(), sticks_.end(), 0.0f);
    setPointerButton(false);
    for (Finger& finger : fingers_) finger.phase = Touch::Phase::Ended;
}

// Script keys and pad buttons sit in the same banks as the player's, so only those listed by
// apply() are let go. The pointer is released whoever pressed it.
void Input::releaseWhatTheScriptHolds() {
    for (size_t b = 0; b < scriptButtons_.size(); ++b) scriptButtons_.set(b, false);
    std::fill(scriptAxes_.begin(), scriptAxes_.end(), 0.0f);
    for (const Key k : scriptKeys_) setKey(k, false);
    for (const GamepadButton b : scriptPads_) setGamepadButton(b, false);
    scriptKeys_.clear();
    scriptPads_.clear();
    setPointerButton(false);
}

// The name alone would also match the scene that was already there when the part began. If the
// part began at load 2, reloading that same scene makes load 3 and meets the line.
bool Input::sceneLineMet(const InputScript::Line& line) const {
    return lastLoaded_ == line.name && lastLoad_.load > scriptOrigin_.load;
}

void Input::apply(const InputScript::Line& line) {
    using Action = InputScript::Action;
    const bool pressing = line.action != Action::Release;
    switch (line.action) {
        case Action::Press:
        case Action::Release:
        case Action::Tap:
            // A bound button wins over a pad button, and that over a key. A name that is both a
            // button and a key therefore moves the script's own switch and leaves the key alone.
            if (const int b = bindings_.buttonIndex(line.name); b >= 0) {
                scriptButtons_.set(static_cast<size_t>(b), pressing);
            } else if (const auto pad = padButtonNamed(line.name)) {
                setGamepadButton(*pad, pressing);
                if (pressing) scriptPads_.push_back(*pad);
            } else {
                setKey(*keyNamed(line.name), pressing);
                if (pressing) scriptKeys_.push_back(*keyNamed(line.name));
            }
            break;
        case Action::Axis:
            // The value stays until another axis line changes it or the script's holds are
            // released.
            scriptAxes_[static_cast<size_t>(bindings_.axisIndex(line.name))] = line.value;
            break;
        case Action::Pointer:
            setPointerPosition(line.point);
            break;
        case Action::Click:
        case Action::Hold:
            setPointerPosition(line.point);
            setPointerButton(true);
            break;
        case Action::Lift:
            setPointerButton(false);
            break;
        case Action::Touch:
            touch(-1, line.point, Touch::Phase::Began);
            break;
        case Action::Step:   // the runner's business
        case Action::Scene:  // a wait, not an action
            break;
    }
}

// Runs before the latches of beginFrame(). A tap pressed in frame N is released here in frame N +
// 1, so it is held for one frame. The releases come first, even while the script waits for a load.
void Input::applyDueScriptLines() {
    for (const InputScript::Line& release : releasesNextFrame_) {
        if (release.action == InputScript::Action::Touch)
            touch(-1, release.point, Touch::Phase::Ended);
        else if (release.action == InputScript::Action::Click)
            setPointerButton(false);
        else
            apply(releaseOf(release));
    }
    releasesNextFrame_.clear();
    if (scriptWaitsForLoad_) return;
    // A part of the script ends once the next part's scene has loaded.
    if (nextScriptLine_ < script_.size()) {
        const size_t next = nextSceneLine_[nextScriptLine_];
        if (next < script_.size() && sceneLineMet(script_[next])) nextScriptLine_ = next;
    }
    for (; nextScriptLine_ < script_.size(); ++nextScriptLine_) {
        const InputScript::Line& line = script_[nextScriptLine_];
        if (line.action == InputScript::Action::Scene) {
            if (!sceneLineMet(line)) break;
            // Later lines count from this load. The load count moves too, so two scene lines in a
            // row with the same name need two loads.
            scriptOrigin_ = lastLoad_;
            releaseWhatTheScriptHolds();
            continue;
        }
        // With the origin at 10 s, a line at 0.5 s is due from 10.49999 s on. With the origin at
        // frame 120, a line at frame 30 is due at frame 150.
        const bool due = line.byTime
                             ? clock_.time + timeTolerance >= scriptOrigin_.seconds + line.seconds
                             : clock_.frameCount >= scriptOrigin_.frame + line.frame;
        if (!due) break;
        apply(line);
        // The listener hears of a tap, click or touch once, at its press; the release in the next
        // frame is not reported.
        if (scriptLineListener_) scriptLineListener_(line);
        using Action = InputScript::Action;
        if (line.action == Action::Tap || line.action == Action::Click ||
            line.action == Action::Touch)
            releasesNextFrame_.push_back(line);
    }
}

// The script goes before the latches so that its lines show in this same frame; after them they
// would show one frame late. The claim is lifted first, as it covers just the frame it was made
// in.
void Input::beginFrame() {
    pressesClaimed_ = false;
    applyDueScriptLines();
    keys_.latch();
    pads_.latch();
    scriptButtons_.latch();
    pointer_.latch();
    pointerInFrame_ = pointerLive_;
    latchTouches();
}

void Input::sceneLoaded(const Scene& scene) {
    lastLoaded_ = scene.name();
    // The count rises with each load, which lets sceneLineMet() tell a reload from the load before
    // it.
    lastLoad_ = {clock_.frameCount, clock_.time, lastLoad_.load + 1};
    if (scriptWaitsForLoad_) {
        scriptWaitsForLoad_ = false;
        scriptOrigin_ = lastLoad_;
    }
}

// TrackPlayback is built on the input, so the input is added first. Without a settings file the
// bindings stay as a new Input has them.
Input& installInput(Engine& engine) {
    auto& input = engine.addSystem(std::make_unique<Input>(engine.time()));
    const std::string file = "settings/input.json";
    if (engine.assets().exists(file))
        input.setBindings(InputBindings::fromJson(engine.assets().readJson(file), file));
    engine.addSystem(std::make_unique<TrackPlayback>(engine, input));
    return input;
}

}  // namespace engine
