#pragma once
#include "platform/core/Behaviour.h"
#include "platform/core/ClassRegistry.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

/// A help sign's trigger: when the hero (a collider tagged "Player") enters it, `SignOn` (the
/// help board) is switched on, and it stays on. Enemies, bullets and pickups passing by show
/// nothing.
class ShowHelpSign : public engine::Behaviour {
  public:
    /// The help board to show.
    engine::Ref<engine::GameObject> SignOn;

    void onTriggerEnter(engine::Collider& other) override;

    static void describe(engine::Describer<ShowHelpSign>& d);
};
