/*
 * Registers no fields, since the record has none to fill.
 */
#include "fx/AudioFX.h"

void AudioFX::describe(engine::Fields<AudioFX>& /*fields*/) {}
