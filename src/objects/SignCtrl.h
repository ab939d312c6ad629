#pragma once
#include "objects/SignCtrlNoBoss.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

/// The boss sign: as SignCtrlNoBoss, and first it shows the boss and its health read-out.
class SignCtrl : public SignCtrlNoBoss {
  public:
    /// The boss (or the group holding it and its arena), switched on when the fight opens.
    engine::Ref<engine::GameObject> bossOn;
    /// The boss health read-out, switched on with the boss.
    engine::Ref<engine::GameObject> bossHealthText;

    static void describe(engine::Describer<SignCtrl>& d);

  protected:
    void wakeBoss() override;
};
