#pragma once
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioDevice.h"
#include "platform/core/AssetLocator.h"
#include "platform/core/System.h"
#include "platform/core/Vec.h"

namespace engine {

class Engine;
class MixerSession;

/// One sound that started: which clip, from which source object ("" for a one-shot at a
/// point), where, when (game time in seconds) and at what requested volume.
struct PlayedSound {
    std::string clip;
    std::string source;
    Vec3 position;
    double time = 0;
    float volume = 1;
};

/// The two mix levels the player sets: a looping source is music, every other sound an effect.
enum class Mix { Music, Effects };

/// Loads clips, plays them on its device and keeps the record of everything played, so tests
/// can check which cues sounded. The device is chosen when the first clip is loaded: the mixer
/// on the sound device, or the silent device, which keeps each voice playing for its clip's
/// length in game time. The silent device opens no sound device at all: it reads only the
/// lengths of WAV clips (other formats are measured by the mixer on SDL's silent "dummy"
/// driver). Installed by installPresentation; reached with engine.system<AudioSystem>().
class AudioSystem : public System {
  public:
    /// The record keeps at least the last keptRecord starts, never twice as many, so a long
    /// run keeps its memory flat; timesPlayed counts every start all the same.
    static constexpr std::size_t keptRecord = 4096;

    /// `silent` selects the silent device. When no sound device can be opened the system logs
    /// one line and goes on with the silent device; loading a clip throws std::runtime_error
    /// naming SDL's reason when not even the silent mixer opens.
    AudioSystem(Engine& engine, bool silent);
    ~AudioSystem() override;

    bool silent() const { return silent_; }

    /// The clip sounds/NAME.wav (else .ogg), loaded once; throws AssetError naming the file.
    AudioClip clip(std::string_view name);

    /// Plays a clip once at a position; see AudioSource::playClipAtPoint.
    void playClipAtPoint(const AudioClip& clip, Vec3 position, float volume);

    /// For audio sources: start a clip (recorded as played by `source`), stop, query, volume.
    int start(const AudioClip& clip, const std::string& source, Vec3 position, float volume,
              float pan, float pitch, bool loop);
    void stop(int voice);
    bool isPlaying(int voice) const;
    void setVolume(int voice, float volume);

    /// A mix's level, 0..1 (1 at the start), multiplies the volume of every sound of it; a new
    /// level reaches the music already playing at once. The record keeps the volume as heard.
    void setLevel(Mix mix, float level);
    float level(Mix mix) const { return mix == Mix::Music ? musicLevel_ : effectsLevel_; }

    /// The latest sounds played since the engine started or since clearRecord, in order.
    const std::vector<PlayedSound>& record() const { return record_; }
    void clearRecord() {
        record_.clear();
        timesPlayed_.clear();
    }
    /// How many times a clip of this name started since the start or clearRecord.
    int timesPlayed(std::string_view clip) const;

  private:
    void openDevice();
    AudioClip load(const std::string& name);
    double now() const;

    Engine& engine_;
    bool silent_;
    std::shared_ptr<MixerSession> session_;
    std::unique_ptr<AudioDevice> device_;
    std::map<std::string, AudioClip, std::less<>> clips_;
    std::vector<PlayedSound> record_;
    std::map<std::string, int, std::less<>> timesPlayed_;
    float musicLevel_ = 1;
    float effectsLevel_ = 1;
    std::map<int, float> musicVoices_;  // looping voices and the volume their source asked for

    /// A volume at its mix's level (the mixer receives at most 1).
    float atLevel(float volume, bool music) const {
        return volume * level(music ? Mix::Music : Mix::Effects);
    }
};

}  // namespace engine
