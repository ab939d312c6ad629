/*
 * Carries a taken key's picture across the HUD to its slot. The launch builds the UI object and
 * fixes both ends of the path, the first frame starts the glide and the shrinking, and Land,
 * invoked by name, lights the slot and removes the picture. The slot is looked up anew from
 * `keyNumber` at each stage, so no reference to it is kept.
 */
#include "objects/KeyFlight.h"

#include "core/GameCtrl.h"
#include "fx/SFXCtrl.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/UiElement.h"
#include "platform/ui/UiSystem.h"

namespace {

/// The picture starts this much larger than its slot, about the key's size in the world.
constexpr float startScale = 1.5f;

/// The canvas the slot is drawn on (the slot itself when it is on none).
engine::GameObject& canvasOf(engine::GameObject& slot) {
    const auto* canvas = slot.getComponentInParent<engine::Canvas>();
    return canvas ? canvas->gameObject() : slot;
}

}  // namespace

void KeyFlight::launch(engine::Engine& game, int keyNumber, const engine::Sprite& picture,
                       engine::Vec3 world) {
    engine::GameObject& slot = GameCtrl::instance->keySlot(keyNumber);
    engine::GameObject& canvas = canvasOf(slot);
    engine::GameObject& flying = game.createObject("KeyFlight");
    flying.transform().setParent(&canvas.transform(), false);
    auto& element = flying.addComponent<engine::UiElement>();
    // A slot of 40 by 40 starts the picture at 60 by 60; onFirstFrame shrinks it back to 40 by 40.
    element.setSize(slot.requireComponent<engine::UiElement>().size() * startScale);
    flying.addComponent<engine::Image>().setSprite(picture);
    auto& flight = flying.addComponent<KeyFlight>();
    // Must be set before the first frame, which finds the slot by this number.
    flight.keyNumber = keyNumber;
    flight.aim(game, canvas, slot, world);
}

// Without a drawn UI (no camera or canvas on screen) the picture starts on its slot.
void KeyFlight::aim(const engine::Engine& game, const engine::GameObject& canvas,
                    const engine::GameObject& slot, engine::Vec3 world) {
    const auto* ui = game.system<engine::UiSystem>();
    const auto slotOffset =
        ui ? ui->canvasOffsetTo(canvas, slot.transform().position()) : std::nullopt;
    const auto start = ui ? ui->canvasOffsetTo(canvas, world) : std::nullopt;
    // Each end has its own fallback: a slot that cannot be placed gives offset zero, and a key
    // that cannot be placed starts at `target`, so only the shrinking shows.
    target = slotOffset.value_or(engine::Vec2{});
    gameObject().requireComponent<engine::UiElement>().setAnchoredPosition(start.value_or(target));
}

void KeyFlight::onFirstFrame() {
    const engine::GameObject& slot = GameCtrl::instance->keySlot(keyNumber);
    auto& picture = gameObject().requireComponent<engine::UiElement>();
    picture.tweenAnchoredPosition(target, flightSeconds, engine::Easing::InOutQuad);
    picture.tweenSize(slot.requireComponent<engine::UiElement>().size(), flightSeconds,
                      engine::Easing::InOutQuad);
    // Uses the same duration as both tweens, so the slot lights as the picture arrives; change the
    // three together.
    invoke("Land", flightSeconds);
}

void KeyFlight::Land() {
    GameCtrl::instance->ShowKeyInSlot(keyNumber);
    SFXCtrl::instance->ShowKeySparkle(keyNumber);
    destroy(gameObject());
}

void KeyFlight::describe(engine::Describer<KeyFlight>& d) {
    d.field("keyNumber", &KeyFlight::keyNumber)
        .field("target", &KeyFlight::target)
        .field("flightSeconds", &KeyFlight::flightSeconds)
        .operation("Land", &KeyFlight::Land);
}
