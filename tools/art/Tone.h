#pragma once

#include <random>
#include <string>
#include <vector>

#include "SourceLine.h"

// One synthesised sound: an oscillator gliding from one pitch to another, shaped by an envelope.
// Times are seconds, pitches hertz, volume 0..1.
struct Tone {
    enum class Wave { Square, Triangle, Saw, Sine, Noise };

    Wave wave = Wave::Square;
    double start = 0;   // when it begins within the sound
    double length = 0;  // how long it is held, before its release
    double pitch = 0;   // at the start; for noise, how often a new random level is drawn
    double slide = 0;   // pitch at the end of the held part (0: stays at pitch), glided evenly
    double volume = 0.5;
    double attack = 0.005;  // rise from silence
    double decay = 0;       // when above 0, the level falls to a third every `decay` seconds
    double release = 0.02;  // fall to silence after the held part
    double duty = 0.5;      // share of a square wave's cycle spent high
    double vibrato = 0;     // depth in semitones
    double vibratoRate = 6;

    // Applies the key=value words of line from index on over base (keys: wave, start, length,
    // pitch, slide, volume, attack, decay, release, duty, vibrato, vibrato_rate); fails on an
    // unknown key or a bad value.
    static Tone parse(const SourceLine& line, size_t index, Tone base);

    // Seconds from start to the end of the release.
    double duration() const { return length + release; }
    // Adds the tone into mix at rate samples per second. Samples past the end of mix are dropped,
    // or, when wrap is set, added at the beginning again, so a looping track ends where it begins.
    void renderInto(std::vector<float>& mix, int rate, bool wrap) const;

  private:
    double level(double time) const;
    // The wave's value at phase (in cycles). Noise draws a new level from random each time the
    // phase passes a whole cycle, and holds it in noise meanwhile.
    double oscillator(double phase, double lastPhase, double& noise,
                      std::minstd_rand& random) const;
};
