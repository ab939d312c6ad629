#pragma once
#include <map>

#include "platform/audio/AudioDevice.h"

namespace engine {

/// Plays nothing, but keeps each voice playing for its clip's length over |pitch| seconds of
/// game time (for ever when looping, or at pitch 0), so that a headless run sees the same
/// playing states as a player would. Voices that have ended are forgotten at the next start, so
/// only the voices still playing take memory.
class SilentAudioDevice : public AudioDevice {
  public:
    int play(const AudioClip& clip, float volume, float pan, float pitch, bool loop,
             double now) override;
    void stop(int voice) override { voices_.erase(voice); }
    bool isPlaying(int voice, double now) const override;
    void setVolume(int, float) override {}
    /// Voices kept in memory: those still playing, and those ended since the last start.
    std::size_t heldVoices() const { return voices_.size(); }

  private:
    std::map<int, double> voices_;  // voice → game time at which it ends
    int nextVoice_ = 0;
};

}  // namespace engine
