#pragma once

#include <optional>
#include <string>

#include "SourceLine.h"

// Musical pitches as sources write them: a note name with its octave ("A4" is 440 Hz, "C#5",
// "Eb3"; equal temperament) or a plain frequency in hertz ("330").
class Pitch {
  public:
    // The frequency of a note name, or nothing when text is not one.
    static std::optional<double> ofNote(const std::string& text);
    // A note name or a frequency above 0; fails on the line otherwise.
    static double parse(const SourceLine& line, const std::string& text);
};
