#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "platform/audio/OggVorbisLength.h"
#include "platform/render/AssetError.h"

namespace {

using Bytes = engine::FileAccess::Bytes;
constexpr std::uint64_t noGranule = ~std::uint64_t{0};

void append(Bytes& bytes, const std::string& text) {
    bytes.insert(bytes.end(), text.begin(), text.end());
}

/// Fields wider than the value (the three bit rates) get zeros past its eight bytes.
void appendLittleEndian(Bytes& bytes, std::uint64_t value, int count) {
    for (int i = 0; i < count; ++i)
        bytes.push_back(i < 8 ? static_cast<std::uint8_t>(value >> (8 * i)) : 0);
}

/// One Ogg page holding payload as one segment (under 255 bytes), ending at granule.
void appendPage(Bytes& bytes, std::uint64_t granule, const Bytes& payload) {
    append(bytes, "OggS");
    bytes.push_back(0);  // version
    bytes.push_back(0);  // header type
    appendLittleEndian(bytes, granule, 8);
    appendLittleEndian(bytes, 0x5eed, 4);  // serial number
    appendLittleEndian(bytes, 0, 4);       // page sequence
    appendLittleEndian(bytes, 0, 4);       // checksum (not read)
    bytes.push_back(1);
    bytes.push_back(static_cast<std::uint8_t>(payload.size()));
    bytes.insert(bytes.end(), payload.begin(), payload.end());
}

Bytes identificationPacket(std::uint32_t rate) {
    Bytes packet;
    append(packet, "\x01vorbis");
    appendLittleEndian(packet, 0, 4);  // version
    packet.push_back(1);               // channels
    appendLittleEndian(packet, rate, 4);
    appendLittleEndian(packet, 0, 12);  // bit rates
    packet.push_back(0xb8);             // block sizes
    packet.push_back(1);                // framing
    return packet;
}

/// A stream of rate samples a second whose pages end at the granules given (after the header).
Bytes stream(std::uint32_t rate, std::initializer_list<std::uint64_t> granules) {
    Bytes bytes;
    appendPage(bytes, 0, identificationPacket(rate));
    // Audio packets may hold the letters of "OggS" too; only a page header counts.
    const Bytes audio = {'O', 'g', 'g', 'S', 7, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    for (const std::uint64_t granule : granules) appendPage(bytes, granule, audio);
    return bytes;
}

TEST(OggVorbisLength, IsTheLastSamplePositionOverTheSampleRate) {
    EXPECT_FLOAT_EQ(engine::OggVorbisLength::seconds(stream(22050, {11025, 33075}), "song"), 1.5f);
    EXPECT_FLOAT_EQ(engine::OggVorbisLength::seconds(stream(44100, {44100}), "song"), 1.0f);
}

TEST(OggVorbisLength, APageThatEndsNoPacketLeavesThePositionToTheOneBefore) {
    EXPECT_FLOAT_EQ(
        engine::OggVorbisLength::seconds(stream(22050, {22050, 44100, noGranule}), "song"), 2.0f);
}

TEST(OggVorbisLength, AnythingElseIsRefusedWithTheSoundsNameAndWhy) {
    Bytes wave;
    append(wave, "RIFF\x24\x00\x00\x00WAVEfmt ");
    wave.resize(64);
    Bytes opus;
    Bytes opusHeader;
    append(opusHeader, "OpusHead\x01\x01\x38\x01\x80\xbb\x00\x00\x00\x00\x00");
    appendPage(opus, 0, opusHeader);
    Bytes headerOnly;
    appendPage(headerOnly, noGranule, identificationPacket(22050));
    const struct {
        Bytes bytes;
        const char* why;
    } refused[] = {{wave, "not an Ogg stream"},
                   {{}, "not an Ogg stream"},
                   {opus, "no Vorbis header"},
                   {stream(0, {100}), "a sample rate of 0"},
                   {headerOnly, "no page ends a packet"}};
    for (const auto& [bytes, why] : refused) {
        try {
            engine::OggVorbisLength::seconds(bytes, "sounds/music.ogg");
            ADD_FAILURE() << "accepted; expected " << why;
        } catch (const engine::AssetError& e) {
            EXPECT_EQ(std::string(e.what()),
                      std::string("cannot read sound 'sounds/music.ogg': ") + why);
        }
    }
}

}  // namespace
