#pragma once
#include "platform/core/Behaviour.h"
#include "platform/core/ClassRegistry.h"
#include "platform/core/Ref.h"
#include "platform/physics/PhysicsBody.h"

/// An enemy's bullet: it flies straight at `Speedz` (set every frame, the vertical velocity
/// kept) and vanishes when it hits the hero (tagged "Player"); the hero takes the damage from the
/// bullet's tag "BossBullet". Anything else leaves it flying; its template gives it a lifetime.
class EnemyBullet : public engine::Behaviour {
  public:
    /// The horizontal velocity in units per second.
    float Speedz = 0;

    void onFirstFrame() override;
    void onFrame() override;
    void onContactBegin(const engine::Contact& contact) override;

    void Move();

    static void describe(engine::Describer<EnemyBullet>& d);

  private:
    engine::Ref<engine::PhysicsBody> rb;
};
