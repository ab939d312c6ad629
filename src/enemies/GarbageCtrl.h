#pragma once
#include "platform/core/Behaviour.h"

/// The level's kill zone, a trigger below the level: the hero (tagged "Player") that enters it
/// dies at once, whatever its health; anything else that enters is removed, except objects
/// tagged "Level_1_Captive", "LevelOneBoss" or "Ground" (logged "NotErased") and the hero's own
/// parts (its feet and head, which the hero's death takes with it). Deactivating its
/// object (spikes, water and doors do) switches it off.
class GarbageCtrl : public engine::Behaviour {
  public:
    void onTriggerEnter(engine::Collider& other) override;
};
