/*
 * Fills one table of SDL_mixer function pointers and hands it out by reference. The desktop build
 * looks each function up by symbol name in the shared library, while the web build takes the
 * addresses of functions linked into it.
 */
#include "platform/audio/MixerLibrary.h"

#ifndef __EMSCRIPTEN__
#include "platform/core/LoadedLibrary.h"
#endif

namespace engine {

namespace {

#ifdef __EMSCRIPTEN__
// A browser page loads no libraries: the web build links SDL_mixer in.
MixerLibrary load() {
    // The values are matched to fields by position, so their order must follow the declarations in
    // MixerLibrary.
    return {&::Mix_OpenAudio,  &::Mix_CloseAudio, &::Mix_AllocateChannels, &::Mix_QuerySpec,
            &::Mix_LoadWAV_RW, &::Mix_FreeChunk,  &::Mix_PlayChannelTimed, &::Mix_HaltChannel,
            &::Mix_Playing,    &::Mix_Volume,     &::Mix_SetPanning};
}
#else
MixerLibrary load() {
    const LoadedLibrary library("libSDL2_mixer-2.0.so.0", "sound mixer");
    MixerLibrary mixer{};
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
#endif

}  // namespace

const MixerLibrary& MixerLibrary::get() {
    // If load throws, the static stays uninitialised and the next call tries again.
    static const MixerLibrary mixer = load();
    return mixer;
}

}  // namespace engine
