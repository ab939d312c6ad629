/*
 * Counts the pointers holding a UI object and turns presses, releases and clicks into calls of
 * scene bindings and code listeners. Bindings go through run, whose result tells the caller
 * whether the button still exists and so whether its members may still be touched. The
 * interactable flag and the holder count both feed showState, which tints the image.
 */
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
    // Copied before any binding runs, because bindings and listeners may add or clear listeners,
    // or remove the button, while the loop is going.
    const std::vector<Listener> listeners = listeners_;
    const Ref<Button> self(this);
    Engine& game = engine();
    if (!run(onClick_, "click")) return;
    for (const Listener& listener : listeners) {
        if (!self) return;
        game.guarded(*this, "click", [&] { listener(); });
    }
}

bool Button::press() {
    if (!interactable_) return false;
    // A second pointer takes holders_ from 1 to 2 without running onPress again. When a binding
    // removes the button the answer is still true, but showState must not run.
    if (holders_++ == 0 && !run(onPress_, "press")) return true;
    showState();
    return true;
}

void Button::release() {
    // A release with no press behind it is ignored, so the count cannot go negative.
    if (holders_ == 0) return;
    if (--holders_ == 0 && !run(onRelease_, "release")) return;
    showState();
}

// A copy, because a binding may change the button, or remove it with its scene (a scene loaded
// at once, outside a frame): then nothing more of the button runs.
bool Button::run(const std::vector<ClickBinding>& bindings, const char* moment) {
    const std::vector<ClickBinding> copy = bindings;
    const Ref<Button> self(this);
    Engine& game = engine();
    for (const ClickBinding& binding : copy) {
        if (!self) return false;
        game.guarded(*this, moment, [&] { binding.run(); });
    }
    return static_cast<bool>(self);
}

void Button::onEnable() {
    showState();
}

void Button::showState() {
    Image* image = gameObject().getComponent<Image>();
    if (!image) return;
    // Not interactable wins over held: a button disabled while a pointer is down shows
    // disabledColor_.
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
