#pragma once
#include <optional>

#include "core/UI.h"
#include "platform/core/Behaviour.h"
#include "platform/core/ClassRegistry.h"
#include "platform/core/FieldCodec.h"
#include "platform/core/ObjectTemplate.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "platform/core/Vec.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Contact.h"
#include "platform/physics/PhysicsBody.h"
#include "platform/render/Animator.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Slider.h"

class AudioCtrl;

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
    /// The last ground test found ground (a contact with the feet may set it too).
    bool isGrounded = false;
    /// Set when contact damage is taken.
    bool isHurt = false;
    /// How many times damage was taken from the pool since the hero was made (firing not
    /// counted): a challenge of no hits reads it.
    int hitsTaken = 0;
    /// Centre of the ground-test box.
    engine::Ref<engine::GameObject> feet;
    /// Placed in scenes; unused by the hero's logic.
    float feetRadius = 0;
    /// Size of the ground-test box, in units.
    float boxWidth = 0;
    float boxHeight = 0;
    /// Seconds after a grounded jump before the double jump is armed.
    float delayForDoubleJump = 0;
    /// The layers that count as ground.
    engine::LayerMask whatIsGround;
    /// Where a bullet fired to the left / right appears.
    engine::Ref<engine::GameObject> leftBulletSpawnPos;
    engine::Ref<engine::GameObject> rightBulletSpawnPos;
    /// The child objects "Left_Check" and "Right_Check"; only the level controller uses them.
    engine::Ref<engine::GameObject> leftCheck;
    engine::Ref<engine::GameObject> rightCheck;
    /// The bullets fired to the left / right; each template carries its own velocity.
    engine::ObjectTemplate leftBullet;
    engine::ObjectTemplate rightBullet;
    /// Gates the pickup sparkles, the coin count and the landing reset of isJumping.
    bool SFXOn = false;
    /// Firing is allowed; cleared when firing from the touch button empties the pool.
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
    /// The level's HUD; only panelNoMagick is used here, and only once firing has spent the
    /// pool: where the level has firing off, pressing fire shows firingOffNotice instead (for
    /// noticeSeconds; none when empty), since the pool is not out.
    UI ui;
    engine::Ref<engine::GameObject> firingOffNotice;
    float noticeSeconds = 2.5f;
    /// The on-screen left / right button is held.
    bool leftPressed = false;
    bool rightPressed = false;

    /// The shared health-and-magic pool and its full value; both set to 20 before the first frame.
    float CurrentHealth() const { return currentHealth_; }
    void CurrentHealth(float value) { currentHealth_ = value; }
    float Maxhealth() const { return maxHealth_; }
    void Maxhealth(float value) { maxHealth_ = value; }

    /// Moves the hero to the stored checkpoint ("CPX", "CPY"), keeping its z, when one is stored.
    void onCreate() override;
    /// Solid things met by the hero's body, by their tag: "PlayerFeet" grounds it; "Enemy",
    /// "LavaRock" and "BossBullet" hurt it (5, isHurt set); a "BigCoin" is counted, scored and
    /// taken with a sparkle and the coin cue.
    void onContactBegin(const engine::Contact& contact) override;
    /// Triggers the hero's body enters, by their tag: "Enemy" and "LavaRock" cost 5, "Spikes" 7
    /// and switch off the kill zone; a "Coin" is counted and scored (only with SFXOn; the coin
    /// removes itself); "Powerup_Bullet" allows firing and refills the pool without showing it;
    /// "Powerup_Bullet2" only sounds; "Food" heals 5; "Water" splashes and switches off the kill
    /// zone; "BossKey" shows the lever; a "Door" switches off the kill zone and removes the hero.
    /// Pickups are removed at the end of the frame; sparkles need SFXOn. Other tags: nothing.
    void onTriggerEnter(engine::Collider& other) override;
    /// Takes the hero's own body, sprite and animator; fills the pool to 20 of 20.
    void onFirstFrame() override;
    /// Falling flag, ground test, touch and keyboard running, jump and fire buttons, the fall
    /// picture, the touch moves last (so a held touch direction wins over the keyboard), and the
    /// camera let go once the hero is at y −3.2 or below.
    void onFrame() override;

    /// Runs at playerSpeed units per second (negative: left), facing that way; keeps the
    /// vertical speed. Shows running unless a jump is under way.
    void MoveHorizontal(float playerSpeed);
    /// Stops running, keeping the vertical speed; shows standing unless jumping or falling.
    void StopMoving();
    /// Shows the jump-or-fall picture while the hero moves down.
    void ShowFalling();
    /// On the ground: the jump force, the jump cue, and the double jump armed after
    /// delayForDoubleJump seconds. In the air with the double jump armed: the hero stops (both
    /// ways) and gets the jump force again; that uses the double jump up. Otherwise nothing.
    void Jump();
    /// Arms the double jump; only using it disarms it. Run by name after a grounded jump.
    void EnableDoubleJump();
    /// With canFire: hides the no-magic notice and fires the bullet template of the side the
    /// hero faces at that side's spawn point, with the fire cue. Without: shows the no-magic
    /// notice if firing spent the pool, else the firing-off notice for a while; nothing else.
    void FireBullets();
    /// Hides the firing-off notice; run by name after it shows.
    void HideFiringOffNotice();

    // The on-screen buttons. A move stays held until MobileStop.
    void MobileMoveLeft();
    void MobileMoveRight();
    /// Releases both move buttons and stops running.
    void MobileStop();
    /// Fires and charges 2 from the pool, also when firing was refused.
    void MobileFireBullets();
    /// Shows the jump picture, then Jump().
    void MobileJump();

    // The pool. Damage and healing push the hero back (always towards −x) and show the pool on
    // HealthBar; firing pushes it slightly up and shows the pool on MagickBar.
    /// Takes damageValue from the pool; at 0 or below the hero dies (again on every such call).
    void DealDamage(float damageValue);
    /// A lightning strike: a hurt of `damage` (isHurt set, the hurt cue, the push), after which
    /// the hero blinks for a moment and no strike hurts it. False, and nothing taken, while it
    /// is still safe from the last one.
    bool TakeStrike(float damage);
    /// Takes damageValue from the pool; at 0 or below firing stops. Never kills.
    void LooseMagick(float damageValue);
    /// Takes damageValue from the pool (negative: heals, with no upper cap); at 0 or below the
    /// pool is refilled instead.
    void DealHealth(float damageValue);
    /// Refills the pool without showing it.
    void CheckMagick();
    /// The pool's share of its full value.
    float CalculateHealth() const;
    /// Hands the hero to GameCtrl::PlayerDiedAnimation, empties the pool, logs "you are dead"
    /// and plays the hurt cue.
    void Die();
    /// Removes the hero's object at the end of the frame.
    void DestroyPlayer();
    /// Stops the main camera's follow (CameraCtrl::ofMainCamera).
    void DisableCamera();

    static void describe(engine::Describer<PlayerCtrl>& d);

  private:
    /// The animator's "State": 0 standing, 1 running, 2 jumping or falling.
    void showState(int state);
    /// Takes damage from a hazard and plays the hurt cue at the hero.
    void hurt(float damage);
    /// The hero's sprite fades in and out until the strike's safety is over.
    engine::Routine blinkWhileSafe();
    /// A landing on the back of an enemy with a head stomps it; false for any other contact.
    bool stompsFromAbove(const engine::Contact& contact);
    /// The pickup cue at the hero (if any), then the heal a pickup gives, the pickup removed, and
    /// its sparkle where it was (SFXOn).
    void takePickup(engine::GameObject& pickup, void (AudioCtrl::*cue)(engine::Vec3),
                    std::optional<float> heal = std::nullopt);
    void switchOffKillZone();
    float verticalSpeed() const;
    /// Whether the box at `feet` overlaps a collider on a layer of whatIsGround.
    bool feetOnGround() const;
    /// Pushes the hero by push (continuous mode), takes amount from the pool and then shows the
    /// pool's share on bar (an empty bar throws after the pool has changed).
    void drawFromPool(engine::Vec2 push, float amount, const engine::Ref<engine::Slider>& bar);

    engine::Ref<engine::PhysicsBody> rb;
    engine::Ref<engine::SpriteRenderer> sr;
    engine::Ref<engine::Animator> anim;
    /// The double jump is armed.
    bool canDoubleJump = false;
    /// Firing emptied the pool; a magic power-up makes it good.
    bool magicSpent_ = false;
    float currentHealth_ = 0;
    float maxHealth_ = 0;
    /// Game time until which a lightning strike does not hurt.
    double strikeSafeUntil_ = 0;
};
