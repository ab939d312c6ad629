#pragma once

#include <filesystem>
#include <vector>

// Writes sound as a mono 16-bit PCM WAV file. Samples are in -1..1; louder passages are eased
// back with a soft limiter rather than clipped.
class WavFile {
  public:
    static constexpr int kRate = 22050;

    // Throws std::runtime_error when the file cannot be written.
    static void write(const std::filesystem::path& path, const std::vector<float>& samples);
};
