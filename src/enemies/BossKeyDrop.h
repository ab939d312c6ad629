#pragma once
#include "platform/core/Behaviour.h"
#include "platform/core/ClassRegistry.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

/// The way out of a boss fight: once the boss object is gone (blown up by the boss kill), the
/// level's boss key (placed inactive) appears at the x where the boss last stood, at the key's own
/// height and depth, so the hero can take it and make the lever appear. It acts once.
class BossKeyDrop : public engine::Behaviour {
  public:
    engine::Ref<engine::GameObject> boss;
    /// The key, tagged "BossKey", inactive until the boss is gone.
    engine::Ref<engine::GameObject> bossKey;

    void onFrame() override;

    static void describe(engine::Describer<BossKeyDrop>& d);

  private:
    /// The boss's x in the last frame it was there.
    float lastBossX = 0;
    bool seenBoss = false;
};
