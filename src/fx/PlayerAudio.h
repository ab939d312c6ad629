#pragma once
#include "platform/audio/AudioClip.h"
#include "platform/core/FieldCodec.h"

/// The clips of the sound cues, placed with the audio controller. The cues play the first ten;
/// the second takes (suffix 2) are carried for levels that swap them in.
struct PlayerAudio {
    engine::AudioClip playerJump;
    engine::AudioClip coinPickup;
    engine::AudioClip fireBullets;
    engine::AudioClip enemyExplosion;
    engine::AudioClip breakCrates;
    engine::AudioClip waterSplash;
    engine::AudioClip powerUp;
    engine::AudioClip keyFound;
    engine::AudioClip enemyHit;
    engine::AudioClip playerDied;
    engine::AudioClip playerJump2;
    engine::AudioClip coinPickup2;
    engine::AudioClip fireBullets2;
    engine::AudioClip enemyExplosion2;
    engine::AudioClip breakCrates2;

    /// The field names scene data uses.
    static void describe(engine::Fields<PlayerAudio>& fields);
};
