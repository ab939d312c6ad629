// Feeds arbitrary bytes to the save file reader: it must either decode a record or refuse with a
// SaveFileError, never crash, read out of bounds or allocate by an unchecked length.

#include <cstddef>
#include <cstdint>
#include <span>

#include "core/SaveFileError.h"
#include "core/SaveFileReader.h"
#include "core/SaveFileWriter.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    try {
        const GameData record = SaveFileReader::decode(std::span(data, size));
        // What was accepted must survive a round trip unchanged.
        if (SaveFileReader::decode(SaveFileWriter::encode(record)) != record) __builtin_trap();
    } catch (const SaveFileError&) {
    }
    return 0;
}
