#pragma once
#include "platform/core/Behaviour.h"
#include "platform/core/ClassRegistry.h"
#include "platform/core/Ref.h"
#include "platform/physics/PhysicsBody.h"
#include "platform/render/SpriteRenderer.h"

/// A fish that leaps once: before its first frame it gets one upward push and is set to vanish
/// `delay` seconds later, whatever happens meanwhile. It points up while rising and is turned
/// upside down (the sprite flipped vertically) while falling or still.
///
/// Needs a dynamic PhysicsBody and a SpriteRenderer on its own object.
class FishAI : public engine::Behaviour {
  public:
    /// The leap's upward force in newtons, given for one physics step (Δv = F·0.02 s / mass).
    float jumpSpeed = 0;
    /// Seconds of game time from the first frame to its removal.
    float delay = 0;

    void onFirstFrame() override;
    void onFrame() override;

    /// Pushes the body up by `jumpSpeed`, for one physics step.
    void FishJump();

    /// Also describes the rock that leaps the same way (BossRockAI).
    template <class T>
    static void describe(engine::Describer<T>& d) {
        d.field("jumpSpeed", static_cast<float T::*>(&FishAI::jumpSpeed))
            .field("delay", static_cast<float T::*>(&FishAI::delay))
            .operation("FishJump", static_cast<void (T::*)()>(&FishAI::FishJump));
    }

  private:
    engine::Ref<engine::PhysicsBody> rb;
    engine::Ref<engine::SpriteRenderer> sr;
};
