#pragma once
#include "objects/PowerUpPickup.h"

/// The second power-up's pickup (its object tagged "Powerup_Bullet2"): taken by the hero, it
/// animates, plays its sound at full volume and is gone 0.9 s later.
class Powerups : public PowerUpPickup {
  public:
    void onTriggerEnter(engine::Collider& other) override;

    static void describe(engine::Describer<Powerups>& d);
};
