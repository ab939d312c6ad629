#include "platform/ui/Button.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Image.h"

namespace engine {

void Button::setInteractable(bool interactable) {
    interactable_ = interactable;
    if (!interactable_) pressed_ = false;
    showState();
}

void Button::addClickListener(Listener listener) {
    listeners_.push_back(std::move(listener));
}

void Button::removeAllClickListeners() {
    listeners_.clear();
}

void Button::click() {
    const std::vector<ClickBinding> bindings = onClick_;
    const std::vector<Listener> listeners = listeners_;
    for (const ClickBinding& binding : bindings)
        engine().guarded(*this, "click", [&] { binding.run(); });
    for (const Listener& listener : listeners)
        engine().guarded(*this, "click", [&] { listener(); });
}

void Button::setPressed(bool pressed) {
    pressed_ = pressed && interactable_;
    showState();
}

void Button::onEnable() {
    showState();
}

void Button::showState() {
    Image* image = gameObject().getComponent<Image>();
    if (!image) return;
    if (!interactable_)
        image->setStateTint(disabledColor_);
    else
        image->setStateTint(pressed_ ? pressedColor_ : Color{});
}

void Button::describe(Describer<Button>& d) {
    d.field("interactable", &Button::interactable_)
        .field("onClick", &Button::onClick_)
        .field("pressedColor", &Button::pressedColor_)
        .field("disabledColor", &Button::disabledColor_);
}

}  // namespace engine
