#pragma once
#include "platform/core/Behaviour.h"
#include "platform/core/ClassRegistry.h"
#include "platform/core/Ref.h"
#include "platform/core/Vec.h"
#include "platform/physics/PhysicsBody.h"

/// A piece of a broken crate: thrown once by `jumpForce` (its x and y, as one ordinary force)
/// before its first frame, and gone `destroyDelay` seconds after it appeared.
class FragmentCtrl : public engine::Behaviour {
  public:
    engine::Vec3 jumpForce{};
    float destroyDelay = 0;

    void onFirstFrame() override;

    static void describe(engine::Describer<FragmentCtrl>& d);

  private:
    engine::Ref<engine::PhysicsBody> rb;
};
