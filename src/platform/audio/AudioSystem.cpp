#include "platform/audio/AudioSystem.h"

#include <SDL_mixer.h>

#include <algorithm>

#include "platform/audio/ClipSamples.h"
#include "platform/audio/MixerAudioDevice.h"
#include "platform/audio/MixerSession.h"
#include "platform/audio/SilentAudioDevice.h"
#include "platform/core/Engine.h"
#include "platform/render/AssetError.h"

namespace engine {

AudioSystem::AudioSystem(Engine& engine, bool silent) : engine_(engine), silent_(silent) {}

AudioSystem::~AudioSystem() {
    if (device_ && !silent_) Mix_HaltChannel(-1);
    device_.reset();
}

void AudioSystem::openMixer() {
    if (session_) return;
    if (!silent_) {
        try {
            session_ = MixerSession::open(false);
            device_ = std::make_unique<MixerAudioDevice>();
            return;
        } catch (const std::exception& e) {
            engine_.log().write(std::string(e.what()) + "; playing without sound");
            silent_ = true;
        }
    }
    session_ = MixerSession::open(true);
    device_ = std::make_unique<SilentAudioDevice>();
}

double AudioSystem::now() const {
    return engine_.time().time;
}

AudioClip AudioSystem::clip(std::string_view name) {
    if (auto it = clips_.find(name); it != clips_.end()) return it->second;
    AudioClip loaded = load(std::string(name));
    clips_.emplace(std::string(name), loaded);
    return loaded;
}

AudioClip AudioSystem::load(const std::string& name) {
    auto file = engine_.assets().find("sounds/" + name + ".wav");
    if (file.empty()) file = engine_.assets().find("sounds/" + name + ".ogg");
    if (file.empty())
        throw AssetError("missing sound '" + name + "' (sounds/" + name + ".wav or .ogg)");
    openMixer();
    Mix_Chunk* chunk = Mix_LoadWAV(file.c_str());
    if (!chunk) throw AssetError("cannot read sound '" + file.string() + "': " + Mix_GetError());
    const float seconds = static_cast<float>(chunk->alen) / session_->bytesPerSecond();
    return AudioClip(name, seconds, std::make_shared<ClipSamples>(chunk, session_));
}

void AudioSystem::playClipAtPoint(const AudioClip& clip, Vec3 position, float volume) {
    start(clip, "", position, volume, 0, 1, false);
}

int AudioSystem::start(const AudioClip& clip, const std::string& source, Vec3 position,
                       float volume, float pan, float pitch, bool loop) {
    if (!clip) return -1;
    if (record_.size() == 2 * keptRecord)  // forget the older half at once: cheap per sound
        record_.erase(record_.begin(), record_.begin() + keptRecord);
    record_.push_back({clip.name(), source, position, now(), volume});
    ++timesPlayed_[clip.name()];
    openMixer();
    return device_->play(clip, std::clamp(volume, 0.0f, 1.0f), std::clamp(pan, -1.0f, 1.0f), pitch,
                         loop, now());
}

void AudioSystem::stop(int voice) {
    if (device_) device_->stop(voice);
}

bool AudioSystem::isPlaying(int voice) const {
    return device_ && device_->isPlaying(voice, now());
}

void AudioSystem::setVolume(int voice, float volume) {
    if (device_) device_->setVolume(voice, std::clamp(volume, 0.0f, 1.0f));
}

int AudioSystem::timesPlayed(std::string_view clip) const {
    const auto it = timesPlayed_.find(clip);
    return it == timesPlayed_.end() ? 0 : it->second;
}

}  // namespace engine
