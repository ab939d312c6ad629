#pragma once
#include "platform/core/Behaviour.h"
#include "platform/core/ClassRegistry.h"
#include "platform/physics/Collider.h"

/// What a lightning bolt's flash does to the hero it meets: one hard hit a flash (`damage` from
/// the pool, PlayerCtrl::TakeStrike), however many of the hero's colliders are in it and however
/// long it stays. A hero still safe from an earlier strike is hit once that safety ends, if it
/// is in the flash then. It sits on the flash object, which LightngOffOn switches on for each
/// bolt.
class LightningStrike : public engine::Behaviour {
  public:
    /// Taken from the hero's pool of 20.
    float damage = 8;

    /// A new bolt: it may strike again.
    void onEnable() override;
    void onTriggerEnter(engine::Collider& other) override;
    void onTriggerStay(engine::Collider& other) override;

    static void describe(engine::Describer<LightningStrike>& d);

  private:
    void strike(engine::Collider& other);

    bool struck_ = false;
};
