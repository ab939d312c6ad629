#pragma once
#include "platform/core/Behaviour.h"
#include "platform/core/ClassRegistry.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

/// The trigger on an enemy's head: when the hero's feet (tagged "PlayerFeet") enter it, the
/// enemy is stomped through GameCtrl::PlayerStompsEnemy (it loses its tag, is removed at the end
/// of the frame and scores), with the stomp sound and a puff at the enemy. The hero is not
/// pushed. An enemy already on its way out in this frame (shot, or stomped through another head)
/// is left alone, so one enemy never rewards twice. A hero landing on the enemy's body from
/// above stomps it through its head too (PlayerCtrl): the body is wider than the head.
class EnemyHeadCtrl : public engine::Behaviour {
  public:
    /// The enemy's body object, the one that is stomped.
    engine::Ref<engine::GameObject> enemy;

    void onTriggerEnter(engine::Collider& other) override;
    /// Stomps the enemy unless it is already on its way out.
    void stomp();

    static void describe(engine::Describer<EnemyHeadCtrl>& d);
};
