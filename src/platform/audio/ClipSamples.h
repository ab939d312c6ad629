#pragma once
#include <memory>

#include "platform/audio/MixerSession.h"

struct Mix_Chunk;

namespace engine {

/// A clip's samples in the mixer's format; freed with the last clip that shares them.
struct ClipSamples {
    ClipSamples(Mix_Chunk* chunk, std::shared_ptr<MixerSession> session)
        : chunk(chunk), session(std::move(session)) {}
    ~ClipSamples();
    ClipSamples(const ClipSamples&) = delete;
    ClipSamples& operator=(const ClipSamples&) = delete;

    Mix_Chunk* chunk;
    std::shared_ptr<MixerSession> session;
};

}  // namespace engine
