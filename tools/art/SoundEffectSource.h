#pragma once

#include <vector>

#include "SourceFile.h"

// Compiles a sound effect source: one "voice key=value..." line per tone (see Tone::parse for the
// keys; wave, pitch and length are needed), all mixed into one short sound.
class SoundEffectSource {
  public:
    explicit SoundEffectSource(const SourceFile& file) : file_(file) {}

    // The mixed samples at WavFile::kRate; throws SourceError on a malformed line.
    std::vector<float> render() const;

  private:
    const SourceFile& file_;
};
