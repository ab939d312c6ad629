/*
 * Writes the header and samples byte by byte, low byte first as WAV requires, whatever the
 * machine's own byte order.
 */
#include "WavFile.h"

#include <cmath>
#include <cstdint>
#include <fstream>
#include <stdexcept>

namespace {

void put32(std::ofstream& out, uint32_t value) {
    for (int i = 0; i < 4; ++i) out.put(static_cast<char>((value >> (8 * i)) & 0xff));
}

void put16(std::ofstream& out, uint16_t value) {
    out.put(static_cast<char>(value & 0xff));
    out.put(static_cast<char>(value >> 8));
}

}  // namespace

void WavFile::write(const std::filesystem::path& path, const std::vector<float>& samples) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary);
    auto dataBytes = static_cast<uint32_t>(samples.size() * 2);
    out.write("RIFF", 4);
    // Counts all that follows this field: 36 bytes of remaining header plus the data, so 100
    // samples give 236.
    put32(out, 36 + dataBytes);
    out.write("WAVEfmt ", 8);
    put32(out, 16);  // format chunk size
    put16(out, 1);   // PCM
    put16(out, 1);   // mono
    put32(out, kRate);
    put32(out, kRate * 2);  // bytes per second
    put16(out, 2);          // bytes per frame
    put16(out, 16);         // bits per sample
    out.write("data", 4);
    put32(out, dataBytes);
    for (float sample : samples) {
        // tanh stays within -1..1, so the result fits 16 bits however loud the mix; a sample of
        // 1.0 becomes 24370.
        put16(out, static_cast<uint16_t>(static_cast<int16_t>(std::tanh(sample) * 32000)));
    }
    if (!out) throw std::runtime_error("cannot write " + path.string());
}
