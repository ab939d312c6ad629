#pragma once
#include "objects/LightngOffOn.h"
#include "platform/core/Behaviour.h"
#include "platform/core/ClassRegistry.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

/// The warning a lightning rod gives before its bolt falls: `glow` shows for the last `lead`
/// seconds of each rest of the LightngOffOn on the same object, so a player sees a strike
/// coming before it can hurt, and goes out when the bolt falls.
class StrikeWarning : public engine::Behaviour {
  public:
    /// What lights up on the rod.
    engine::Ref<engine::GameObject> glow;
    /// Seconds before the strike that the glow comes on.
    float lead = 1;

    void onFirstFrame() override;
    void onFrame() override;

    static void describe(engine::Describer<StrikeWarning>& d);

  private:
    engine::Ref<LightngOffOn> bolt;
};
