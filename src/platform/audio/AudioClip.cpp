/*
 * Turns a sound name in scene data into a clip from the audio system, and frees decoded samples
 * through the mixer library.
 */
#include "platform/audio/AudioClip.h"

#include "platform/audio/AudioSystem.h"
#include "platform/audio/ClipSamples.h"
#include "platform/audio/MixerLibrary.h"
#include "platform/core/Engine.h"
#include "platform/render/AssetError.h"

namespace engine {

// Runs when the last shared owner of the samples goes, so no clip copy is left pointing at a freed
// chunk.
ClipSamples::~ClipSamples() {
    MixerLibrary::get().freeChunk(chunk);
}

AudioClip::AudioClip(std::string name, float seconds, std::shared_ptr<const ClipSamples> samples)
    : name_(std::move(name)), length_(seconds), samples_(std::move(samples)) {}

void FieldCodec<AudioClip>::read(const nlohmann::json& j, LoadContext& c, AudioClip& out) {
    if (j.is_null()) {
        // Overwrites whatever the field held, so null clears it.
        out = {};
        return;
    }
    if (!j.is_string()) c.fail("expected a sound name or null");
    auto* audio = c.engine().system<AudioSystem>();
    if (!audio) c.fail("sounds need the audio system (installPresentation)");
    try {
        out = audio->clip(j.get<std::string>());
    } catch (const AssetError& e) {
        // Reports a sound that cannot be loaded as a failure of the scene load.
        c.fail(e.what());
    }
}

}  // namespace engine
