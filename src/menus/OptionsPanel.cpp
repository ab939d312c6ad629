/*
 * Runs the options page as a view of PlayerSettings, with no copy of the settings kept in the
 * panel. A button's operation passes a small change to update, which reads the settings, changes
 * them, applies them to the engine and redraws the page. Display changes go through updateDisplay
 * first, which wraps them for update. Opening the page draws it by the same show, so labels and
 * sliders have one source.
 */
#include "menus/OptionsPanel.h"

#include "menus/PlayerSettings.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"

namespace {

constexpr int volumeStep = 10;
// NextScale counts from 0 to this, so raising it adds a further window size to the cycle.
constexpr int largestScale = 4;

std::string onOff(bool on) {
    return on ? "on" : "off";
}

}  // namespace

// Runs whenever the panel is enabled, not just the first time, so settings changed elsewhere in
// the meantime show on reopening.
void OptionsPanel::onEnable() {
    // In a browser page the canvas is as large as the page makes it and the browser paces the
    // frames: the window's scale and vsync buttons would change nothing there.
    const bool inPage = engine().application().platform() == engine::Platform::Web;
    // Pointers to the members spare a copy of the references. A label that is unset or has no
    // parent is passed over, and the parent is switched rather than the label so that the whole
    // button goes.
    for (const engine::Ref<engine::Text>* label : {&scaleLabel, &vsyncLabel})
        if (*label && (*label)->transform().parent())
            (*label)->transform().parent()->gameObject().setActive(!inPage);
    show(PlayerSettings::read(engine()));
}

// The settings are read anew for each change, so a press never writes back values from an earlier
// one. Since show gets the same object after the change, the page displays what the setters kept,
// not what was asked for. The template can stay in this source file because its callers are all
// here.
template <typename Change>
void OptionsPanel::update(Change change) {
    PlayerSettings settings = PlayerSettings::read(engine());
    change(settings);
    settings.applyTo(engine());
    show(settings);
}

// Each control is optional: one that is not set is skipped and the others are still updated.
void OptionsPanel::show(const PlayerSettings& settings) {
    const auto volume = [](engine::Ref<engine::Slider>& slider, engine::Ref<engine::Text>& label,
                           const char* name, int value) {
        // The range is set before the value, so that the value is placed on the 0 to 100 scale and
        // not on whatever range the slider had.
        if (slider) {
            slider->setRange(0, 100);
            slider->setValue(static_cast<float>(value));
        }
        if (label) label->setText(std::string(name) + ": " + std::to_string(value));
    };
    volume(musicSlider, musicLabel, "Music", settings.musicVolume());
    volume(effectsSlider, effectsLabel, "Effects", settings.effectsVolume());
    const engine::Display& display = settings.display();
    if (fullscreenLabel)
        fullscreenLabel->setText(display.fullscreen ? "Full screen" : "In a window");
    // The fit value is a marker and not a factor, so it has to be caught before the number is
    // printed: a scale of 3 reads "Window: 3x".
    if (scaleLabel)
        scaleLabel->setText(display.scale == engine::Display::fit
                                ? std::string("Window: fit")
                                : "Window: " + std::to_string(display.scale) + "x");
    if (vsyncLabel) vsyncLabel->setText("Vsync: " + onOff(display.vsync));
    if (flashingLabel)
        flashingLabel->setText("Reduced flashing: " + onOff(settings.reducedFlashing()));
    if (ghostLabel) ghostLabel->setText("Ghost: " + onOff(settings.ghost()));
    if (touchLabel)
        touchLabel->setText("Touch buttons: " +
                            std::string(PlayerSettings::nameOf(settings.touchButtons())));
}

// The step is not limited here: from 5 the setter is handed -5, and the page shows what
// musicVolume() returns afterwards. The other three volume buttons work the same way.
void OptionsPanel::MusicDown() {
    update([](PlayerSettings& s) { s.setMusicVolume(s.musicVolume() - volumeStep); });
}

void OptionsPanel::MusicUp() {
    update([](PlayerSettings& s) { s.setMusicVolume(s.musicVolume() + volumeStep); });
}

void OptionsPanel::EffectsDown() {
    update([](PlayerSettings& s) { s.setEffectsVolume(s.effectsVolume() - volumeStep); });
}

void OptionsPanel::EffectsUp() {
    update([](PlayerSettings& s) { s.setEffectsVolume(s.effectsVolume() + volumeStep); });
}

// Changes a copy of the whole display record and sets it back, so fields the change does not touch
// keep their values. Capturing `change` by reference is enough, as update calls the lambda before
// it returns.
template <typename Change>
void OptionsPanel::updateDisplay(Change change) {
    update([&change](PlayerSettings& s) {
        engine::Display display = s.display();
        change(display);
        s.setDisplay(display);
    });
}

void OptionsPanel::ToggleFullscreen() {
    updateDisplay([](engine::Display& d) { d.fullscreen = !d.fullscreen; });
}

// The wrap gives (4 + 1) % 5 = 0 and then (0 + 1) % 5 = 1, so the cycle relies on 0 being
// engine::Display::fit, the value that show labels "fit".
void OptionsPanel::NextScale() {
    // 1×, 2×, 3×, 4×, fit, 1×, …
    updateDisplay([](engine::Display& d) { d.scale = (d.scale + 1) % (largestScale + 1); });
}

void OptionsPanel::ToggleVsync() {
    updateDisplay([](engine::Display& d) { d.vsync = !d.vsync; });
}

void OptionsPanel::ToggleFlashing() {
    update([](PlayerSettings& s) { s.setReducedFlashing(!s.reducedFlashing()); });
}

void OptionsPanel::ToggleGhost() {
    update([](PlayerSettings& s) { s.setGhost(!s.ghost()); });
}

void OptionsPanel::NextTouchButtons() {
    using Mode = PlayerSettings::TouchButtons;
    // Goes round OnTouch, Always, Never and back to OnTouch; a mode added to the enum would fall
    // into the last branch until it gets its own.
    update([](PlayerSettings& s) {
        const Mode next = s.touchButtons() == Mode::OnTouch  ? Mode::Always
                          : s.touchButtons() == Mode::Always ? Mode::Never
                                                             : Mode::OnTouch;
        s.setTouchButtons(next);
    });
}

// Goes through update like the rest, so the reset controls are applied to the engine at once; no
// label of this panel shows them.
void OptionsPanel::ResetControls() {
    update([](PlayerSettings& s) { s.resetControls(); });
}

// The operations are registered by text name, so renaming a method leaves the name given here as
// it was.
void OptionsPanel::describe(engine::Describer<OptionsPanel>& d) {
    d.field("musicSlider", &OptionsPanel::musicSlider)
        .field("effectsSlider", &OptionsPanel::effectsSlider)
        .field("musicLabel", &OptionsPanel::musicLabel)
        .field("effectsLabel", &OptionsPanel::effectsLabel)
        .field("fullscreenLabel", &OptionsPanel::fullscreenLabel)
        .field("scaleLabel", &OptionsPanel::scaleLabel)
        .field("vsyncLabel", &OptionsPanel::vsyncLabel)
        .field("flashingLabel", &OptionsPanel::flashingLabel)
        .field("touchLabel", &OptionsPanel::touchLabel)
        .field("ghostLabel", &OptionsPanel::ghostLabel)
        .operation("MusicDown", &OptionsPanel::MusicDown)
        .operation("MusicUp", &OptionsPanel::MusicUp)
        .operation("EffectsDown", &OptionsPanel::EffectsDown)
        .operation("EffectsUp", &OptionsPanel::EffectsUp)
        .operation("ToggleFullscreen", &OptionsPanel::ToggleFullscreen)
        .operation("NextScale", &OptionsPanel::NextScale)
        .operation("ToggleVsync", &OptionsPanel::ToggleVsync)
        .operation("ToggleFlashing", &OptionsPanel::ToggleFlashing)
        .operation("NextTouchButtons", &OptionsPanel::NextTouchButtons)
        .operation("ToggleGhost", &OptionsPanel::ToggleGhost)
        .operation("ResetControls", &OptionsPanel::ResetControls);
}
