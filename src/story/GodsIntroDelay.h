#pragma once
#include "platform/audio/AudioSource.h"
#include "platform/core/Behaviour.h"
#include "platform/core/ClassRegistry.h"
#include "platform/core/Ref.h"
#include "story/GodsTalks.h"

/// The short picture of the gods' hall that opens their scene: 1.7 s after it starts, without
/// any input, it loads "storyLine2" and plays its music.
class GodsIntroDelay final : public engine::Behaviour {
  public:
    /// Played as "storyLine2" is asked for.
    engine::Ref<engine::AudioSource> music1;
    /// Kept for scene data; nothing reads it.
    engine::Ref<heavenTalks> heroSpeak;

    void onFirstFrame() override;

    /// Loads "storyLine2" and plays `music1`; run by name 1.7 s after the start.
    void godsDelay();

    static void describe(engine::Describer<GodsIntroDelay>& d);
};
