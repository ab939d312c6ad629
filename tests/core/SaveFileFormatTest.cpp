/*
 * Pins the save format down to single bytes. smallRecord() and smallRecordBytes() describe the
 * same save, once as a GameData and once as a message built by hand, and the writer and the reader
 * are each checked against that pair. Parameterised tests then cover the short forms for nulls,
 * and damaged copies of the message that must be refused with a given reason and offset. The fault
 * offsets are counted in smallRecordBytes(), so a change to the record or its message means
 * recounting them. Other tests read a differently arranged message, cut the message at each length
 * and check what may follow its end.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "MessageBytes.h"
#include "core/SaveFileError.h"
#include "core/SaveFileReader.h"
#include "core/SaveFileWriter.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

// The values are chosen to show mix-ups: the three numbers differ, the key flags alternate, and
// the two levels differ in each field.
GameData smallRecord() {
    GameData data;
    data.coinCount = 7;
    data.lives = 3;
    data.score = 1234;
    data.keyFound = GameData::KeyFlags{true, false, true};
    data.levelData = GameData::Levels{LevelData{1, true, 3}, LevelData{2, false, 0}};
    data.isFirstBoot = true;
    data.playSound = false;
    data.playMusic = true;
    return data;
}

/// The message of smallRecord(), record by record.
Bytes smallRecordBytes() {
    // Numbers are little-endian, so d2040000 is 0x04d2, the score 1234. Id 2 is the library, 1 the
    // root, 3 keyFound, 4 levelData, and 5 and 6 its entries; each 09 is a reference to one of
    // these ids. The second entry names object 5 as the source of its class instead of repeating
    // the member names.
    return MessageBytes()
        .hex("00 01000000 ffffffff 01000000 00000000")  // header
        .hex("0c 02000000")
        .str("PawTrials, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null")
        .hex("05 01000000")  // GameData
        .str("GameData")
        .hex("08000000")
        .str("coinCount")
        .str("lives")
        .str("score")
        .str("keyFound")
        .str("levelData")
        .str("isFirstBoot")
        .str("playSound")
        .str("playMusic")
        .hex("00 00 00 07 04 00 00 00")
        .hex("08 08 08 01")
        .str("LevelData[]")
        .hex("02000000 01 01 01")
        .hex("02000000")
        .hex("07000000 03000000 d2040000 09 03000000 09 04000000 01 00 01")
        .hex("0f 03000000 03000000 01 01 00 01")  // keyFound
        .hex("07 04000000 00 01000000 02000000 04")
        .str("LevelData")
        .hex("02000000")
        .hex("09 05000000 09 06000000")
        .hex("05 05000000")
        .str("LevelData")
        .hex("03000000")  // levelData[0]
        .str("levelNumber")
        .str("isUnlocked")
        .str("starsAwarded")
        .hex("00 00 00 08 01 08 02000000")
        .hex("01000000 01 03000000")
        .hex("01 06000000 05000000 02000000 00 00000000")  // levelData[1]
        .hex("0b")
        .bytes;
}

// Tells whether needle occurs anywhere in haystack as one unbroken run. An empty needle would
// match too, so expected bytes must not be left empty.
bool contains(const Bytes& haystack, const Bytes& needle) {
    return std::search(haystack.begin(), haystack.end(), needle.begin(), needle.end()) !=
           haystack.end();
}

TEST(SaveFileFormat, WritesTheExactMessageAndReadsItBack) {
    const Bytes bytes = SaveFileWriter::encode(smallRecord());
    // Compared with the handwritten bytes first: a round trip alone would pass if writer and
    // reader shared the same mistake.
    EXPECT_EQ(bytes, smallRecordBytes());
    const GameData back = SaveFileReader::decode(bytes);
    EXPECT_EQ(back, smallRecord());
    EXPECT_EQ(back.keyFound->size(), 3u);
    EXPECT_EQ(back.levelData->size(), 2u);
}

// One case of nulls in the save. A levelData that is present but has no entries cannot be
// expressed here, because an empty entryPresent stands for a null levelData.
struct NullForm {
    const char* name;
    std::vector<bool> entryPresent;  // empty: levelData itself is null
    bool keysPresent;
    Bytes expectedRecord;  // bytes the nulls must be written as
};

// googletest finds this by argument-dependent lookup and prints the case by its name; otherwise it
// would fall back to dumping the struct's bytes.
void PrintTo(const NullForm& form, std::ostream* out) {
    *out << form.name;
}

class SaveFileNullForms : public testing::TestWithParam<NullForm> {};

// Expands pairs of count and value, in order: {{1, true}, {255, false}} becomes 256 flags, the
// first true and the others false.
std::vector<bool> presentAt(std::initializer_list<std::pair<int, bool>> runs) {
    std::vector<bool> present;
    for (auto [count, value] : runs) present.insert(present.end(), count, value);
    return present;
}

TEST_P(SaveFileNullForms, AreWrittenInTheirShortFormAndReadBack) {
    const NullForm& form = GetParam();
    GameData data = smallRecord();
    if (!form.keysPresent) data.keyFound.reset();
    if (form.entryPresent.empty()) {
        data.levelData.reset();
    } else {
        // Starts from a new, empty list, dropping the two entries that smallRecord() put there.
        data.levelData.emplace();
        // Present entries are numbered by their index, so one read back into the wrong slot
        // compares unequal. In RunOf2 only index 2 is present, as LevelData{2, true, 2}.
        for (size_t i = 0; i < form.entryPresent.size(); ++i)
            data.levelData->push_back(
                form.entryPresent[i] ? std::optional<LevelData>(LevelData{int(i), i % 2 == 0, 2})
                                     : std::nullopt);
    }
    const Bytes bytes = SaveFileWriter::encode(data);
    // Looks only for the expected fragment; the comparison after it covers the rest of the message
    // by reading it back.
    EXPECT_TRUE(contains(bytes, form.expectedRecord));
    EXPECT_EQ(SaveFileReader::decode(bytes), data);
}

// The cases sit on both sides of the limit of a one-byte count. A single null is 0a, a run up to
// 255 is 0d with one byte, and from 256 on it is 0e with four bytes: 00010000 is 256 and 2c010000
// is 300. Where an entry is present, the first one has id 5, since keyFound and levelData take 3
// and 4. OnlyNulls ends in 0b because no entry record follows the array.
INSTANTIATE_TEST_SUITE_P(
    Runs, SaveFileNullForms,
    testing::Values(
        NullForm{"NullKeys", presentAt({{2, true}}), false,
                 MessageBytes().hex("0a 09 03000000").bytes},  // ObjectNull, then levelData is id 3
        NullForm{"NullLevels", {}, true, MessageBytes().hex("09 03000000 0a 01").bytes},
        NullForm{"OneNull", presentAt({{1, true}, {1, false}, {1, true}}), true,
                 MessageBytes().hex("09 05000000 0a 09 06000000").bytes},
        NullForm{"RunOf2", presentAt({{2, false}, {1, true}}), true,
                 MessageBytes().hex("0d 02 09 05000000").bytes},
        NullForm{"RunOf255", presentAt({{1, true}, {255, false}}), true,
                 MessageBytes().hex("09 05000000 0d ff 05 05000000").bytes},
        NullForm{"RunOf256", presentAt({{256, false}, {1, true}}), true,
                 MessageBytes().hex("0e 00010000 09 05000000").bytes},
        NullForm{"OnlyNulls", presentAt({{300, false}}), true,
                 MessageBytes().hex("0e 2c010000 0b").bytes}),
    [](const auto& info) { return std::string(info.param.name); });

/// A message that no writer of ours produces but the format allows: another library name, the
/// members in another order, objects defined before and after the references to them, other
/// ids, a LevelData written inline in the array, and a BinaryArray holding the key flags.
TEST(SaveFileFormat, ReadsAnyConformingMessageOfTheSaveShape) {
    const Bytes bytes =
        MessageBytes()
            .hex("00 01000000 ffffffff 01000000 00000000")
            .hex("0c 07000000")
            .str("Other.Game, Version=2.1.0.0, Culture=neutral, PublicKeyToken=0123")
            .hex("05 1e000000")
            .str("LevelData")
            .hex("03000000")  // id 30, before its array
            .str("starsAwarded")
            .str("levelNumber")
            .str("isUnlocked")
            .hex("00 00 00 08 08 01 07000000")
            .hex("02000000 09000000 00")  // stars 2, level 9, locked
            .hex("05 01000000")
            .str("GameData")
            .hex("08000000")
            .str("playMusic")
            .str("levelData")
            .str("keyFound")
            .str("score")
            .str("lives")
            .str("coinCount")
            .str("isFirstBoot")
            .str("playSound")
            .hex("00 04 07 00 00 00 00 00")
            .hex("01")
            .str("LevelData[]")
            .hex("07000000 01 08 08 08 01 01 07000000")
            .hex("01 09 14000000 09 0a000000 05000000 04000000 03000000 00 01")
            .hex("07 14000000 00 01000000 04000000 04")
            .str("LevelData")
            .hex("07000000")
            .hex("0a 09 1e000000")                             // null, then a reference to id 30
            .hex("01 28000000 1e000000 06000000 04000000 01")  // inline entry, id 40
            .hex("0d 01")  // a run of one null, the short form of two
            .hex("07 0a000000 00 01000000 02000000 00 01 01 00")  // keys as a BinaryArray
            .hex("0b")
            .bytes;
    // The message stores score, lives and coinCount in that order as 5, 4 and 3, so these values
    // come out right only if members are matched by name and not by position.
    GameData expected;
    expected.coinCount = 3;
    expected.lives = 4;
    expected.score = 5;
    expected.keyFound = GameData::KeyFlags{true, false};
    // The four slots in turn: the null, the reference to id 30 (stars 2, level 9, locked), the
    // inline entry (stars 6, level 4, unlocked) and the run of one null. Each entry is stored
    // stars first, while LevelData takes the level number first.
    expected.levelData =
        GameData::Levels{std::nullopt, LevelData{9, false, 2}, LevelData{4, true, 6}, std::nullopt};
    expected.isFirstBoot = false;
    expected.playSound = true;
    expected.playMusic = true;
    EXPECT_EQ(SaveFileReader::decode(bytes), expected);
}

// One damaged message and the complaint it must cause. The message is a function pointer, so only
// lambdas without captures fit. The reason need only be part of the error text, while the offset
// must match exactly; it is often the start of the record at fault rather than the changed byte.
struct Refusal {
    const char* name;
    Bytes (*message)();
    const char* reason;
    std::size_t offset;
};

void PrintTo(const Refusal& refusal, std::ostream* out) {
    *out << refusal.name;
}

class SaveFileRefusals : public testing::TestWithParam<Refusal> {};

TEST_P(SaveFileRefusals, NameTheFaultAndWhere) {
    const Refusal& refusal = GetParam();
    try {
        SaveFileReader::decode(refusal.message());
        // Reached only when decode does not throw. An exception of another type is not caught
        // below, and googletest reports it as a failure.
        FAIL() << "accepted";
    } catch (const SaveFileError& e) {
        EXPECT_NE(std::string(e.what()).find(refusal.reason), std::string::npos) << e.what();
        EXPECT_EQ(e.offset(), refusal.offset) << e.what();
    }
}

// Overwrites one byte and keeps the length, so the offsets of everything else still hold. For
// example, withByte(104, 0x7f) changes the top byte of the root's member count 8, giving
// 0x7f000008, which is 2130706440. The index is not checked and must lie inside the message.
Bytes withByte(std::size_t at, std::uint8_t value) {
    Bytes bytes = smallRecordBytes();
    bytes[at] = value;
    return bytes;
}

// Offsets into smallRecordBytes(): the root record starts at 87 (its member count at 101, the
// additional type of isFirstBoot at 206, its values at 213), the keyFound array at 238, the
// levelData array at 251 (its length at 261, its elements at 280), the first entry at 290, the
// second at 364; MessageEnd is byte 382.
INSTANTIATE_TEST_SUITE_P(
    Faults, SaveFileRefusals,
    testing::Values(Refusal{"RootNotGameData",
                            [] {
                                Bytes bytes = smallRecordBytes();
                                // The name begins at 93, after the root's type byte, its four-byte
                                // id and the length byte; index 7 is its last letter. The length
                                // stays 8, so only the name is wrong.
                                bytes[93 + 7] = 'X';  // "GameDatX"
                                return bytes;
                            },
                            "found a 'GameDatX' where a GameData belongs", 87},
                    Refusal{"NoHeader", [] { return withByte(0, 0x05); },
                            "does not start with a header", 0},
                    Refusal{"CutShort",
                            [] {
                                Bytes bytes = smallRecordBytes();
                                // Keeps the first entry's type byte at 290 and three of the four
                                // bytes of its id, hence 3 bytes left at 291.
                                bytes.resize(294);
                                return bytes;
                            },
                            "cut short: 4 more bytes needed, 3 bytes left", 291},
                    Refusal{"UnknownRecordType", [] { return withByte(382, 0x63); },
                            "unknown record type 99", 382},
                    Refusal{"MethodCallRecord", [] { return withByte(382, 0x15); },
                            "unknown record type 21", 382},
                    Refusal{"KeyArrayLongerThanTheFile", [] { return withByte(246, 0x7f); },
                            "cannot fit in the", 238},
                    Refusal{"StringLongerThanTheFile", [] { return withByte(22, 0xff); },
                            "cannot fit in the", 22},
                    Refusal{"MemberCountLargerThanTheFile", [] { return withByte(104, 0x7f); },
                            "member count 2130706440 cannot fit", 101},
                    Refusal{"TooManyLevels",
                            [] {
                                Bytes bytes = smallRecordBytes();
                                bytes[261] =
                                    0x88;  // 5000 entries: 2 references, then a run of 4998 nulls
                                bytes[262] = 0x13;
                                // 0x1386 is 4998, which with the two references adds up to exactly
                                // 5000. The array is consistent in itself, and only the limit on
                                // its length is broken.
                                const Bytes run = MessageBytes().hex("0e 86130000").bytes;
                                // The two references take five bytes each from 280 on, so 290 is
                                // the end of the array's elements.
                                bytes.insert(bytes.begin() + 290, run.begin(), run.end());
                                return bytes;
                            },
                            "at most 4096", 251},
                    Refusal{"NullRunOverrunsTheArray",
                            [] {
                                Bytes bytes = smallRecordBytes();
                                const Bytes run = MessageBytes().hex("0d 05").bytes;
                                // 285 lies just after the first reference, where one of the two
                                // slots is still open for a run that claims five.
                                bytes.insert(bytes.begin() + 285, run.begin(), run.end());
                                return bytes;
                            },
                            "overruns the array's 1 remaining", 285},
                    Refusal{"ReferenceToNothing", [] { return withByte(226, 0x33); },
                            "GameData.keyFound refers to object 51", 87},
                    Refusal{"BooleanNotZeroOrOne", [] { return withByte(236, 0x02); },
                            "a Boolean of value 2", 236},
                    Refusal{"MemberOfTheWrongType", [] { return withByte(206, 0x02); },
                            "GameData.isFirstBoot is a primitive of type 2, not a Boolean", 87},
                    Refusal{"UnknownMetadata", [] { return withByte(369, 0x09); },
                            "names the class of object 9", 364}),
    [](const auto& info) { return std::string(info.param.name); });

// Data after the end was dropped unseen: only zeros, a medium's padding, may follow it.
TEST(SaveFileFormat, ReadsOneMessageTakingZeroPaddingAndRefusingDataAfterItsEnd) {
    Bytes bytes = smallRecordBytes();
    const std::size_t end = bytes.size();
    bytes.insert(bytes.end(), {0x00, 0x00});
    EXPECT_EQ(SaveFileReader::decode(bytes), smallRecord());
    for (std::uint8_t data : {0x0b, 0xff}) {
        // The bytes pile up: the second round ends in 00 00 0b ff. The offset stays at end + 2
        // both times, the first byte that is not zero.
        bytes.push_back(data);
        try {
            SaveFileReader::decode(bytes);
            // ADD_FAILURE rather than FAIL, so that the loop still tries the second value.
            ADD_FAILURE() << "taken";
        } catch (const SaveFileError& e) {
            EXPECT_EQ(e.offset(), end + 2);
            EXPECT_NE(std::string(e.what()).find("byte(s) follow the end of the message"),
                      std::string::npos);
        }
    }
}

TEST(SaveFileFormat, RefusesEveryCutShortMessage) {
    const Bytes whole = smallRecordBytes();
    // Goes from the empty message to the one lacking only its last byte; the whole message is left
    // out because it is valid.
    for (std::size_t size = 0; size < whole.size(); ++size) {
        const Bytes part(whole.begin(), whole.begin() + static_cast<long>(size));
        EXPECT_THROW(SaveFileReader::decode(part), SaveFileError) << size << " bytes";
    }
}

TEST(SaveFileFormat, RefusesToWriteMoreLevelsThanAReaderTakes) {
    GameData data = smallRecord();
    // resize fills the new slots with nulls. They could be written as one short run, so it is the
    // number of entries that must be refused, not the size of the output.
    data.levelData->resize(saveformat::maxLevels + 1);
    EXPECT_THROW(SaveFileWriter::encode(data), std::length_error);
}

}  // namespace
