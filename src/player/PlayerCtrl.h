#pragma once
#include "core/UI.h"
#include "platform/core/Behaviour.h"
#include "platform/core/ClassRegistry.h"
#include "platform/core/FieldCodec.h"
#include "platform/core/ObjectTemplate.h"
#include "platform/core/Ref.h"
#include "platform/physics/PhysicsBody.h"
#include "platform/render/Animator.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Slider.h"

class Shake;

/// The playable hero, the object tagged "Player": runs, jumps and double-jumps it through its
/// physics body from the keyboard and the on-screen buttons, tests for ground under its feet,
/// fires bullets to the side it faces, and keeps its health, which is also its magic for firing.
/// Its death goes to GameCtrl::instance; its cues to AudioCtrl::instance.
///
/// The animator's integer parameter "State" is 0 standing, 1 running, 2 jumping or falling. A
/// flipped sprite faces left. Every frame it needs the engine's Input and physics.
class PlayerCtrl : public engine::Behaviour {
  public:
    /// Run speed in units per second, also the factor of the "Horizontal" axis.
    int speedBoost = 0;
    /// Size of the upward force of a jump (continuous mode: Δv = F·0.02/m).
    float jumpSpeed = 0;
    bool isGrounded = false;
    /// Set when contact damage is taken.
    bool isHurt = false;
    /// Centre of the ground-test box.
    engine::Ref<engine::GameObject> feet;
    /// Placed in scenes; unused by the hero's logic.
    float feetRadius = 0;
    float boxWidth = 0;
    float boxHeight = 0;
    /// Seconds after a grounded jump before the double jump is armed.
    float delayForDoubleJump = 0;
    engine::LayerMask whatIsGround;
    engine::Ref<engine::GameObject> leftBulletSpawnPos;
    engine::Ref<engine::GameObject> rightBulletSpawnPos;
    /// The child objects "Left_Check" and "Right_Check"; only the level controller uses them.
    engine::Ref<engine::GameObject> leftCheck;
    engine::Ref<engine::GameObject> rightCheck;
    engine::ObjectTemplate leftBullet;
    engine::ObjectTemplate rightBullet;
    /// Gates the pickup sparkles, the coin count and the landing reset of isJumping.
    bool SFXOn = false;
    bool canFire = false;
    /// Set by a grounded jump, cleared on landing.
    bool isJumping = false;
    /// The hero moves downwards.
    bool isFalling = false;
    /// Held in place; the background stops scrolling.
    bool isStuck = false;
    /// The level's kill zone, switched off by some contacts.
    engine::Ref<engine::GameObject> garbageCtrl;
    /// Placed in scenes; unused by the hero's logic.
    engine::Ref<engine::GameObject> superDog;
    /// Shows the pool after damage or healing.
    engine::Ref<engine::Slider> HealthBar;
    /// Shows the pool after firing from the touch button.
    engine::Ref<engine::Slider> MagickBar;
    /// The level's HUD; only panelNoMagick is used here.
    UI ui;
    /// The on-screen left / right button is held.
    bool leftPressed = false;
    bool rightPressed = false;

    /// The shared health-and-magic pool and its full value.
    float CurrentHealth() const { return currentHealth_; }
    void CurrentHealth(float value) { currentHealth_ = value; }
    float Maxhealth() const { return maxHealth_; }
    void Maxhealth(float value) { maxHealth_ = value; }

    void onCreate() override;
    void onFirstFrame() override;
    void onFrame() override;

    void MoveHorizontal(float playerSpeed);
    void StopMoving();
    void ShowFalling();
    void Jump();
    void EnableDoubleJump();
    void FireBullets();

    void MobileMoveLeft();
    void MobileMoveRight();
    void MobileStop();
    void MobileFireBullets();
    void MobileJump();

    void DealDamage(float damageValue);
    void LooseMagick(float damageValue);
    void DealHealth(float damageValue);
    void CheckMagick();
    float CalculateHealth() const;
    void Die();
    void DestroyPlayer();
    void DisableCamera();

    static void describe(engine::Describer<PlayerCtrl>& d);

  private:
    engine::Ref<engine::PhysicsBody> rb;
    engine::Ref<engine::SpriteRenderer> sr;
    engine::Ref<engine::Animator> anim;
    engine::Ref<Shake> shake;
    bool canDoubleJump = false;
    float currentHealth_ = 0;
    float maxHealth_ = 0;
};
