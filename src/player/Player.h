#pragma once
#include "platform/core/Behaviour.h"
#include "platform/core/ClassRegistry.h"
#include "platform/core/Ref.h"
#include "platform/physics/PhysicsBody.h"

/// A bare hero mover: the "Horizontal" axis runs it and every press of "Jump" pushes it up, with
/// no ground test (it jumps again in the air as often as pressed) and no animation. Needs the
/// engine's Input and a PhysicsBody on its own object.
class Player : public engine::Behaviour {
  public:
    /// Run speed in units per second; a positive number.
    int speedBoost = 0;
    /// Size of the upward force of a jump (continuous mode: Δv = F·0.02/m).
    float jumpSpeed = 0;

    void onFirstFrame() override;
    void onFrame() override;

    /// Runs at playerSpeed units per second (negative: to the left), keeping the fall.
    void MoveHorizontal(float playerSpeed);
    /// Stops the run and keeps the fall.
    void StopMoving();
    void Jump();

    static void describe(engine::Describer<Player>& d);

  private:
    engine::Ref<engine::PhysicsBody> rb;
};
