#pragma once
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Behaviour.h"
#include "platform/core/ClassRegistry.h"

/// Swaps the background track of a scene.
class AudioManager : public engine::Behaviour {
  public:
    /// The scene's background-music source.
    engine::Ref<engine::AudioSource> BGM;

    /// Stops the track, puts clip in its place and starts it from the beginning.
    void ChangeBgm(const engine::AudioClip& clip);

    static void describe(engine::Describer<AudioManager>& d);
};
