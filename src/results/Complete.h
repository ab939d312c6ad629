#pragma once
#include "platform/core/Behaviour.h"
#include "platform/core/ClassRegistry.h"
#include "platform/core/Ref.h"

/// A simple level exit: when the hero (tagged "Player") or the ridden dragon (tagged "Dragons")
/// enters its trigger, `levelcomplete` is shown. The hero stays in play: the exit only shows
/// what ends the level.
class Complete : public engine::Behaviour {
  public:
    /// The object shown at the end.
    engine::Ref<engine::GameObject> levelcomplete;

    void onTriggerEnter(engine::Collider& other) override;

    static void describe(engine::Describer<Complete>& d);
};
