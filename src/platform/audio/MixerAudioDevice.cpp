/*
 * Plays clips on the mixer's channels and hands out voice numbers of its own, because the mixer
 * uses a channel again once its sound has ended. Two maps kept in step tie voices to channels, and
 * the later calls go through channelOf, where a voice that lost its channel gives −1 and is
 * ignored.
 */
#include "platform/audio/MixerAudioDevice.h"

#include <cmath>

#include "platform/audio/ClipSamples.h"
#include "platform/audio/MixerLibrary.h"

namespace engine {

namespace {
int mixerVolume(float volume) {
    return static_cast<int>(std::lround(volume * MIX_MAX_VOLUME));
}
}  // namespace

int MixerAudioDevice::play(const AudioClip& clip, float volume, float pan, float, bool loop,
                           double) {
    if (!clip.samples()) return -1;
    // The first −1 takes any free channel, and the last sets no time limit; loops are −1 for
    // endless, 0 for once. With no channel free the result is negative.
    const int channel =
        MixerLibrary::get().playChannelTimed(-1, clip.samples()->chunk, loop ? -1 : 0, -1);
    if (channel < 0) return -1;
    MixerLibrary::get().volume(channel, mixerVolume(volume));
    // Pan −1 gives right 0 and left 255, pan 1 the reverse; pan 0 rounds 127.5 up to 128, leaving
    // 127 for the left.
    const auto right = static_cast<Uint8>(std::lround(127.5f * (1 + pan)));
    MixerLibrary::get().setPanning(channel, static_cast<Uint8>(255 - right), right);
    const int voice = nextVoice_++;
    // Without this the channel's former voice would still reach it, and stopping that voice would
    // cut off the new sound.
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
    if (const int channel = channelOf(voice); channel >= 0)
        MixerLibrary::get().haltChannel(channel);
}

bool MixerAudioDevice::isPlaying(int voice, double) const {
    const int channel = channelOf(voice);
    return channel >= 0 && MixerLibrary::get().playing(channel) != 0;
}

void MixerAudioDevice::setVolume(int voice, float volume) {
    if (const int channel = channelOf(voice); channel >= 0)
        MixerLibrary::get().volume(channel, mixerVolume(volume));
}

}  // namespace engine
