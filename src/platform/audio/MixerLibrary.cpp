#include "platform/audio/MixerLibrary.h"

#include <dlfcn.h>

#include <stdexcept>
#include <string>

namespace engine {

namespace {

constexpr const char* libraryFile = "libSDL2_mixer-2.0.so.0";

MixerLibrary load() {
    void* library = dlopen(libraryFile, RTLD_NOW | RTLD_LOCAL);
    if (!library)
        throw std::runtime_error(std::string("cannot load the sound mixer: ") + dlerror());
    auto bind = [&](auto& function, const char* name) {
        void* found = dlsym(library, name);
        if (!found) throw std::runtime_error(std::string("the sound mixer has no ") + name);
        function = reinterpret_cast<std::remove_reference_t<decltype(function)>>(found);
    };
    MixerLibrary mixer{};
    bind(mixer.openAudio, "Mix_OpenAudio");
    bind(mixer.closeAudio, "Mix_CloseAudio");
    bind(mixer.allocateChannels, "Mix_AllocateChannels");
    bind(mixer.querySpec, "Mix_QuerySpec");
    bind(mixer.loadWavRw, "Mix_LoadWAV_RW");
    bind(mixer.freeChunk, "Mix_FreeChunk");
    bind(mixer.playChannelTimed, "Mix_PlayChannelTimed");
    bind(mixer.haltChannel, "Mix_HaltChannel");
    bind(mixer.playing, "Mix_Playing");
    bind(mixer.volume, "Mix_Volume");
    bind(mixer.setPanning, "Mix_SetPanning");
    return mixer;
}

}  // namespace

const MixerLibrary& MixerLibrary::get() {
    static const MixerLibrary mixer = load();
    return mixer;
}

}  // namespace engine
