#pragma once
#include "platform/core/Behaviour.h"
#include "platform/core/ClassRegistry.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

/// A trigger that switches a waterfall on when the hero or the dragon it rides (a collider
/// tagged "Player" or "Dragons") passes through; OffwaterFall is its counterpart.
class PlayWaterFall : public engine::Behaviour {
  public:
    /// The waterfall to switch on, at every entry.
    engine::Ref<engine::GameObject> waterfallOn;

    void onTriggerEnter(engine::Collider& other) override;

    static void describe(engine::Describer<PlayWaterFall>& d);
};
