#pragma once
#include "platform/core/Behaviour.h"
#include "platform/core/ClassRegistry.h"

/// Removes its object `lifetime` seconds of game time after the object appears: the end of a
/// short effect (a sparkle, a puff, a fragment) that nobody else keeps track of.
class EffectLifetime : public engine::Behaviour {
  public:
    /// Seconds of game time the effect is shown.
    float lifetime = 1;

    void onCreate() override;

    static void describe(engine::Describer<EffectLifetime>& d);
};
