/*
 * Parses every voice before mixing, because the buffer must be long enough for the voice that ends
 * last.
 */
#include "SoundEffectSource.h"

#include <algorithm>
#include <cmath>

#include "SourceError.h"
#include "Tone.h"
#include "WavFile.h"

std::vector<float> SoundEffectSource::render() const {
    std::vector<Tone> tones;
    double end = 0;
    for (const SourceLine& line : file_.lines()) {
        if (line.word(0) != "voice") line.fail("expected 'voice', found '" + line.word(0) + "'");
        Tone tone = Tone::parse(line, 1, Tone{});
        if (tone.pitch <= 0 || tone.length <= 0) line.fail("a voice needs pitch= and length=");
        end = std::max(end, tone.start + tone.duration());
        tones.push_back(tone);
    }
    if (tones.empty()) throw SourceError(file_.name(), 0, "the sound has no voices");
    // Rounded up, so the last part of a sample still has room. A voice starting at 0.1 s and
    // lasting 0.3 s needs 0.4 s of samples.
    std::vector<float> mix(static_cast<size_t>(std::ceil(end * WavFile::kRate)));
    for (const Tone& tone : tones) tone.renderInto(mix, WavFile::kRate, false);
    return mix;
}
