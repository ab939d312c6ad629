/*
 * Loads sounds by name, starts them on an output device and keeps account of what was played. A
 * clip comes from the cache or from disk, and start then records it, scales its volume by the
 * music or effects level and hands it to the device. The device opens on first need, at a load or
 * a start, and falls back to a silent one if the mixer fails. Looping sounds count as music: their
 * voices are remembered so that a later level change reaches them.
 */
#include "platform/audio/AudioSystem.h"

#include <SDL.h>

#include <algorithm>

#include "platform/audio/ClipSamples.h"
#include "platform/audio/MixerAudioDevice.h"
#include "platform/audio/MixerLibrary.h"
#include "platform/audio/MixerSession.h"
#include "platform/audio/OggVorbisLength.h"
#include "platform/audio/SilentAudioDevice.h"
#include "platform/core/Engine.h"
#include "platform/core/FileAccess.h"
#include "platform/render/AssetError.h"

namespace engine {

AudioSystem::AudioSystem(Engine& engine, bool silent) : engine_(engine), silent_(silent) {}

AudioSystem::~AudioSystem() {
    // Channel -1 means all channels in SDL_mixer; they are halted while the device still exists.
    if (device_ && !silent_) MixerLibrary::get().haltChannel(-1);
    device_.reset();
}

namespace {

/// The length of a WAV file, read without a mixer; throws AssetError naming the file.
float wavSeconds(const std::filesystem::path& file) {
    SDL_AudioSpec spec;
    Uint8* samples = nullptr;
    Uint32 bytes = 0;
    if (!SDL_LoadWAV(file.c_str(), &spec, &samples, &bytes))
        throw AssetError("cannot read sound '" + file.string() + "': " + SDL_GetError());
    SDL_FreeWAV(samples);
    // At 44100 Hz, 2 channels and 16 bits this is 176400 bytes per second, so 88200 bytes last 0.5
    // s.
    const int bytesPerSecond = spec.freq * spec.channels * (SDL_AUDIO_BITSIZE(spec.format) / 8);
    return bytesPerSecond > 0 ? static_cast<float>(bytes) / bytesPerSecond : 0;
}

}  // namespace

void AudioSystem::openDevice() {
    if (device_) return;
    if (!silent_) {
        try {
            session_ = MixerSession::open(false);
            device_ = std::make_unique<MixerAudioDevice>();
            return;
        } catch (const std::exception& e) {
            engine_.log().write(std::string(e.what()) + "; playing without sound");
            // Lasting: later loads then take the length-only path and the mixer is not tried
            // again.
            silent_ = true;
        }
    }
    device_ = std::make_unique<SilentAudioDevice>();
}

double AudioSystem::now() const {
    return engine_.time().time;
}

AudioClip AudioSystem::clip(std::string_view name) {
    if (auto it = clips_.find(name); it != clips_.end()) return it->second;
    // A failed load throws before the cache is touched, so the next request for that name tries
    // the disk again.
    AudioClip loaded = load(std::string(name));
    clips_.emplace(std::string(name), loaded);
    return loaded;
}

AudioClip AudioSystem::load(const std::string& name) {
    auto file = engine_.assets().find("sounds/" + name + ".wav");
    if (file.empty()) file = engine_.assets().find("sounds/" + name + ".ogg");
    if (file.empty())
        throw AssetError("missing sound '" + name + "' (sounds/" + name + ".wav or .ogg)");
    // Must come before the tests of silent_, because a failed opening sets it and this very clip
    // then needs only its length.
    openDevice();
    // The silent device needs only lengths, which a WAV file and an Ogg Vorbis stream tell
    // without any sound device.
    if (silent_ && file.extension() == ".wav") return AudioClip(name, wavSeconds(file), nullptr);
    if (silent_ && file.extension() == ".ogg")
        return AudioClip(
            name, OggVorbisLength::seconds(FileAccess::readAllBytes(file), file.string()), nullptr);
    // Every other clip is decoded by the mixer; a silent run opens it on SDL's silent driver.
    if (!session_) session_ = MixerSession::open(true);
    Mix_Chunk* chunk = MixerLibrary::get().loadWavRw(SDL_RWFromFile(file.c_str(), "rb"), 1);
    if (!chunk) throw AssetError("cannot read sound '" + file.string() + "': " + SDL_GetError());
    // alen counts bytes after conversion to the mixer's output format, hence the session's byte
    // rate and not the file's.
    const float seconds = static_cast<float>(chunk->alen) / session_->bytesPerSecond();
    return AudioClip(name, seconds, std::make_shared<ClipSamples>(chunk, session_));
}

void AudioSystem::playClipAtPoint(const AudioClip& clip, Vec3 position, float volume) {
    // The position only goes into the record: pan is fixed at 0, so where the sound happens does
    // not change how it is heard.
    start(clip, "", position, volume, 0, 1, false);
}

int AudioSystem::start(const AudioClip& clip, const std::string& source, Vec3 position,
                       float volume, float pan, float pitch, bool loop) {
    if (!clip) return -1;
    // The record swings between keptRecord and twice that; were it 100, the 201st sound would
    // first drop the oldest 100. The counts in timesPlayed_ are not trimmed.
    if (record_.size() == 2 * keptRecord)  // forget the older half at once: cheap per sound
        record_.erase(record_.begin(), record_.begin() + keptRecord);
    const float heard = atLevel(volume, loop);
    record_.push_back({clip.name(), source, position, now(), heard});
    ++timesPlayed_[clip.name()];
    openDevice();
    const int voice = device_->play(clip, std::clamp(heard, 0.0f, 1.0f),
                                    std::clamp(pan, -1.0f, 1.0f), pitch, loop, now());
    // Keeps the volume asked for, not the scaled one, so that setLevel works from the original and
    // repeated changes do not compound.
    if (loop && voice >= 0) musicVoices_[voice] = volume;
    return voice;
}

void AudioSystem::stop(int voice) {
    // Forgotten first, so a later level change no longer touches this voice number.
    musicVoices_.erase(voice);
    if (device_) device_->stop(voice);
}

void AudioSystem::setLevel(Mix mix, float level) {
    (mix == Mix::Music ? musicLevel_ : effectsLevel_) = std::clamp(level, 0.0f, 1.0f);
    if (!device_) return;
    // Effects already sounding keep their volume; the new effects level counts from their next
    // start or setVolume.
    for (const auto& [voice, volume] : musicVoices_)
        device_->setVolume(voice, std::clamp(atLevel(volume, true), 0.0f, 1.0f));
}

bool AudioSystem::isPlaying(int voice) const {
    return device_ && device_->isPlaying(voice, now());
}

void AudioSystem::setVolume(int voice, float volume) {
    const auto music = musicVoices_.find(voice);
    // Updates the remembered volume too, or the next setLevel would bring the old one back.
    if (music != musicVoices_.end()) music->second = volume;
    if (device_)
        device_->setVolume(voice,
                           std::clamp(atLevel(volume, music != musicVoices_.end()), 0.0f, 1.0f));
}

int AudioSystem::timesPlayed(std::string_view clip) const {
    const auto it = timesPlayed_.find(clip);
    return it == timesPlayed_.end() ? 0 : it->second;
}

}  // namespace engine
