/*
 * Reads a tone's settings from a source line and synthesises it sample by sample into a shared
 * mix. For each sample, renderInto works out the current frequency, multiplies the oscillator's
 * value by the envelope's level and adds the product to what other tones left there. Phase and the
 * held noise level live in renderInto and are passed along, so rendering leaves the tone itself
 * unchanged.
 */
#include "Tone.h"

#include <cmath>
#include <map>
#include <numbers>
#include <random>

#include "Pitch.h"

namespace {

Tone::Wave parseWave(const SourceLine& line, const std::string& text) {
    static const std::map<std::string, Tone::Wave> kWaves = {{"square", Tone::Wave::Square},
                                                             {"triangle", Tone::Wave::Triangle},
                                                             {"saw", Tone::Wave::Saw},
                                                             {"sine", Tone::Wave::Sine},
                                                             {"noise", Tone::Wave::Noise}};
    auto found = kWaves.find(text);
    if (found == kWaves.end()) {
        line.fail("unknown wave '" + text + "' (square, triangle, saw, sine, noise)");
    }
    return found->second;
}

double nonNegative(const SourceLine& line, const std::string& key, const std::string& text) {
    double value = parseNumber(line, text);
    if (value < 0) line.fail(key + " must not be below 0");
    return value;
}

}  // namespace

Tone Tone::parse(const SourceLine& line, size_t index, Tone base) {
    // The pointers lead into base, which is this call's own copy, so settings are written straight
    // to the result and the caller's tone stays as it was.
    std::map<std::string, double*> times = {
        {"start", &base.start},   {"length", &base.length},   {"volume", &base.volume},
        {"attack", &base.attack}, {"decay", &base.decay},     {"release", &base.release},
        {"duty", &base.duty},     {"vibrato", &base.vibrato}, {"vibrato_rate", &base.vibratoRate}};
    for (const auto& [key, value] : line.keyValues(index)) {
        if (key == "wave") {
            base.wave = parseWave(line, value);
        } else if (key == "pitch" || key == "slide") {
            (key == "pitch" ? base.pitch : base.slide) = Pitch::parse(line, value);
        } else if (times.count(key)) {
            *times[key] = nonNegative(line, key, value);
        } else {
            line.fail("unknown setting '" + key + "'");
        }
    }
    // Tested after the loop, so a duty inherited from base is checked too; nonNegative covers the
    // lower end.
    if (base.duty > 1) line.fail("duty is a share of the cycle, 0 to 1");
    return base;
}

double Tone::level(double time) const {
    double shape = attack > 0 ? std::min(1.0, time / attack) : 1.0;
    if (decay > 0) shape *= std::pow(1.0 / 3.0, time / decay);
    if (time > length) shape *= release > 0 ? std::max(0.0, 1.0 - (time - length) / release) : 0;
    return shape * volume;
}

double Tone::oscillator(double phase, double lastPhase, double& noise,
                        std::minstd_rand& random) const {
    double cycle = phase - std::floor(phase);
    switch (wave) {
        case Wave::Square:
            return cycle < duty ? 1.0 : -1.0;
        case Wave::Triangle:
            // Runs from -1 at the start of the cycle to 1 at its middle and back.
            return 1.0 - 4.0 * std::abs(cycle - 0.5);
        case Wave::Saw:
            return 2.0 * cycle - 1.0;
        case Wave::Sine:
            return std::sin(2 * std::numbers::pi * cycle);
        case Wave::Noise:
            break;
    }
    if (std::floor(phase) != std::floor(lastPhase)) {
        noise = std::uniform_real_distribution<double>(-1.0, 1.0)(random);
    }
    return noise;
}

void Tone::renderInto(std::vector<float>& mix, int rate, bool wrap) const {
    // An empty mix would make the modulo below divide by zero.
    if (mix.empty()) return;
    double target = slide > 0 ? slide : pitch;
    auto first = static_cast<size_t>(std::lround(start * rate));
    auto count = static_cast<size_t>(std::lround(duration() * rate));
    std::minstd_rand random(0x5eed);  // the same noise on every build
    // Starting lastPhase at -1 puts it in another cycle than phase 0, so noise draws a level for
    // its first sample.
    double phase = 0, lastPhase = -1, noise = 0;
    for (size_t n = 0; n < count; ++n) {
        double time = double(n) / rate;
        double glide = length > 0 ? std::min(1.0, time / length) : 1.0;
        // The glide is even in musical steps, not in hertz: from 220 to 880 it passes 440 halfway.
        double frequency = pitch * std::pow(target / pitch, glide);
        frequency *=
            std::pow(2.0, vibrato / 12.0 * std::sin(2 * std::numbers::pi * vibratoRate * time));
        size_t at = first + n;
        if (at >= mix.size() && !wrap) return;
        mix[at % mix.size()] +=
            static_cast<float>(oscillator(phase, lastPhase, noise, random) * level(time));
        lastPhase = phase;
        // Phase is summed step by step because the frequency changes; computing it from time alone
        // would make the wave jump.
        phase += frequency / rate;
    }
}
