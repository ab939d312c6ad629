#pragma once
#include <SDL_mixer.h>

namespace engine {

/// SDL_mixer's functions, from the library loaded when first asked for instead of linked: with the
/// codec libraries it pulls in, loading it costs some 4 ms, a third of a start, and a run on the
/// silent device never needs it. Only the audio code uses it, on the main thread.
struct MixerLibrary {
    /// The functions; the first call loads the library. Throws std::runtime_error naming the
    /// reason when it cannot be loaded.
    static const MixerLibrary& get();

    decltype(&::Mix_OpenAudio) openAudio;
    decltype(&::Mix_CloseAudio) closeAudio;
    decltype(&::Mix_AllocateChannels) allocateChannels;
    decltype(&::Mix_QuerySpec) querySpec;
    decltype(&::Mix_LoadWAV_RW) loadWavRw;
    decltype(&::Mix_FreeChunk) freeChunk;
    decltype(&::Mix_PlayChannelTimed) playChannelTimed;
    decltype(&::Mix_HaltChannel) haltChannel;
    decltype(&::Mix_Playing) playing;
    decltype(&::Mix_Volume) volume;
    decltype(&::Mix_SetPanning) setPanning;
};

}  // namespace engine
