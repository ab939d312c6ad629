#pragma once
#include "platform/core/Behaviour.h"
#include "platform/core/ClassRegistry.h"
#include "platform/core/Ref.h"

class PlayerCtrl;

/// A trigger volume that marks the hero as held (PlayerCtrl::isStuck) while anything is inside
/// it, whatever its tag. The flag follows the last event: one collider leaving clears it even
/// while another is still inside, until the next step that one stays.
class PlayerStuck : public engine::Behaviour {
  public:
    /// The hero it holds.
    engine::Ref<engine::GameObject> player;

    /// Takes the PlayerCtrl of `player`.
    void onFirstFrame() override;
    void onTriggerEnter(engine::Collider& other) override;
    void onTriggerStay(engine::Collider& other) override;
    void onTriggerExit(engine::Collider& other) override;

    static void describe(engine::Describer<PlayerStuck>& d);

  private:
    engine::Ref<PlayerCtrl> playerCtrl;
};
