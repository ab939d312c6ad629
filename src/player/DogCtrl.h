#pragma once
#include "platform/core/Behaviour.h"
#include "platform/core/ClassRegistry.h"
#include "platform/core/FieldCodec.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/physics/PhysicsBody.h"
#include "platform/render/Animator.h"
#include "platform/render/SpriteRenderer.h"

/// The dog hero driven from the keyboard alone: the Left and Right arrow keys run, Up jumps, and
/// a second press in the air jumps again once the air jump is armed. It tests for ground with a
/// line from itself down to `groundCheck` against the physics layer named "Ground"; a contact
/// with an object tagged "Ground" disarms the air jump.
///
/// The animator's integer parameter "State" is 0 standing, 1 running, 2 rising, 3 falling. A
/// flipped sprite faces left. Needs the engine's Input and physics, and a PhysicsBody, an
/// Animator and a SpriteRenderer on its own object.
class DogCtrl : public engine::Behaviour {
  public:
    /// Run speed in units per second.
    float moveSpeed = 0;
    /// Size of the upward force of a jump (continuous mode: Δv = F·0.02/m).
    float jumpForceY = 0;
    /// The end of the ground ray, placed just below the dog's feet.
    engine::Ref<engine::GameObject> groundCheck;
    /// Seconds of game time after a grounded jump before the air jump is armed.
    float doubleJumpDelay = 0;

    void onFirstFrame() override;
    void onFrame() override;
    void onContactBegin(const engine::Contact& contact) override;

    void MoveLeft();
    void MoveRight();
    /// Stops the dog dead, falling included.
    void StopMoving();
    /// From the ground: the jump force, and the air jump armed after doubleJumpDelay. With the
    /// air jump armed (in the air, or still armed on the ground): the velocity cleared and the
    /// force once more. Both halves run in one call when the dog stands armed on the ground.
    void Jump();
    /// Shows rising or falling while the dog is off the ground.
    void HandleJumpAndFall();
    /// Arms the air jump; run by name doubleJumpDelay seconds after a grounded jump.
    void EnableDoubleJump();
    /// Arms the air jump, for scene bindings.
    void ActivateDoubleJump();

    static void describe(engine::Describer<DogCtrl>& d);

  private:
    void testGround();
    void readArrowKeys();
    void setState(int state);

    engine::Ref<engine::PhysicsBody> rb;
    engine::Ref<engine::Animator> anim;
    engine::Ref<engine::SpriteRenderer> sr;
    /// The physics layer named "Ground", looked up before the first frame.
    engine::LayerMask ground;
    bool canDoubleJump = false;
    /// Whether the last ground ray hit.
    bool isGrounded = false;
};
