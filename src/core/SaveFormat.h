#pragma once
#include <array>
#include <cstdint>
#include <string_view>

/// The codes of the MS-NRBF binary serialization format that the save file uses, and the names
/// of the save file's own classes. Values are the format's own; see NrbfMessage for reading a
/// message and SaveFileWriter for writing one.
namespace nrbf {

enum class RecordType : std::uint8_t {
    SerializedStreamHeader = 0,
    ClassWithId = 1,
    SystemClassWithMembers = 2,
    ClassWithMembers = 3,
    SystemClassWithMembersAndTypes = 4,
    ClassWithMembersAndTypes = 5,
    BinaryObjectString = 6,
    BinaryArray = 7,
    MemberPrimitiveTyped = 8,
    MemberReference = 9,
    ObjectNull = 10,
    MessageEnd = 11,
    BinaryLibrary = 12,
    ObjectNullMultiple256 = 13,
    ObjectNullMultiple = 14,
    ArraySinglePrimitive = 15,
    ArraySingleObject = 16,
    ArraySingleString = 17,
};

enum class BinaryType : std::uint8_t {
    Primitive = 0,
    String = 1,
    Object = 2,
    SystemClass = 3,
    Class = 4,
    ObjectArray = 5,
    StringArray = 6,
    PrimitiveArray = 7,
};

enum class PrimitiveType : std::uint8_t {
    Boolean = 1,
    Byte = 2,
    Char = 3,
    Decimal = 5,
    Double = 6,
    Int16 = 7,
    Int32 = 8,
    Int64 = 9,
    SByte = 10,
    Single = 11,
    TimeSpan = 12,
    DateTime = 13,
    UInt16 = 14,
    UInt32 = 15,
    UInt64 = 16,
    Null = 17,
    String = 18,
};

enum class BinaryArrayType : std::uint8_t {
    Single = 0,
    Jagged = 1,
    Rectangular = 2,
    SingleOffset = 3,
    JaggedOffset = 4,
    RectangularOffset = 5,
};

}  // namespace nrbf

/// The save file's classes as the message names them.
namespace saveformat {

/// The library that holds GameData and LevelData, as the writer names it: the simple name
/// "PawTrials" and the rest of a display name. Readers accept any library name.
inline constexpr std::string_view libraryDisplayName =
    "PawTrials, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";
inline constexpr std::string_view gameDataClass = "GameData";
inline constexpr std::string_view levelDataClass = "LevelData";
inline constexpr std::string_view levelArrayClass = "LevelData[]";
inline constexpr std::array<std::string_view, 8> gameDataMembers = {
    "coinCount", "lives",       "score",     "keyFound",
    "levelData", "isFirstBoot", "playSound", "playMusic"};
inline constexpr std::array<std::string_view, 3> levelDataMembers = {"levelNumber", "isUnlocked",
                                                                     "starsAwarded"};
/// The most levelData entries a save may hold. A run of nulls lets a few bytes stand for many
/// entries, so the count is capped rather than bounded by the file's size.
inline constexpr std::int64_t maxLevels = 4096;

}  // namespace saveformat
