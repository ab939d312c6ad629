#pragma once
#include "platform/core/Behaviour.h"
#include "platform/core/ClassRegistry.h"
#include "platform/core/Ref.h"
#include "platform/physics/PhysicsBody.h"

/// What the two collapsing platforms share: a kinematic body that turns dynamic, and so falls,
/// `droppingDelay` seconds after the hero's feet (tagged "PlayerFeet") land on it. Every landing
/// asks for one more fall; the first one due drops it and the later ones find it falling.
class CollapsingPlatform : public engine::Behaviour {
  public:
    /// Seconds from the feet's landing to the fall.
    float droppingDelay = 0;

    /// Takes the platform's own body.
    void onFirstFrame() override;
    void onTriggerEnter(engine::Collider& other) override;
    /// The fall: the body stops being kinematic. Run by name after a landing.
    virtual void StartDropping();

  protected:
    template <class T>
    static void describePlatform(engine::Describer<T>& d) {
        d.field("droppingDelay", static_cast<float T::*>(&CollapsingPlatform::droppingDelay))
            .operation("StartDropping", static_cast<void (T::*)()>(&T::StartDropping));
    }

  private:
    engine::Ref<engine::PhysicsBody> rb;
};
