#pragma once
#include "platform/core/Behaviour.h"
#include "platform/core/ClassRegistry.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

/// Wakes a boss: when the hero (tagged "Player") enters its trigger, `bossOn` is switched on.
/// Entering again changes nothing.
class BossONs : public engine::Behaviour {
  public:
    /// The boss, or the group that holds it; inactive until woken.
    engine::Ref<engine::GameObject> bossOn;

    void onTriggerEnter(engine::Collider& other) override;

    static void describe(engine::Describer<BossONs>& d);
};
