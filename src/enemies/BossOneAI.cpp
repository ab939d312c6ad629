/*
 * Runs a boss that shoots, hops and changes phase as its health falls. Shooting is a loop between
 * timer and frame: Reload sets canFire, the next onFrame fires and clears it, and FireBullets
 * schedules the next Reload. Hits only lower health; onFrame then compares it with the phase
 * thresholds, and a new phase replaces the shots, firing delay and hops.
 */
#include "enemies/BossOneAI.h"

#include "platform/core/Templates.h"

#include "core/GameCtrl.h"
#include "menus/PlayerSettings.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Engine.h"
#include "platform/core/Errors.h"
#include "platform/core/Transform.h"
#include "platform/physics/Collider.h"
#include "platform/render/Animator.h"

namespace {

/// The earliest moment of the first shot, in seconds after the boss wakes.
constexpr float earliestFirstShot = 1.0f;
/// How long a hit shows the boss red.
constexpr float flashSeconds = 0.1f;
/// The hit's tint when the player asked for reduced flashing: a blush, not a red flash.
constexpr engine::Color softHitRed{1, 0.65f, 0.65f, 1};
constexpr engine::Color neutralWhite{1, 1, 1, 1};

}  // namespace

void BossOneAI::onFirstFrame() {
    rb = gameObject().getComponent<engine::PhysicsBody>();
    sr = gameObject().getComponent<engine::SpriteRenderer>();
    canFire = false;
    const engine::Transform* spawnPoint = transform().findChild("BulletSpawnPos");
    if (!spawnPoint)
        throw engine::MissingReference("'" + gameObject().name() + "' has no BulletSpawnPos");
    // Read once here and not refreshed, so shots keep starting from this stored point after the
    // boss has moved.
    bulletSpawnPos = spawnPoint->position();
    findShotSpawns();
    invoke("Reload", engine().random().range(earliestFirstShot, delayBeforeFiring));
}

// Looks up the spawn points of every phase at the start, so a missing child fails on the first
// frame instead of mid-fight, and FireBullets finds each name it asks for.
void BossOneAI::findShotSpawns() {
    for (const BossPhase& each : phases)
        for (const BossShot& shot : each.shots) {
            const engine::Transform* spawn = transform().findChild(shot.from);
            if (!spawn)
                throw engine::MissingReference("'" + gameObject().name() + "' has no " + shot.from +
                                               " to throw from");
            shotSpawns[shot.from] = spawn->position();
        }
}

void BossOneAI::onFrame() {
    // Comes before the canFire test so that a phase begins even between shots, and a shot in the
    // same frame already belongs to it.
    followHealthIntoPhase();
    if (!canFire) return;
    FireBullets();
    canFire = false;
    // Reached only in frames that fire. isJumping keeps a second repeating timer from starting.
    if (health < startJumpingAt && !isJumping) {
        invokeRepeating("Jump", 0, static_cast<float>(jumpDelay));
        isJumping = true;
    }
}

void BossOneAI::onTriggerEnter(engine::Collider& other) {
    if (other.tag() == "PlayerBullet") takeHit();
}

void BossOneAI::takeHit() {
    // Tested before the decrement, so the hit that empties the bar does not report the kill; the
    // next one does. From health 2, hits leave 1 and 0, and the third calls BulletHitEnemyBoss.
    if (health == 0) GameCtrl::instance->BulletHitEnemyBoss(gameObject());
    if (health < 1) return;
    health -= 1;
    bossHealth->setValue(static_cast<float>(health));
    sr->setColor(PlayerSettings::reducedFlashingIn(engine().settings()) ? softHitRed : hitTint);
    invoke("RestoreColor", flashSeconds);
}

// Expects phases in order of falling from, as it stops at the first one not reached. With from
// values 10, 6 and 3, health 5 and phase -1, it steps to 0, then 1, and enters only phase 1. It
// never steps back.
void BossOneAI::followHealthIntoPhase() {
    int reached = phase;
    while (reached + 1 < static_cast<int>(phases.size()) && health <= phases[reached + 1].from)
        ++reached;
    if (reached == phase) return;
    phase = reached;
    enter(phases[phase]);
}

void BossOneAI::enter(const BossPhase& next) {
    log(gameObject().name() + " phase " + std::to_string(phase + 1) + ": " + next.look);
    engine::AudioSource::playClipAtPoint(engine(), next.roar, transform().position());
    if (!next.look.empty()) gameObject().requireComponent<engine::Animator>().play(next.look);
    // Applies from the next scheduled Reload; one already pending keeps its old delay.
    delayBeforeFiring = next.delayBeforeFiring;
    nextShot = 0;
    jumpSpeed = next.jumpSpeed;
    hopEvery(next.jumpDelay);
}

void BossOneAI::hopEvery(int seconds) {
    // Clears the old timer first, so two hop rhythms never overlap; with seconds at 0 none
    // replaces it and the hops stop.
    cancelInvoke("Jump");
    // A phase decides the hops from now on, whatever the health mark says.
    isJumping = true;
    jumpDelay = seconds;
    if (seconds > 0) invokeRepeating("Jump", 0, static_cast<float>(seconds));
}

void BossOneAI::FireBullets() {
    const std::vector<BossShot>* shots = phase >= 0 ? &phases[phase].shots : nullptr;
    if (shots && !shots->empty()) {
        // The remainder wraps the count: three shots go 0, 1, 2, 0.
        const BossShot& shot = (*shots)[nextShot++ % shots->size()];
        instantiate(shot.bullet, shotSpawns.at(shot.from));
    } else {
        instantiate(bossBullet, bulletSpawnPos);
    }
    invoke("Reload", delayBeforeFiring);
}

void BossOneAI::Reload() {
    canFire = true;
}

void BossOneAI::Jump() {
    rb->addForce({0, jumpSpeed});
}

void BossOneAI::RestoreColor() {
    sr->setColor(neutralWhite);
}

// Reload, Jump and RestoreColor are also passed as strings to the timer calls above, so rename
// both together.
void BossOneAI::describe(engine::Describer<BossOneAI>& d) {
    d.field("jumpSpeed", &BossOneAI::jumpSpeed)
        .field("startJumpingAt", &BossOneAI::startJumpingAt)
        .field("jumpDelay", &BossOneAI::jumpDelay)
        .field("health", &BossOneAI::health)
        .field("bossHealth", &BossOneAI::bossHealth)
        .field("bossBullet", &BossOneAI::bossBullet)
        .field("delayBeforeFiring", &BossOneAI::delayBeforeFiring)
        .field("phases", &BossOneAI::phases)
        .field("hitTint", &BossOneAI::hitTint)
        .operation("FireBullets", &BossOneAI::FireBullets)
        .operation("Reload", &BossOneAI::Reload)
        .operation("Jump", &BossOneAI::Jump)
        .operation("RestoreColor", &BossOneAI::RestoreColor);
}
