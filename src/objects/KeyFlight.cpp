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

}  // namespace

void KeyFlight::launch(engine::Engine& game, int keyNumber, const engine::Sprite& picture,
                       engine::Vec3 world) {
    engine::GameObject& slot = GameCtrl::instance->keySlot(keyNumber);
    const auto* onCanvas = slot.getComponentInParent<engine::Canvas>();
    engine::GameObject& canvas = onCanvas ? onCanvas->gameObject() : slot;
    engine::GameObject& flying = game.createObject("KeyFlight");
    flying.transform().setParent(&canvas.transform(), false);
    auto& element = flying.addComponent<engine::UiElement>();
    element.setSize(slot.requireComponent<engine::UiElement>().size() * startScale);
    flying.addComponent<engine::Image>().setSprite(picture);
    auto& flight = flying.addComponent<KeyFlight>();
    flight.keyNumber = keyNumber;
    // Without a drawn UI (no camera or canvas on screen) the picture starts on its slot.
    const auto* ui = game.system<engine::UiSystem>();
    const auto slotOffset =
        ui ? ui->canvasOffsetTo(canvas, slot.transform().position()) : std::nullopt;
    const auto start = ui ? ui->canvasOffsetTo(canvas, world) : std::nullopt;
    flight.target = slotOffset.value_or(engine::Vec2{});
    element.setAnchoredPosition(start.value_or(flight.target));
}

void KeyFlight::onFirstFrame() {
    const engine::GameObject& slot = GameCtrl::instance->keySlot(keyNumber);
    auto& picture = gameObject().requireComponent<engine::UiElement>();
    picture.tweenAnchoredPosition(target, flightSeconds, engine::Easing::InOutQuad);
    picture.tweenSize(slot.requireComponent<engine::UiElement>().size(), flightSeconds,
                      engine::Easing::InOutQuad);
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
