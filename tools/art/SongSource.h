#pragma once

#include <map>
#include <string>
#include <vector>

#include "SourceFile.h"
#include "Tone.h"

// Compiles a looping music track written as note patterns (see assets/sounds/README.md):
// instruments, patterns of one line of steps per instrument, and the order the patterns play in.
// The track is exactly as long as its steps; notes that ring past the end sound again at the
// start, so the loop has no seam.
class SongSource {
  public:
    explicit SongSource(const SourceFile& file) : file_(file) {}

    // The mixed samples at WavFile::kRate; throws SourceError on a malformed line.
    std::vector<float> render();

  private:
    struct Note {
        std::string instrument;
        std::string token;  // a note name, or a drum hit of a kit
        int step = 0;       // from the start of the track
        int steps = 1;      // held for this many steps
    };
    struct Instrument {
        Tone sound;
        bool drums = false;
    };

    const SourceFile& file_;
    double tempo_ = 0;  // beats per minute
    int stepsPerBeat_ = 4;
    std::map<std::string, Instrument> instruments_;
    std::map<std::string, std::vector<Note>> patterns_;  // steps counted from the pattern's start
    std::map<std::string, int> patternSteps_;
    std::vector<std::string> order_;

    size_t readPattern(size_t at);
    void readInstrument(const SourceLine& line);
    void readOrder(const SourceLine& line);
    std::vector<Note> readVoiceLine(const SourceLine& line, int& steps) const;
    std::vector<Tone> tonesOf(const Note& note, double stepSeconds) const;
};
