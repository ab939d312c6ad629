#pragma once
#include "platform/audio/AudioClip.h"
#include "platform/core/Behaviour.h"
#include "platform/core/ClassRegistry.h"
#include "platform/core/Vec.h"

namespace engine {

class Engine;

/// How an audio source sounds. Copy it whole to make another source sound alike.
struct AudioSettings {
    /// 0 and up; what reaches the mixer is clamped to 0..1.
    float volume = 1;
    /// Playback rate: the sound lasts length / |pitch|. The mixer cannot shift pitch, so in a
    /// window the sound itself plays at its own rate; the silent device honours the length.
    float pitch = 1;
    bool loop = false;
    bool mute = false;
    /// Starts the clip when the source is first enabled.
    bool playOnCreate = false;
    /// −1 (left) to 1 (right).
    float stereoPan = 0;
    /// Kept for sources that are copied; a 2D game plays every sound at full presence.
    int priority = 128;
    float spatialBlend = 0;
    float minDistance = 1;
    float maxDistance = 500;
};

/// Plays one clip at a time on its object. Play starts the clip from its beginning (cutting
/// the sound it was playing); a source that is disabled or destroyed stops. Every start is
/// written to the audio system's record of played sounds.
///
/// Scene data: {"clip": "NAME", "volume", "pitch", "loop", "mute", "playOnCreate",
/// "stereoPan", "priority", "spatialBlend", "minDistance", "maxDistance"}. Operations by name
/// (a button's click sound): "Play", which starts it only while it runs, so that switching its
/// object off silences it, and "Stop".
class AudioSource : public Behaviour {
  public:
    /// Plays a clip once at a world position at `volume` (may exceed 1; the mixer receives at
    /// most 1) and forgets it. Needs the engine's AudioSystem; an empty clip plays nothing.
    static void playClipAtPoint(Engine& engine, const AudioClip& clip, Vec3 position,
                                float volume = 1);

    const AudioClip& clip() const { return clip_; }
    /// Takes effect at the next play; the sound now playing goes on.
    void setClip(AudioClip clip) { clip_ = std::move(clip); }
    void play();
    /// Plays, unless the source is disabled or its object inactive.
    void playIfRunning();
    void stop();
    /// Still sounding: started, not stopped, and (unless looping) not yet at its end.
    bool isPlaying() const;

    float volume() const { return settings_.volume; }
    /// Changes the sound now playing too.
    void setVolume(float volume);
    float pitch() const { return settings_.pitch; }
    /// Applies from the next play.
    void setPitch(float pitch) { settings_.pitch = pitch; }
    bool loop() const { return settings_.loop; }
    void setLoop(bool loop) { settings_.loop = loop; }
    const AudioSettings& settings() const { return settings_; }
    void setSettings(const AudioSettings& settings) { settings_ = settings; }

    void onEnable() override;
    void onDisable() override;

    static void describe(Describer<AudioSource>& d);

  private:
    AudioClip clip_;
    AudioSettings settings_;
    int voice_ = -1;
    bool startedOnce_ = false;
};

}  // namespace engine
