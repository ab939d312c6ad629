#pragma once
#include "platform/core/Behaviour.h"
#include "platform/core/ClassRegistry.h"

/// Removes its object `delay` seconds of game time after its first frame: the end of a short
/// effect (a sparkle, a puff, a fragment) or any other object that only lives a while.
class DestroyWithDelay : public engine::Behaviour {
  public:
    /// Seconds of game time the object lives.
    float delay = 0;

    void onFirstFrame() override;

    static void describe(engine::Describer<DestroyWithDelay>& d);
};
