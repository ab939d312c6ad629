#include "platform/audio/MixerAudioDevice.h"

#include <SDL_mixer.h>

#include <cmath>

#include "platform/audio/ClipSamples.h"

namespace engine {

namespace {
int mixerVolume(float volume) {
    return static_cast<int>(std::lround(volume * MIX_MAX_VOLUME));
}
}  // namespace

int MixerAudioDevice::play(const AudioClip& clip, float volume, float pan, float, bool loop,
                           double) {
    if (!clip.samples()) return -1;
    const int channel = Mix_PlayChannel(-1, clip.samples()->chunk, loop ? -1 : 0);
    if (channel < 0) return -1;
    Mix_Volume(channel, mixerVolume(volume));
    const auto right = static_cast<Uint8>(std::lround(127.5f * (1 + pan)));
    Mix_SetPanning(channel, static_cast<Uint8>(255 - right), right);
    const int voice = nextVoice_++;
    if (auto old = channelOwner_.find(channel); old != channelOwner_.end())
        voiceChannel_.erase(old->second);
    channelOwner_[channel] = voice;
    voiceChannel_[voice] = channel;
    return voice;
}

int MixerAudioDevice::channelOf(int voice) const {
    auto it = voiceChannel_.find(voice);
    return it == voiceChannel_.end() ? -1 : it->second;
}

void MixerAudioDevice::stop(int voice) {
    if (const int channel = channelOf(voice); channel >= 0) Mix_HaltChannel(channel);
}

bool MixerAudioDevice::isPlaying(int voice, double) const {
    const int channel = channelOf(voice);
    return channel >= 0 && Mix_Playing(channel) != 0;
}

void MixerAudioDevice::setVolume(int voice, float volume) {
    if (const int channel = channelOf(voice); channel >= 0)
        Mix_Volume(channel, mixerVolume(volume));
}

}  // namespace engine
