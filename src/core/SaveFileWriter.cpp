/*
 * Builds the message front to back in one byte buffer, with no patching of earlier bytes. Since
 * the root refers to arrays that come after it, and the level array to entries that come after it,
 * ids are handed out from nextId_ before the records that carry them are written. Id 0 stands for
 * "no object" throughout and is written as a null. The order of the calls is the order of the
 * records, so moving one changes the format.
 */
#include "core/SaveFileWriter.h"

#include <stdexcept>
#include <string>

namespace {

using nrbf::BinaryType;
using nrbf::PrimitiveType;
using nrbf::RecordType;

constexpr std::int32_t rootId = 1;
constexpr std::int32_t libraryId = 2;
constexpr std::int32_t firstObjectId = 3;  // after the root and the library
constexpr std::size_t typicalSize = 1024;  // a 31-level save is about 500 bytes

}  // namespace

SaveFileWriter::SaveFileWriter() : nextId_(firstObjectId) {
    bytes_.reserve(typicalSize);
}

SaveFileWriter::Bytes SaveFileWriter::encode(const GameData& data) {
    if (data.levelData && static_cast<std::int64_t>(data.levelData->size()) > saveformat::maxLevels)
        throw std::length_error("a save holds at most " + std::to_string(saveformat::maxLevels) +
                                " levels, this record has " +
                                std::to_string(data.levelData->size()));
    SaveFileWriter writer;
    writer.code(RecordType::SerializedStreamHeader);
    writer.int32(rootId);
    writer.int32(-1);  // header id
    writer.int32(1);   // major version
    writer.int32(0);   // minor version
    writer.code(RecordType::BinaryLibrary);
    writer.int32(libraryId);
    writer.string(saveformat::libraryDisplayName);

    // Both ids are fixed before the root is written, because the root names them. With both arrays
    // present they are 3 and 4, and level entries start at 5; without keys, the level array gets
    // 3.
    const std::int32_t keysId = data.keyFound ? writer.nextId_++ : 0;
    const std::int32_t levelsId = data.levelData ? writer.nextId_++ : 0;
    writer.writeRoot(data, keysId, levelsId);
    if (data.keyFound) writer.writeKeys(keysId, *data.keyFound);
    if (data.levelData) writer.writeLevels(levelsId, *data.levelData);
    writer.code(RecordType::MessageEnd);
    // A member is not moved implicitly on return; without std::move the whole buffer would be
    // copied.
    return std::move(writer.bytes_);
}

// Names, kinds, type details and values are four parallel sequences in gameDataMembers order.
// Adding or moving a member means changing all of them, and the indexes in
// SaveFileReader::gameData.
void SaveFileWriter::writeRoot(const GameData& data, std::int32_t keysId, std::int32_t levelsId) {
    code(RecordType::ClassWithMembersAndTypes);
    int32(rootId);
    string(saveformat::gameDataClass);
    int32(static_cast<std::int32_t>(saveformat::gameDataMembers.size()));
    for (std::string_view name : saveformat::gameDataMembers) string(name);
    for (BinaryType type : {BinaryType::Primitive, BinaryType::Primitive, BinaryType::Primitive,
                            BinaryType::PrimitiveArray, BinaryType::Class, BinaryType::Primitive,
                            BinaryType::Primitive, BinaryType::Primitive})
        code(type);
    // Type details follow in member order: a primitive type for each primitive, the element type
    // for keyFound, and class name plus library for levelData.
    code(PrimitiveType::Int32);
    code(PrimitiveType::Int32);
    code(PrimitiveType::Int32);
    code(PrimitiveType::Boolean);
    string(saveformat::levelArrayClass);
    int32(libraryId);
    code(PrimitiveType::Boolean);
    code(PrimitiveType::Boolean);
    code(PrimitiveType::Boolean);
    // This one belongs to GameData itself and closes its class description.
    int32(libraryId);

    int32(data.coinCount);
    int32(data.lives);
    int32(data.score);
    reference(keysId);
    reference(levelsId);
    boolean(data.isFirstBoot);
    boolean(data.playSound);
    boolean(data.playMusic);
}

void SaveFileWriter::writeKeys(std::int32_t id, const GameData::KeyFlags& keys) {
    code(RecordType::ArraySinglePrimitive);
    int32(id);
    int32(static_cast<std::int32_t>(keys.size()));
    code(PrimitiveType::Boolean);
    // Elements of a primitive array are bare bytes, with no record code before each.
    for (const bool found : keys) boolean(found);
}

void SaveFileWriter::writeLevels(std::int32_t id, const GameData::Levels& levels) {
    code(RecordType::BinaryArray);
    int32(id);
    code(nrbf::BinaryArrayType::Single);
    int32(1);  // rank
    int32(static_cast<std::int32_t>(levels.size()));
    code(BinaryType::Class);
    string(saveformat::levelDataClass);
    int32(libraryId);

    // Entries get their ids in element order; the records follow the array.
    const std::int32_t firstEntryId = nextId_;
    // Nulls are counted until a real entry or the end of the array closes the run. For entry,
    // null, null, entry with ids from 5, this writes reference 5, a run of 2 and reference 6, then
    // the records of 5 and 6.
    std::int32_t nulls = 0;
    for (const auto& level : levels) {
        if (!level) {
            ++nulls;
            continue;
        }
        writeNullRun(nulls);
        nulls = 0;
        reference(nextId_++);
    }
    // Writes the nulls at the end of the array, which no later entry would flush.
    writeNullRun(nulls);
    // The second pass must skip the same nulls as the first, or the records would get ids that
    // differ from the references.
    std::int32_t entryId = firstEntryId;
    for (const auto& level : levels)
        if (level) writeLevel(entryId++, *level);
}

void SaveFileWriter::writeNullRun(std::int32_t count) {
    // Zero is usual: the caller asks before each reference, even when two entries are adjacent.
    if (count == 0) return;
    if (count == 1) {
        code(RecordType::ObjectNull);
    } else if (count < 256) {
        // The count has to fit in one byte here, hence the limit of 255.
        code(RecordType::ObjectNullMultiple256);
        byte(static_cast<std::uint8_t>(count));
    } else {
        code(RecordType::ObjectNullMultiple);
        int32(count);
    }
}

void SaveFileWriter::writeLevel(std::int32_t id, const LevelData& level) {
    // The first entry written describes the class, and later ones point to its id instead of
    // repeating names and types. Zero can mark "not yet described" because ids start at 3.
    if (levelMetadataId_ != 0) {
        code(RecordType::ClassWithId);
        int32(id);
        int32(levelMetadataId_);
    } else {
        levelMetadataId_ = id;
        code(RecordType::ClassWithMembersAndTypes);
        int32(id);
        string(saveformat::levelDataClass);
        int32(static_cast<std::int32_t>(saveformat::levelDataMembers.size()));
        for (std::string_view name : saveformat::levelDataMembers) string(name);
        for (std::size_t member = 0; member < saveformat::levelDataMembers.size(); ++member)
            code(BinaryType::Primitive);  // every member of a LevelData is a primitive
        // These must match the order of levelDataMembers and of the three values written at the
        // end.
        code(PrimitiveType::Int32);
        code(PrimitiveType::Boolean);
        code(PrimitiveType::Int32);
        int32(libraryId);
    }
    int32(level.levelNumber);
    boolean(level.isUnlocked);
    int32(level.starsAwarded);
}

void SaveFileWriter::int32(std::int32_t value) {
    // Going through unsigned keeps the bit pattern of negative numbers: -1 gives four 0xFF bytes.
    // The low byte goes first, so 258 becomes 02 01 00 00.
    const auto bits = static_cast<std::uint32_t>(value);
    for (int shift = 0; shift < 32; shift += 8) byte(static_cast<std::uint8_t>(bits >> shift));
}

void SaveFileWriter::string(std::string_view text) {
    // The length as 7-bit groups, low group first, high bit set on all but the last.
    auto length = static_cast<std::uint32_t>(text.size());
    // A length of 300 gives 0xAC (its low seven bits, 0x2C, plus the high bit) and then 0x02.
    // Lengths below 128 skip the loop and take one byte, and an empty text is a single zero byte.
    while (length >= 0x80) {
        byte(static_cast<std::uint8_t>(length | 0x80));
        length >>= 7;
    }
    byte(static_cast<std::uint8_t>(length));
    bytes_.insert(bytes_.end(), text.begin(), text.end());
}

// The target's record may come later in the message; only its id has to be settled by now.
void SaveFileWriter::reference(std::int32_t id) {
    if (id == 0) {
        code(RecordType::ObjectNull);
        return;
    }
    code(RecordType::MemberReference);
    int32(id);
}
