#pragma once
#include <map>
#include <vector>

#include "platform/audio/AudioDevice.h"

namespace engine {

/// Plays through SDL_mixer's channels. A voice owns its channel until it ends or another voice
/// takes the channel over. The mixer cannot change pitch: sounds play at their own rate.
class MixerAudioDevice : public AudioDevice {
  public:
    int play(const AudioClip& clip, float volume, float pan, float pitch, bool loop,
             double now) override;
    void stop(int voice) override;
    bool isPlaying(int voice, double now) const override;
    void setVolume(int voice, float volume) override;

  private:
    /// The channel a voice still owns, or −1.
    int channelOf(int voice) const;

    std::map<int, int> channelOwner_;  // channel → voice
    std::map<int, int> voiceChannel_;  // voice → channel
    int nextVoice_ = 0;
};

}  // namespace engine
