#pragma once
#include <string>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/core/FieldCodec.h"
#include "platform/core/Templates.h"

/// One throw of a boss: what it throws, and from which of its children.
struct BossShot {
    engine::ObjectTemplate bullet;
    /// The child the throw leaves from; its place is taken once, before the boss's first frame,
    /// as the boss's own "BulletSpawnPos" is.
    std::string from = "BulletSpawnPos";

    static void describe(engine::Fields<BossShot>& f);
};

/// A stretch of a boss fight: what the boss does from the moment its health has fallen to
/// `from` until a later phase takes over. A phase shows itself: the boss roars, changes its
/// look and changes how it throws and hops.
struct BossPhase {
    /// The phase begins once the boss's health is at or below this.
    int from = 0;
    /// The animator state shown through the phase; empty keeps the look the boss has.
    std::string look;
    /// Heard as the phase begins.
    engine::AudioClip roar;
    /// Seconds between throws.
    float delayBeforeFiring = 1;
    /// Thrown in turn, one a throw, then round again.
    std::vector<BossShot> shots;
    /// Whole seconds between hops; 0 stands still.
    int jumpDelay = 0;
    /// The upward force of one hop in newtons, given for one physics step.
    float jumpSpeed = 0;

    static void describe(engine::Fields<BossPhase>& f);
};
