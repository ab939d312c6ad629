/*
 * Turns the play, stop and volume calls of one scene object into calls on the engine's audio
 * system, passing its stored settings along. The link between the two is the voice number: play
 * stores what the system returns, the other methods hand it back, and −1 means there is nothing to
 * stop or query. The system is looked up when needed, not kept.
 */
#include "platform/audio/AudioSource.h"

#include "platform/audio/AudioSystem.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"

namespace engine {

namespace {

AudioSystem& audioOf(Engine& engine) {
    auto* audio = engine.system<AudioSystem>();
    if (!audio) throw MissingReference("sounds need the audio system (installPresentation)");
    return *audio;
}

}  // namespace

void AudioSource::playClipAtPoint(Engine& engine, const AudioClip& clip, Vec3 position,
                                  float volume) {
    audioOf(engine).playClipAtPoint(clip, position, volume);
}

void AudioSource::play() {
    AudioSystem& audio = audioOf(engine());
    // The voice number is overwritten below, so a sound left running here could no longer be
    // stopped; a looping one would go on for ever.
    if (voice_ >= 0) audio.stop(voice_);
    // A muted source still starts its clip, at volume 0, so the start is recorded and isPlaying
    // answers as usual.
    const float volume = settings_.mute ? 0 : settings_.volume;
    voice_ = audio.start(clip_, gameObject().name(), transform().position(), volume,
                         settings_.stereoPan, settings_.pitch, settings_.loop);
}

void AudioSource::playIfRunning() {
    if (isActiveAndEnabled()) play();
}

void AudioSource::stop() {
    if (voice_ >= 0) audioOf(engine()).stop(voice_);
    voice_ = -1;
}

bool AudioSource::isPlaying() const {
    return voice_ >= 0 && audioOf(engine()).isPlaying(voice_);
}

void AudioSource::setVolume(float volume) {
    settings_.volume = volume;
    // While muted the running voice stays at 0; the new volume is only stored.
    if (voice_ >= 0) audioOf(engine()).setVolume(voice_, settings_.mute ? 0 : volume);
}

void AudioSource::onEnable() {
    // The flag is not reset on disabling, so switching the object off and on again does not
    // restart the clip.
    if (!settings_.playOnCreate || startedOnce_) return;
    startedOnce_ = true;
    play();
}

void AudioSource::onDisable() {
    // stop throws when a voice is held and no audio system exists, so disabling looks for the
    // system first.
    if (voice_ >= 0 && engine().system<AudioSystem>()) stop();
}

void AudioSource::describe(Describer<AudioSource>& d) {
    using S = AudioSettings;
    d.field("clip", &AudioSource::clip_)
        .field("volume", &AudioSource::settings_, &S::volume)
        .field("pitch", &AudioSource::settings_, &S::pitch)
        .field("loop", &AudioSource::settings_, &S::loop)
        .field("mute", &AudioSource::settings_, &S::mute)
        .field("playOnCreate", &AudioSource::settings_, &S::playOnCreate)
        .field("stereoPan", &AudioSource::settings_, &S::stereoPan)
        .field("priority", &AudioSource::settings_, &S::priority)
        .field("spatialBlend", &AudioSource::settings_, &S::spatialBlend)
        .field("minDistance", &AudioSource::settings_, &S::minDistance)
        .field("maxDistance", &AudioSource::settings_, &S::maxDistance)
        .operation("Play", &AudioSource::playIfRunning)
        .operation("Stop", &AudioSource::stop);
}

}  // namespace engine
