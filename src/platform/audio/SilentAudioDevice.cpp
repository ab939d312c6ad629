/*
 * Imitates playback by storing the game time at which each voice ends and comparing it with the
 * current time.
 */
#include "platform/audio/SilentAudioDevice.h"

#include <cmath>
#include <limits>

namespace engine {

int SilentAudioDevice::play(const AudioClip& clip, float, float, float pitch, bool loop,
                            double now) {
    std::erase_if(voices_, [now](const auto& voice) { return voice.second <= now; });
    const float rate = std::fabs(pitch);
    // A 3 second clip started at time 10 with pitch 2 or −2 ends at 11.5; testing for rate 0 first
    // avoids dividing by zero.
    const double end =
        loop || rate == 0 ? std::numeric_limits<double>::infinity() : now + clip.length() / rate;
    voices_[nextVoice_] = end;
    return nextVoice_++;
}

bool SilentAudioDevice::isPlaying(int voice, double now) const {
    auto it = voices_.find(voice);
    return it != voices_.end() && now < it->second;
}

}  // namespace engine
