#pragma once
#include <memory>

namespace engine {

/// SDL's audio and the mixer, open for as long as any holder keeps the session: the audio
/// system and every decoded clip hold it, so samples are freed before the mixer closes.
class MixerSession {
  public:
    /// Opens the mixer (on SDL's "dummy" driver when silent, which needs no sound device);
    /// throws std::runtime_error naming SDL's reason on failure.
    static std::shared_ptr<MixerSession> open(bool silent);
    ~MixerSession();
    MixerSession(const MixerSession&) = delete;
    MixerSession& operator=(const MixerSession&) = delete;

    /// Output bytes per second of sound, for clip lengths.
    int bytesPerSecond() const { return bytesPerSecond_; }

  private:
    explicit MixerSession(int bytesPerSecond) : bytesPerSecond_(bytesPerSecond) {}
    int bytesPerSecond_;
};

}  // namespace engine
