#pragma once
#include "platform/core/Behaviour.h"
#include "platform/core/ClassRegistry.h"
#include "platform/core/Ref.h"
#include "platform/render/Animator.h"

/// The screen shake, on the object tagged "ScreenShake": the shake itself is the animation the
/// scene gives CanAnim behind its trigger "shake". The player's reduced flashing and shaking
/// leaves the view still.
class Shake : public engine::Behaviour {
  public:
    engine::Ref<engine::Animator> CanAnim;

    /// Fires the trigger "shake" on CanAnim.
    void Camshake();

    static void describe(engine::Describer<Shake>& d);
};
