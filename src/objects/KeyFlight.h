#pragma once
#include "platform/core/Behaviour.h"
#include "platform/core/ClassRegistry.h"
#include "platform/core/Vec.h"
#include "platform/render/Sprite.h"

namespace engine {
class Engine;
class GameObject;
}  // namespace engine

/// The picture of a taken numbered key on its way to its HUD slot: a UI image, last on the
/// slot's canvas so that it passes over every panel, that glides from where the key was drawn
/// in the world to the slot, shrinking to the slot's size, in `flightSeconds` of game time (a
/// pause holds it). As it lands the slot lights (GameCtrl::ShowKeyInSlot), the key's sparkle
/// shows there, and the picture goes.
class KeyFlight : public engine::Behaviour {
  public:
    /// The key, and so the slot, it flies to.
    int keyNumber = 0;
    /// Where the slot is: the anchored position of the picture on landing (from the canvas's
    /// centre, in canvas units).
    engine::Vec2 target{};
    float flightSeconds = 0.7f;

    /// Sends `picture`, a key drawn at `world`, on its way to the slot of key `keyNumber`.
    static void launch(engine::Engine& game, int keyNumber, const engine::Sprite& picture,
                       engine::Vec3 world);

    void onFirstFrame() override;
    /// The end of the flight, run by name.
    void Land();

    static void describe(engine::Describer<KeyFlight>& d);

  private:
    /// Sets the landing `target` over the slot and starts the picture over `world`, both on the
    /// slot's canvas.
    void aim(const engine::Engine& game, const engine::GameObject& canvas,
             const engine::GameObject& slot, engine::Vec3 world);
};
