/*
 * Lets the player type digits into a text component and step the number up or down. The text
 * component holds the only copy of the value, so typing and stepping both read it, change it and
 * write it back. Focus starts with a click on the object's button and ends on Return, a press
 * elsewhere, disabling, or another field taking it.
 */
#include "platform/ui/InputField.h"

#include <algorithm>
#include <charconv>
#include <string>

#include "platform/core/Engine.h"
#include "platform/input/Input.h"
#include "platform/ui/Button.h"
#include "platform/ui/UiSystem.h"

namespace engine {

void InputField::onCreate() {
    if (auto* button = gameObject().getComponent<Button>())
        button->addClickListener([this] { focus(); });
    showFocus();
}

void InputField::focus() {
    // Visiting every object's fields keeps at most one focused, so a key is not typed into two.
    engine().forEachObject([this](GameObject& object) {
        for (InputField* other : object.getComponents<InputField>())
            if (other != this) other->unfocus();
    });
    focused_ = true;
    showFocus();
}

void InputField::unfocus() {
    focused_ = false;
    showFocus();
}

void InputField::onDisable() {
    unfocus();
}

void InputField::onFrame() {
    if (!focused_) return;
    // Losing focus comes before typing, so digits pressed in the same frame as Return are dropped.
    if (Input::of(engine()).keyDown(Key::Return) || pressedElsewhere()) return unfocus();
    typeKeys();
}

void InputField::typeKeys() {
    const Input& input = Input::of(engine());
    std::string text = textComponent->text();
    if (input.keyDown(Key::Backspace) && !text.empty()) text.pop_back();
    for (int digit = 0; digit <= 9; ++digit) {
        // Checked again for each digit: with a limit of 3 and "12" entered, pressing 3 and 4 in
        // one frame gives "123". A limit of zero or less means none.
        const bool roomLeft =
            characterLimit_ <= 0 || static_cast<int>(text.size()) < characterLimit_;
        if (roomLeft && input.keyDown(static_cast<Key>(static_cast<int>(Key::Digit0) + digit)))
            text += static_cast<char>('0' + digit);
    }
    textComponent->setText(std::move(text));
}

void InputField::StepUp() {
    step(+1);
}

void InputField::StepDown() {
    step(-1);
}

void InputField::step(int by) {
    const std::string& text = textComponent->text();
    int value = minValue_;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Empty text, or text with anything after the number, counts as minValue_: with a minimum of
    // 1, stepping up from empty gives 2. Typed numbers are clamped only here, so 250 with a
    // maximum of 99 steps to 99.
    if (error != std::errc() || end != text.data() + text.size()) value = minValue_;
    textComponent->setText(std::to_string(std::clamp(value + by, minValue_, maxValue_)));
}

bool InputField::pressedElsewhere() const {
    const Input& input = Input::of(engine());
    if (!input.pointerDown()) return false;
    const auto* ui = engine().system<UiSystem>();
    // Without a UI system there is no rectangle to test, so any press ends the focus.
    return !ui || !ui->screenRect(gameObject()).contains(input.pointerPosition());
}

void InputField::showFocus() const {
    if (focusMark) focusMark->setActive(focused_);
}

void InputField::describe(Describer<InputField>& d) {
    d.field("textComponent", &InputField::textComponent)
        .field("focusMark", &InputField::focusMark)
        .field("characterLimit", &InputField::characterLimit_)
        .field("minValue", &InputField::minValue_)
        .field("maxValue", &InputField::maxValue_)
        .operation("StepUp", &InputField::StepUp)
        .operation("StepDown", &InputField::StepDown);
}

}  // namespace engine
