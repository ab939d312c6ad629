/*
 * Fills one table of function pointers from the SDL_mixer shared library at the first call of get
 * and returns that same table afterwards.
 */
#include "platform/audio/MixerLibrary.h"

#include "platform/core/LoadedLibrary.h"

namespace engine {

namespace {

MixerLibrary load() {
    const LoadedLibrary library("libSDL2_mixer-2.0.so.0", "sound mixer");
    MixerLibrary mixer{};
    // The symbol name is plain text the compiler cannot compare with the field, so a new entry
    // must pair the two correctly by hand.
    library.bind(mixer.openAudio, "Mix_OpenAudio");
    library.bind(mixer.closeAudio, "Mix_CloseAudio");
    library.bind(mixer.allocateChannels, "Mix_AllocateChannels");
    library.bind(mixer.querySpec, "Mix_QuerySpec");
    library.bind(mixer.loadWavRw, "Mix_LoadWAV_RW");
    library.bind(mixer.freeChunk, "Mix_FreeChunk");
    library.bind(mixer.playChannelTimed, "Mix_PlayChannelTimed");
    library.bind(mixer.haltChannel, "Mix_HaltChannel");
    library.bind(mixer.playing, "Mix_Playing");
    library.bind(mixer.volume, "Mix_Volume");
    library.bind(mixer.setPanning, "Mix_SetPanning");
    return mixer;
}

}  // namespace

const MixerLibrary& MixerLibrary::get() {
    // If load throws, the static stays uninitialised and the next call tries again.
    static const MixerLibrary mixer = load();
    return mixer;
}

}  // namespace engine
