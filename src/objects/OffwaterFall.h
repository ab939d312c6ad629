#pragma once
#include "platform/core/Behaviour.h"
#include "platform/core/ClassRegistry.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

/// A trigger that switches a waterfall off when the hero or the dragon it rides (a collider
/// tagged "Player" or "Dragons") passes through; PlayWaterFall is its counterpart.
class OffwaterFall : public engine::Behaviour {
  public:
    /// The waterfall to switch off, at every entry.
    engine::Ref<engine::GameObject> waterfallOff;

    void onTriggerEnter(engine::Collider& other) override;

    static void describe(engine::Describer<OffwaterFall>& d);
};
