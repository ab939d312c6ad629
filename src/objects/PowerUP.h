#pragma once
#include "objects/PowerUpPickup.h"
#include "platform/audio/AudioSource.h"

/// The bullet power-up's pickup (its object tagged "Powerup_Bullet"): taken by the hero, it
/// animates, starts the scene's source `music8`, plays its sound at `volume` and is gone 0.8 s
/// later.
class PowerUP : public PowerUpPickup {
  public:
    engine::Ref<engine::AudioSource> music8;
    /// Volume of `audio`; the mixer plays anything above 1 at full volume.
    float volume = 50.3f;

    void onTriggerEnter(engine::Collider& other) override;

    static void describe(engine::Describer<PowerUP>& d);
};
