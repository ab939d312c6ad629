#pragma once
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/render/ParticleSystem.h"

/// Removes its object once the particle system on that object has finished: done emitting and
/// its last particle gone. An object without a particle system stays.
class AutoDestruction : public engine::Behaviour {
  public:
    void onFirstFrame() override;
    void onFrame() override;

  private:
    engine::Ref<engine::ParticleSystem> ps;
};
