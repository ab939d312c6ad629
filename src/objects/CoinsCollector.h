#pragma once
#include "platform/core/Behaviour.h"

/// Takes the flying coins (tagged "Coin") that reach its trigger, which sits at the HUD coin
/// counter.
class CoinsCollector : public engine::Behaviour {
  public:
    void onTriggerEnter(engine::Collider& other) override;
};
