#pragma once
#include "platform/core/Behaviour.h"
#include "platform/core/ClassRegistry.h"
#include "platform/core/Ref.h"
#include "platform/physics/PhysicsBody.h"
#include "platform/render/SpriteRenderer.h"

/// A walker: it walks at a constant speed and turns around whenever it bumps into something
/// solid (a wall, a crate, another enemy, and the ground it lands on), but not when it runs into
/// the hero: the hero takes the hit and is pushed back, and the walker keeps coming.
///
/// Needs a PhysicsBody and a SpriteRenderer (the picture faces left; flipped, right) on its own
/// object; a missing one ends every frame step in an error.
class SimpleMovement : public engine::Behaviour {
  public:
    /// The horizontal velocity in units per second; its sign is the direction (positive: right).
    float Speedz = 0;

    void onFirstFrame() override;
    void onFrame() override;
    void onContactBegin(const engine::Contact& contact) override;

    /// Walks at `Speedz`, keeping the vertical velocity.
    void Move();
    /// Faces the way `Speedz` points; a speed of 0 keeps the placed facing.
    void SetStartingDirection();
    /// Turns around: the opposite speed and facing.
    void FlipOnCollision();

    static void describe(engine::Describer<SimpleMovement>& d);

  private:
    engine::Ref<engine::PhysicsBody> rb;
    engine::Ref<engine::SpriteRenderer> sr;
};
