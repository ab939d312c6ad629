#pragma once
#include "platform/audio/AudioSource.h"
#include "platform/core/Behaviour.h"
#include "platform/core/ClassRegistry.h"
#include "platform/core/Ref.h"

/// A candle that crackles each time the hero (a collider tagged "Player") enters its trigger.
class CandleBurns : public engine::Behaviour {
  public:
    /// The crackle, played from its start at every entry.
    engine::Ref<engine::AudioSource> burnSound;

    void onTriggerEnter(engine::Collider& other) override;

    static void describe(engine::Describer<CandleBurns>& d);
};
