#pragma once
#include <map>
#include <string>
#include <vector>

#include "enemies/BossPhase.h"
#include "platform/core/Behaviour.h"
#include "platform/core/ClassRegistry.h"
#include "platform/core/ObjectTemplate.h"
#include "platform/core/Ref.h"
#include "platform/core/Vec.h"
#include "platform/physics/PhysicsBody.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Slider.h"

/// The boss of a level. From the moment it wakes it fires `bossBullet` from the fixed point of
/// its child "BulletSpawnPos" (taken once, before its first frame): the first shot at a random
/// moment between 1 and `delayBeforeFiring` seconds, then one every `delayBeforeFiring` seconds.
/// At the first shot after its health has dropped below `startJumpingAt` it starts to hop, at
/// once and then every `jumpDelay` seconds, for good.
///
/// Each hero bullet (tagged "PlayerBullet") that enters it takes one of its `health`, shown on
/// `bossHealth`, and flashes it `hitTint` (red) for a tenth of a second; the hit after the last one
/// hands it to GameCtrl::BulletHitEnemyBoss, which blows it up and drops a big coin. So a boss
/// placed with health N flashes on N hits and dies on hit N + 1. Bullets fly on through it.
///
/// A boss may fight in `phases` (listed from full health down): once its health falls to a
/// phase's `from` it roars, takes the phase's look (an animator state), throws the phase's shots
/// in turn from their own children at the phase's pace, and hops as the phase says, hopping
/// then no longer waiting for `startJumpingAt`. Without phases it throws `bossBullet` alone.
///
/// Needs a PhysicsBody (dynamic, for the hops), a SpriteRenderer and the child "BulletSpawnPos".
/// The boss must not be tagged "Enemy" or "LavaRock", which a hero bullet would destroy at once.
class BossOneAI : public engine::Behaviour {
  public:
    /// The upward force of one hop in newtons, given for one physics step.
    float jumpSpeed = 0;
    /// Hopping starts once `health` is below this.
    int startJumpingAt = 0;
    /// Whole seconds between hops.
    int jumpDelay = 0;
    /// Hits left before the killing hit.
    int health = 0;
    /// Shows `health` after each hit (the level's boss health bar).
    engine::Ref<engine::Slider> bossHealth;
    engine::ObjectTemplate bossBullet;
    /// Seconds between shots, and the far end of the first shot's random wait.
    float delayBeforeFiring = 0;
    /// The stages of the fight, from full health down; empty for a boss of one pattern.
    std::vector<BossPhase> phases;
    /// The colour a hit tints the boss with. A boss whose look tells its phase takes a light
    /// red, so the tell still shows while the hero keeps firing; with reduced flashing every
    /// boss takes a blush.
    engine::Color hitTint{1, 0, 0, 1};

    void onFirstFrame() override;
    void onFrame() override;
    void onTriggerEnter(engine::Collider& other) override;

    /// One shot from the spawn point; the next is due `delayBeforeFiring` seconds later.
    void FireBullets();
    /// A shot is due.
    void Reload();
    /// One hop: an upward push of `jumpSpeed` for one physics step.
    void Jump();
    /// Ends a hit's flash: the sprite back to white.
    void RestoreColor();

    static void describe(engine::Describer<BossOneAI>& d);

  private:
    void takeHit();
    /// Takes each phase's spawn points, as the boss's own is taken.
    void findShotSpawns();
    /// Enters the deepest phase that the boss's health has reached, if it is a new one.
    void followHealthIntoPhase();
    void enter(const BossPhase& phase);
    /// Hops at once and then every `seconds`; 0 stops hopping.
    void hopEvery(int seconds);

    engine::Ref<engine::PhysicsBody> rb;
    engine::Ref<engine::SpriteRenderer> sr;
    /// Where every shot starts, in world units.
    engine::Vec3 bulletSpawnPos;
    /// A shot is due.
    bool canFire = false;
    /// Hopping has been started.
    bool isJumping = false;
    /// The phase the fight is in, an index into `phases`; -1 before the first.
    int phase = -1;
    /// The next of the phase's shots, counted from the phase's start.
    std::size_t nextShot = 0;
    /// Where each phase's shots start, by child name, in world units.
    std::map<std::string, engine::Vec3, std::less<>> shotSpawns;
};
