#pragma once
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/core/FieldCodec.h"

namespace engine {

struct ClipSamples;

/// A decoded sound, shared by every source that plays it; cheap to copy. An empty clip plays
/// nothing.
class AudioClip {
  public:
    AudioClip() = default;
    /// A clip over decoded samples that last `seconds`.
    AudioClip(std::string name, float seconds, std::shared_ptr<const ClipSamples> samples);

    explicit operator bool() const { return samples_ != nullptr || length_ > 0; }
    /// The name scene data gives it ("jump" for sounds/jump.wav).
    const std::string& name() const { return name_; }
    /// Length in seconds at pitch 1.
    float length() const { return length_; }
    const ClipSamples* samples() const { return samples_.get(); }

    friend bool operator==(const AudioClip& a, const AudioClip& b) {
        return a.name_ == b.name_ && a.samples_ == b.samples_;
    }

  private:
    std::string name_;
    float length_ = 0;
    std::shared_ptr<const ClipSamples> samples_;
};

/// Scene data names a clip by its file under sounds/ without extension ("jump": sounds/jump.wav,
/// else sounds/jump.ogg), or null for none. It is loaded through the engine's AudioSystem; a
/// missing or unreadable file fails the load.
template <>
struct FieldCodec<AudioClip> {
    static void read(const nlohmann::json& j, LoadContext& c, AudioClip& out);
};

/// Named by a string in scene data.
template <>
struct FieldTypeOf<AudioClip> {
    static constexpr FieldType value{FieldKind::String};
};

}  // namespace engine
