#pragma once
#include "enemies/BomberBeeAI.h"
#include "platform/core/Behaviour.h"
#include "platform/core/ClassRegistry.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

/// A trigger zone tied to one bomber bee: each time the hero (tagged "Player") enters it, the bee
/// glides towards where the hero is at that moment; the target does not follow the hero. A bee
/// that is gone (exploded) makes each later entry end in an error.
class BeeActivator : public engine::Behaviour {
  public:
    /// The bee, with its BomberBeeAI.
    engine::Ref<engine::GameObject> bee;

    void onFirstFrame() override;
    void onTriggerEnter(engine::Collider& other) override;

    static void describe(engine::Describer<BeeActivator>& d);

  private:
    engine::Ref<BomberBeeAI> bbai;
};
