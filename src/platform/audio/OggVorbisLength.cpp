#include "platform/audio/OggVorbisLength.h"

#include <cstdint>
#include <string_view>

#include "platform/render/AssetError.h"

namespace engine {

namespace {

// An Ogg page starts "OggS", version 0, a header-type byte, then the granule position (eight
// bytes, little-endian); the Vorbis identification packet is "\x01vorbis", the version (four
// bytes), the channels (one) and the sample rate (four).
constexpr std::string_view pageMark = "OggS";
constexpr size_t granuleAt = 6, pageHeaderSize = 27;
constexpr std::string_view identification = "\x01vorbis";
constexpr size_t rateAfterIdentification = 5;
constexpr std::uint64_t noGranule = ~std::uint64_t{0};  // no packet ends on the page

std::uint64_t littleEndian(const FileAccess::Bytes& bytes, size_t at, size_t count) {
    std::uint64_t value = 0;
    for (size_t i = count; i-- > 0;) value = value << 8 | bytes[at + i];
    return value;
}

bool isPageAt(const FileAccess::Bytes& bytes, size_t at) {
    return at + pageHeaderSize <= bytes.size() &&
           std::string_view(reinterpret_cast<const char*>(bytes.data()) + at, pageMark.size()) ==
               pageMark &&
           bytes[at + pageMark.size()] == 0;
}

}  // namespace

float OggVorbisLength::seconds(const FileAccess::Bytes& bytes, const std::string& name) {
    auto refuse = [&](const std::string& why) {
        return AssetError("cannot read sound '" + name + "': " + why);
    };
    const std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    if (!isPageAt(bytes, 0)) throw refuse("not an Ogg stream");
    const size_t header = text.find(identification);
    if (header == text.npos) throw refuse("no Vorbis header");
    const size_t rateAt = header + identification.size() + rateAfterIdentification;
    if (rateAt + 4 > bytes.size()) throw refuse("no Vorbis header");
    const std::uint64_t rate = littleEndian(bytes, rateAt, 4);
    if (rate == 0) throw refuse("a sample rate of 0");
    // The last page that ends a packet holds the position of the stream's last sample.
    for (size_t at = text.rfind(pageMark); at != text.npos && at > 0;
         at = text.rfind(pageMark, at - 1)) {
        if (!isPageAt(bytes, at)) continue;
        const std::uint64_t granule = littleEndian(bytes, at + granuleAt, 8);
        if (granule != noGranule) return static_cast<float>(static_cast<double>(granule) / rate);
    }
    throw refuse("no page ends a packet");
}

}  // namespace engine
