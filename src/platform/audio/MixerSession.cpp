#include "platform/audio/MixerSession.h"

#include <SDL.h>

#include <stdexcept>
#include <string>

#include "platform/audio/MixerLibrary.h"
#ifndef __EMSCRIPTEN__
#include "platform/core/LoadedLibrary.h"
#endif

namespace engine {

namespace {
constexpr int sampleRate = 44100;
constexpr int chunkSize = 1024;
constexpr int mixingChannels = 32;

#ifdef __EMSCRIPTEN__
void quietAlsa() {}  // a browser plays through Web Audio
#else
void ignoreAlsaMessage(const char*, int, const char*, int, const char*, ...) {}

// Without a sound device the ALSA library writes its own lines of failed lookups to the
// terminal before SDL reports the failure, which the audio system says in one line; so its
// messages are turned off (when SDL plays through ALSA at all).
void quietAlsa() {
    using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
    try {
        const LoadedLibrary alsa("libasound.so.2", "ALSA library");
        int (*setHandler)(Handler) = nullptr;
        alsa.bind(setHandler, "snd_lib_error_set_handler");
        setHandler(&ignoreAlsaMessage);
    } catch (const std::runtime_error&) {
        // No ALSA here: nothing to quieten.
    }
}
#endif

}  // namespace

std::shared_ptr<MixerSession> MixerSession::open(bool silent) {
    const MixerLibrary& mixer = MixerLibrary::get();  // first: a failure leaves nothing open
    if (silent) SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
    quietAlsa();
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
        throw std::runtime_error(std::string("cannot start SDL audio: ") + SDL_GetError());
    if (mixer.openAudio(sampleRate, MIX_DEFAULT_FORMAT, 2, chunkSize) != 0) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        throw std::runtime_error(std::string("cannot open the sound mixer: ") + SDL_GetError());
    }
    mixer.allocateChannels(mixingChannels);
    int frequency = 0, channels = 0;
    Uint16 format = 0;
    mixer.querySpec(&frequency, &format, &channels);
    const int bytesPerSample = SDL_AUDIO_BITSIZE(format) / 8;
    return std::shared_ptr<MixerSession>(new MixerSession(frequency * channels * bytesPerSample));
}

MixerSession::~MixerSession() {
    MixerLibrary::get().closeAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

}  // namespace engine
