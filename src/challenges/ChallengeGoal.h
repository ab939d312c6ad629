#pragma once
#include "platform/core/Behaviour.h"
#include "platform/core/ClassRegistry.h"

/// A challenge's goal: the hero (tagged "Player") or the ridden dragon ("Dragons") entering its
/// trigger ends the try of the level's ChallengeCtrl with its result.
class ChallengeGoal : public engine::Behaviour {
  public:
    void onTriggerEnter(engine::Collider& other) override;

    static void describe(engine::Describer<ChallengeGoal>& d) { (void)d; }
};
