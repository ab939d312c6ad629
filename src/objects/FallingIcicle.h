#pragma once
#include "platform/core/Behaviour.h"
#include "platform/core/ClassRegistry.h"
#include "platform/core/Ref.h"
#include "platform/physics/PhysicsBody.h"

/// An icicle hanging over the way that lets go as the hero passes below it. It hangs still (a
/// kinematic body) until the hero (tagged "Player") is beneath it, less than `senseWidth` to
/// either side; then it falls under gravity and shatters on the first ground, platform or hero
/// its trigger meets. The trigger carries the tag "Enemy", so an icicle that lands on the hero
/// hurts as an enemy does: a hero who keeps running is through before it lands.
class FallingIcicle : public engine::Behaviour {
  public:
    /// How far to either side of the icicle the hero sets it loose, in units.
    float senseWidth = 0.8f;

    void onFirstFrame() override;
    void onFrame() override;
    void onTriggerEnter(engine::Collider& other) override;
    /// Lets go: the body stops being kinematic.
    void Fall();
    bool isFalling() const { return falling; }

    static void describe(engine::Describer<FallingIcicle>& d);

  private:
    bool heroBeneath() const;
    void shatter();

    engine::Ref<engine::PhysicsBody> rb;
    bool falling = false;
};
