#include "platform/ui/Button.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Image.h"

namespace engine {

void Button::setInteractable(bool interactable) {
    interactable_ = interactable;
    showState();
}

void Button::addClickListener(Listener listener) {
    listeners_.push_back(std::move(listener));
}

void Button::removeAllClickListeners() {
    listeners_.clear();
}

void Button::click() {
    run(onClick_, "click");
    const std::vector<Listener> listeners = listeners_;
    for (const Listener& listener : listeners)
        engine().guarded(*this, "click", [&] { listener(); });
}

bool Button::press() {
    if (!interactable_) return false;
    if (holders_++ == 0) run(onPress_, "press");
    showState();
    return true;
}

void Button::release() {
    if (holders_ == 0) return;
    if (--holders_ == 0) run(onRelease_, "release");
    showState();
}

// A copy, because a binding may change the button (or remove it at the end of the frame).
void Button::run(const std::vector<ClickBinding>& bindings, const char* moment) {
    const std::vector<ClickBinding> copy = bindings;
    for (const ClickBinding& binding : copy)
        engine().guarded(*this, moment, [&] { binding.run(); });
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
        image->setStateTint(pressed() ? pressedColor_ : Color{});
}

void Button::describe(Describer<Button>& d) {
    d.field("interactable", &Button::interactable_)
        .field("onClick", &Button::onClick_)
        .field("onPress", &Button::onPress_)
        .field("onRelease", &Button::onRelease_)
        .field("pressedColor", &Button::pressedColor_)
        .field("disabledColor", &Button::disabledColor_);
}

}  // namespace engine
