/*
 * Reads the player's settings from the store over built-in defaults, checks each value and writes
 * every accepted change straight back. read builds the object with the default controls, then
 * readFrom passes each entry through CheckedReader; an empty result leaves the member as it was.
 * Setters change the member and the store but not the running engine, so a change takes effect
 * only once applyTo is called. The static readers ending in In look up a single entry without
 * loading controls. Switches are stored as the numbers 0 and 1, modes, keys and pad buttons by
 * name.
 */
#include "menus/PlayerSettings.h"

#include <cmath>
#include <utility>
#include <vector>

#include "platform/audio/AudioSystem.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/StoredSettings.h"
#include "platform/input/Input.h"

namespace {

constexpr const char* inputFile = "settings/input.json";
constexpr const char* musicKey = "MusicVolume";
constexpr const char* effectsKey = "EffectsVolume";
constexpr const char* fullscreenKey = "Fullscreen";
constexpr const char* scaleKey = "WindowScale";
constexpr const char* vsyncKey = "Vsync";
constexpr const char* flashingKey = "ReducedFlashing";
constexpr const char* ghostKey = "Ghost";
constexpr const char* touchKey = "TouchButtons";
constexpr const char* rendererKey = "Renderer";
// The bound for both reading and setDisplay, so a scale that was written is accepted when read
// back.
constexpr int largestScale = 4;

// An action named "Jump" keeps its key under "Key.Jump" and its pad button under "Pad.Jump", so
// either can be stored or refused without the other.
std::string keyOf(const ControlBindings::Action& action) {
    return "Key." + std::string(action.name);
}

std::string padOf(const ControlBindings::Action& action) {
    return "Pad." + std::string(action.name);
}

}  // namespace

/// Reads stored values one at a time, naming in the log each one it has to ignore.
class CheckedReader {
  public:
    CheckedReader(const engine::StoredSettings& store, engine::Log* log)
        : store_(store), log_(log) {}

    /// A whole number from least to most, if one is stored there.
    std::optional<int> wholeNumber(const char* key, int least, int most) const {
        if (!store_.hasKey(key)) return std::nullopt;
        // When getFloat falls back to its default, NaN cannot be mistaken for a stored number, as
        // 0 could.
        const float value = store_.getFloat(key, std::nanf(""));
        // For a volume from 0 to 100, 100 passes while 55.5 and 101 are refused. The range is
        // checked before the cast below, which therefore loses nothing.
        if (std::isnan(value) || value != std::floor(value) || value < least || value > most) {
            ignore(key, "'" + shown(key) + "' is not a whole number from " + std::to_string(least) +
                            " to " + std::to_string(most));
            return std::nullopt;
        }
        return static_cast<int>(value);
    }

    // Empty means nothing usable is stored, which differs from a stored 0 (off), so the caller's
    // default applies only in the first case. A stored 2 is refused by the range.
    std::optional<bool> onOff(const char* key) const {
        const auto value = wholeNumber(key, 0, 1);
        return value ? std::optional<bool>(*value == 1) : std::nullopt;
    }

    /// A stored name that `named` knows, if one is stored there.
    template <typename T>
    std::optional<T> name(const std::string& key, std::optional<T> (*named)(std::string_view),
                          const char* what) const {
        // An entry that was never stored is normal and passes without a log line; only one that
        // `named` does not know is reported.
        if (!store_.hasKey(key)) return std::nullopt;
        const auto value = named(store_.getString(key, ""));
        if (!value) ignore(key, "'" + shown(key) + "' is not " + what);
        return value;
    }

  private:
    const engine::StoredSettings& store_;
    engine::Log* log_;

    // Gives the stored value as text for the log, whichever kind it is. Text is tried first, with
    // a control character as the default; getting that back means the value is read as a number. A
    // whole 150 prints as "150", 0.5 as "0.500000".
    std::string shown(const std::string& key) const {
        const std::string text = store_.getString(key, "\x1f");
        if (text != "\x1f") return text;
        const float number = store_.getFloat(key);
        return number == std::floor(number) ? std::to_string(static_cast<long>(number))
                                            : std::to_string(number);
    }

    // Only reports; falling back to the default is left to the caller. A null log makes the reader
    // silent.
    void ignore(const std::string& key, const std::string& why) const {
        if (log_) log_->write("Setting " + key + " ignored: " + why + "; the default stands");
    }
};

namespace {

std::optional<PlayerSettings::TouchButtons> touchButtonsNamed(std::string_view name) {
    // Compares against nameOf, so reading and writing share one spelling. A new mode must join
    // this list too, or its stored name would not be recognised.
    for (auto mode : {PlayerSettings::TouchButtons::Always, PlayerSettings::TouchButtons::Never,
                      PlayerSettings::TouchButtons::OnTouch})
        if (PlayerSettings::nameOf(mode) == name) return mode;
    return std::nullopt;
}

}  // namespace

// defaults_ is declared before controls_, so it takes its copy before the parameter is moved from.
// Swapping the two members' declarations would copy an emptied object.
PlayerSettings::PlayerSettings(engine::StoredSettings& store, ControlBindings defaults)
    : store_(store), defaults_(defaults), controls_(std::move(defaults)) {}

PlayerSettings PlayerSettings::read(engine::Engine& engine, engine::Log* log) {
    engine::InputBindings bindings;
    if (engine.assets().exists(inputFile))
        bindings = engine::InputBindings::fromJson(engine.assets().readJson(inputFile), inputFile);
    PlayerSettings settings(engine.settings(), ControlBindings(std::move(bindings)));
    // Set before readFrom, so that this is only the default and a stored choice still replaces it.
    if (engine.application().playsByTouch()) settings.touchButtons_ = TouchButtons::Always;
    settings.readFrom(log);
    return settings;
}

// Each value_or falls back to the member's present value. A stored MusicVolume of 150 gives an
// empty result, and the volume stays at 100.
void PlayerSettings::readFrom(engine::Log* log) {
    const CheckedReader reader(store_, log);
    musicVolume_ = reader.wholeNumber(musicKey, 0, 100).value_or(musicVolume_);
    effectsVolume_ = reader.wholeNumber(effectsKey, 0, 100).value_or(effectsVolume_);
    display_.fullscreen = reader.onOff(fullscreenKey).value_or(display_.fullscreen);
    display_.scale =
        reader.wholeNumber(scaleKey, engine::Display::fit, largestScale).value_or(display_.scale);
    display_.vsync = reader.onOff(vsyncKey).value_or(display_.vsync);
    reducedFlashing_ = reader.onOff(flashingKey).value_or(reducedFlashing_);
    ghost_ = reader.onOff(ghostKey).value_or(ghost_);
    touchButtons_ = reader.name(touchKey, touchButtonsNamed, "always, never or on touch")
                        .value_or(touchButtons_);
    readControls(reader, log);
}

void PlayerSettings::readControls(const CheckedReader& reader, engine::Log* log) {
    // The actions with a stored key let go of their defaults first, so keys swapped between
    // two actions (each the other's default) are read back; a stored key that another action
    // holds all the same is refused as a rebinding would be, and that action keeps its default.
    struct Stored {
        const ControlBindings::Action& action;
        std::optional<engine::Key> key;
        std::optional<engine::GamepadButton> button;
    };
    // Two passes are needed: every action with a usable entry is cleared before the first one is
    // bound, or the outcome would depend on which action came first.
    std::vector<Stored> stored;
    for (const auto& action : ControlBindings::actions()) {
        Stored entry{action, reader.name(keyOf(action), engine::keyNamed, "a key"),
                     reader.name(padOf(action), engine::gamepadButtonNamed, "a pad button")};
        // A name that is not a key leaves the entry empty, so that action keeps its default here.
        if (entry.key) controls_.setKeys(action, {});
        if (entry.button) controls_.setPadButtons(action, {});
        stored.push_back(entry);
    }
    const auto refuse = [log](const std::string& name, const std::string& why) {
        if (log) log->write("Setting " + name + " ignored: " + why + "; the default stands");
    };
    // Binding follows the order of the action list: when two actions are stored with the same key,
    // the earlier one gets it and the later is refused.
    for (const Stored& entry : stored) {
        if (entry.key)
            if (const auto refused = controls_.bindKey(entry.action, *entry.key)) {
                // The first pass took this action's keys away, so without this a refused action
                // would be left with none.
                controls_.setKeys(entry.action, std::as_const(defaults_).keysOf(entry.action));
                refuse(keyOf(entry.action), *refused);
            }
        if (entry.button)
            if (const auto refused = controls_.bindPadButton(entry.action, *entry.button)) {
                controls_.setPadButtons(entry.action,
                                        std::as_const(defaults_).padButtonsOf(entry.action));
                refuse(padOf(entry.action), *refused);
            }
    }
}

// With no log a bad value passes silently, and the fallback matches the member's initial value.
bool PlayerSettings::reducedFlashingIn(const engine::StoredSettings& store) {
    return CheckedReader(store, nullptr).onOff(flashingKey).value_or(false);
}

bool PlayerSettings::ghostIn(const engine::StoredSettings& store) {
    return CheckedReader(store, nullptr).onOff(ghostKey).value_or(false);
}

PlayerSettings::TouchButtons PlayerSettings::touchButtonsIn(const engine::StoredSettings& store,
                                                            bool phone) {
    // The phone flag picks the same default that read picks from playsByTouch; keep the two in
    // step. The description is left blank because it would only appear in the log.
    return CheckedReader(store, nullptr)
        .name(touchKey, touchButtonsNamed, "")
        .value_or(phone ? TouchButtons::Always : TouchButtons::OnTouch);
}

// Needs just the store, so it can run without an engine. The choice is kept in no member, and
// applyTo does not carry it.
engine::RendererChoice PlayerSettings::rendererIn(const engine::StoredSettings& store,
                                                  engine::Log* log) {
    return CheckedReader(store, log)
        .name(rendererKey, engine::rendererChoiceNamed, "auto, gpu or software")
        .value_or(engine::RendererChoice::Automatic);
}

void PlayerSettings::applyTo(engine::Engine& engine) const {
    // An engine without an audio or input system skips that part. Dividing by 100.0f turns 55 into
    // 0.55; an integer division would give 0.
    if (auto* audio = engine.system<engine::AudioSystem>()) {
        audio->setLevel(engine::Mix::Music, musicVolume_ / 100.0f);
        audio->setLevel(engine::Mix::Effects, effectsVolume_ / 100.0f);
    }
    if (auto* input = engine.system<engine::Input>()) input->setBindings(controls_.bindings());
    engine.application().setDisplay(display_);
}

// These words are also the stored form, so changing one makes choices already saved under it
// unreadable.
std::string_view PlayerSettings::nameOf(TouchButtons mode) {
    switch (mode) {
        case TouchButtons::Always:
            return "always";
        case TouchButtons::Never:
            return "never";
        case TouchButtons::OnTouch:
            break;
    }
    return "on touch";
}

void PlayerSettings::setMusicVolume(int volume) {
    // Clamping before storing keeps the entry within what readFrom accepts: 130 is kept and stored
    // as 100.
    musicVolume_ = std::clamp(volume, 0, 100);
    store_.setFloat(musicKey, static_cast<float>(musicVolume_));
}

void PlayerSettings::setEffectsVolume(int volume) {
    effectsVolume_ = std::clamp(volume, 0, 100);
    store_.setFloat(effectsKey, static_cast<float>(effectsVolume_));
}

void PlayerSettings::setDisplay(const engine::Display& display) {
    display_ = display;
    // Only the member's scale is clamped, and the entries below are written from the member, so
    // the store matches what applyTo hands over.
    display_.scale = std::clamp(display_.scale, engine::Display::fit, largestScale);
    store_.setFloat(fullscreenKey, display_.fullscreen ? 1.0f : 0.0f);
    store_.setFloat(scaleKey, static_cast<float>(display_.scale));
    store_.setFloat(vsyncKey, display_.vsync ? 1.0f : 0.0f);
}

void PlayerSettings::setReducedFlashing(bool reduced) {
    reducedFlashing_ = reduced;
    store_.setFloat(flashingKey, reduced ? 1.0f : 0.0f);
}

void PlayerSettings::setGhost(bool shown) {
    ghost_ = shown;
    store_.setFloat(ghostKey, shown ? 1.0f : 0.0f);
}

void PlayerSettings::setTouchButtons(TouchButtons mode) {
    touchButtons_ = mode;
    store_.setString(touchKey, std::string(nameOf(mode)));
}

std::optional<std::string> PlayerSettings::bindKey(const ControlBindings::Action& action,
                                                   engine::Key key) {
    auto refused = controls_.bindKey(action, key);
    // Stored only once the binding was accepted, so a refused key leaves the earlier entry in
    // place. The name written here is what readControls later looks up with keyNamed.
    if (!refused) store_.setString(keyOf(action), std::string(engine::nameOf(key)));
    return refused;
}

std::optional<std::string> PlayerSettings::bindPadButton(const ControlBindings::Action& action,
                                                         engine::GamepadButton button) {
    auto refused = controls_.bindPadButton(action, button);
    if (!refused) store_.setString(padOf(action), std::string(engine::nameOf(button)));
    return refused;
}

// Deletes the entries rather than storing the defaults, so later reads follow the input file even
// if its bindings change.
void PlayerSettings::resetControls() {
    controls_ = defaults_;
    for (const auto& action : ControlBindings::actions()) {
        store_.deleteKey(keyOf(action));
        store_.deleteKey(padOf(action));
    }
}
