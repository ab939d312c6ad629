#pragma once
#include "platform/core/Behaviour.h"
#include "platform/core/ClassRegistry.h"
#include "platform/core/Ref.h"
#include "platform/physics/PhysicsBody.h"

/// A thrown thing that shows where it will fall before it does: it hangs still where it was made
/// for `hangSeconds`, then its body's gravity takes it. The warden's icicles hang so, so a
/// player sees each one's place in time to step aside.
class HangThenFall : public engine::Behaviour {
  public:
    float hangSeconds = 0.4f;

    void onFirstFrame() override;
    /// Lets go: the body's own gravity again.
    void Fall();

    static void describe(engine::Describer<HangThenFall>& d);

  private:
    engine::Ref<engine::PhysicsBody> rb;
    float gravityScale_ = 1;
};
