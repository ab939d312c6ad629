/*
 * Finds a panel's usable back button and clicks it, and switches the panel's object on and off.
 * hasBack and back share one lookup, made afresh on each call.
 */
#include "platform/ui/FocusGroup.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"

namespace engine {

Button* FocusGroup::backButton() const {
    GameObject* object = backButton_.get();
    Button* button = object ? object->getComponent<Button>() : nullptr;
    // The interactable test matters here because Button::click does not make it: without it, back
    // would press a disabled button.
    return button && button->isActiveAndEnabled() && button->interactable() ? button : nullptr;
}

bool FocusGroup::hasBack() const {
    return backButton() != nullptr;
}

void FocusGroup::back() {
    if (Button* button = backButton()) button->click();
}

void FocusGroup::Show() {
    gameObject().setActive(true);
}

void FocusGroup::Hide() {
    gameObject().setActive(false);
}

void FocusGroup::describe(Describer<FocusGroup>& d) {
    d.field("firstSelected", &FocusGroup::firstSelected_)
        .field("backButton", &FocusGroup::backButton_)
        .operation("Show", &FocusGroup::Show)
        .operation("Hide", &FocusGroup::Hide);
}

}  // namespace engine
