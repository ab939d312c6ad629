/*
 * Runs a small two-state dialogue: Listen starts waiting, onFrame watches for a press, and answer
 * ends the wait and shows the result. An accepted press goes through PlayerSettings, which stores
 * it, and applyTo then makes it work at once. Outside the wait the label is rebuilt each frame
 * from the live bindings.
 */
#include "menus/RebindButton.h"

#include "menus/PlayerSettings.h"
#include "platform/core/Engine.h"
#include "platform/core/GameTime.h"
#include "platform/input/Input.h"

void RebindButton::Listen() {
    // After an answer in frame 100, calls in frames 100 and 101 are ignored and frame 102 listens
    // again.
    if (answeredFrame_ >= time().frameCount - 1) return;
    listening_ = true;
    if (label) label->setText(std::string(ControlBindings::actionNamed(action)->label) + ": ...");
    if (message) message->setText(pad ? "Press a pad button" : "Press a key (Escape: keep it)");
}

void RebindButton::onFrame() {
    const auto* bound = ControlBindings::actionNamed(action);
    if (!bound) return;
    auto& input = engine::Input::of(engine());
    if (listening_) {
        // Tested before other keys, so Escape cancels in pad mode too and is never bound here.
        if (input.keyDown(engine::Key::Escape)) {
            answer("");
        } else if (const auto key = pad ? std::nullopt : input.anyKeyDown()) {
            // Read afresh, so changes stored elsewhere since the last press are not overwritten by
            // applyTo.
            PlayerSettings settings = PlayerSettings::read(engine());
            const auto refused = settings.bindKey(*bound, *key);
            settings.applyTo(engine());
            answer(refused.value_or(std::string(bound->label) + " is now " +
                                    std::string(engine::nameOf(*key))));
        } else if (const auto button = pad ? input.anyGamepadButtonDown() : std::nullopt) {
            PlayerSettings settings = PlayerSettings::read(engine());
            const auto refused = settings.bindPadButton(*bound, *button);
            settings.applyTo(engine());
            answer(refused.value_or(std::string(bound->label) + " is now the pad's " +
                                    std::string(engine::nameOf(*button))));
        }
    }
    // Not an else: an answer given above refreshes the label within the same frame.
    if (!listening_ && label) {
        const ControlBindings controls(input.bindings());
        label->setText(std::string(bound->label) + ": " +
                       (pad ? controls.padNames(*bound) : controls.keyNames(*bound)));
    }
}

void RebindButton::answer(const std::string& text) {
    listening_ = false;
    answeredFrame_ = time().frameCount;
    if (message) message->setText(text);
}

void RebindButton::describe(engine::Describer<RebindButton>& d) {
    d.field("action", &RebindButton::action)
        .field("pad", &RebindButton::pad)
        .field("label", &RebindButton::label)
        .field("message", &RebindButton::message)
        .operation("Listen", &RebindButton::Listen);
}
