#pragma once
#include "platform/core/FieldCodec.h"

/// A record the audio controller carries for scenes that place one; it holds nothing yet.
struct AudioFX {
    /// Accepts an empty object in scene data.
    static void describe(engine::Fields<AudioFX>& fields);
};
