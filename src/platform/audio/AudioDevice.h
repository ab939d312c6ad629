#pragma once
#include "platform/audio/AudioClip.h"

namespace engine {

/// Where sounds go: the mixer of a real sound device, or the silent device of headless runs.
/// Owned by the audio system. Voices are numbers the device hands out; a voice that has been
/// stopped or has ended is simply no longer playing.
class AudioDevice {
  public:
    virtual ~AudioDevice() = default;
    /// Starts a clip; volume is already clamped to 0..1 and pan to −1..1. `now` is game time in
    /// seconds. Returns the voice, or −1 when nothing could be started.
    virtual int play(const AudioClip& clip, float volume, float pan, float pitch, bool loop,
                     double now) = 0;
    virtual void stop(int voice) = 0;
    virtual bool isPlaying(int voice, double now) const = 0;
    virtual void setVolume(int voice, float volume) = 0;
};

}  // namespace engine
