/*
 * Turns a parsed message into a GameData in two stages: NrbfMessage checks the structure and
 * builds the objects, then this code checks that they have the save's shape. Decoding starts at
 * the root and follows references down to the two arrays and the level entries. Each class object
 * passes through members, which puts its values into a fixed order, and each value through a check
 * of its kind before its bits are used. The first mismatch throws, so no partly filled record is
 * returned.
 */
#include "core/SaveFileReader.h"

#include <algorithm>

#include "core/SaveFileError.h"
#include "core/SaveFormat.h"

namespace {

using Value = NrbfMessage::Value;
using nrbf::PrimitiveType;

// The article is part of the name so that it fits straight into "X is ..., not ..." errors.
std::string primitiveName(PrimitiveType type) {
    switch (type) {
        case PrimitiveType::Boolean:
            return "a Boolean";
        case PrimitiveType::Int32:
            return "an Int32";
        default:
            return "a primitive of type " + std::to_string(static_cast<int>(type));
    }
}

// Single nulls and runs of nulls both read as "null" in errors.
std::string describe(const Value& value) {
    switch (value.kind) {
        case Value::Kind::Primitive:
            return primitiveName(value.type);
        case Value::Kind::Reference:
            return "an object";
        default:
            return "null";
    }
}

}  // namespace

GameData SaveFileReader::decode(std::span<const std::uint8_t> bytes) {
    const NrbfMessage message = NrbfMessage::read(bytes);
    const Object* root = message.root();
    // Byte 1 is where the header's root id starts, right after the one-byte record type.
    if (!root) throw SaveFileError(1, "the header's root object is not in the message");
    return SaveFileReader(message).gameData(*root);
}

GameData SaveFileReader::gameData(const Object& root) const {
    // The indexes below follow gameDataMembers, not the order in the message, so a change to that
    // list must be matched here.
    const auto values = members(root, saveformat::gameDataClass, saveformat::gameDataMembers);
    GameData data;
    data.coinCount = int32(values[0], root, {"GameData", Where::noIndex, "coinCount"});
    data.lives = int32(values[1], root, {"GameData", Where::noIndex, "lives"});
    data.score = int32(values[2], root, {"GameData", Where::noIndex, "score"});
    data.keyFound = keys(*values[3], root);
    data.levelData = levels(*values[4], root);
    data.isFirstBoot = boolean(values[5], root, {"GameData", Where::noIndex, "isFirstBoot"});
    data.playSound = boolean(values[6], root, {"GameData", Where::noIndex, "playSound"});
    data.playMusic = boolean(values[7], root, {"GameData", Where::noIndex, "playMusic"});
    return data;
}

std::optional<GameData::KeyFlags> SaveFileReader::keys(const Value& value,
                                                       const Object& holder) const {
    // Null stays distinct from an empty array, which gives an empty list of flags.
    if (value.kind == Value::Kind::Null) return std::nullopt;
    const Object& array = target(value, holder, {"GameData", Where::noIndex, "keyFound"});
    // Once the element type is known to be Boolean, the loop below can take the bits without
    // checking each value.
    if (array.kind != Object::Kind::Array || !array.primitiveElements ||
        array.elementType != PrimitiveType::Boolean)
        throw SaveFileError(array.offset, "GameData.keyFound is not an array of Booleans");
    GameData::KeyFlags flags;
    flags.reserve(array.values.size());
    for (const Value& flag : array.values) flags.push_back(flag.bits != 0);
    return flags;
}

std::optional<GameData::Levels> SaveFileReader::levels(const Value& value,
                                                       const Object& holder) const {
    if (value.kind == Value::Kind::Null) return std::nullopt;
    const Object& array = target(value, holder, {"GameData", Where::noIndex, "levelData"});
    if (array.kind != Object::Kind::Array || array.primitiveElements)
        throw SaveFileError(array.offset, "GameData.levelData is not an array of objects");
    // This must come before the reserve: a run of nulls is held as one value, so a few bytes of
    // message can declare a huge length.
    if (array.length > saveformat::maxLevels)
        throw SaveFileError(array.offset, "GameData.levelData has " + std::to_string(array.length) +
                                              " entries; a save holds at most " +
                                              std::to_string(saveformat::maxLevels));
    GameData::Levels entries;
    entries.reserve(static_cast<std::size_t>(array.length));
    for (const Value& element : array.values) {
        // A run grows the list by its whole count with empty entries. With two entries read, a run
        // of 3 makes the size 5, and the next level is then reported as levelData[5]. The size of
        // entries therefore always equals the index of the element being read.
        if (element.kind == Value::Kind::Nulls)
            entries.resize(entries.size() + element.bits);
        else if (element.kind == Value::Kind::Null)
            entries.emplace_back();
        else
            entries.emplace_back(level(element, array, entries.size()));
    }
    return entries;
}

LevelData SaveFileReader::level(const Value& value, const Object& holder, std::size_t index) const {
    // Primitive elements are rejected here too, since target accepts nothing but references.
    const Object& entry = target(value, holder, {"levelData", index, {}});
    const auto values = members(entry, saveformat::levelDataClass, saveformat::levelDataMembers);
    LevelData level;
    level.levelNumber = int32(values[0], entry, {"levelData", index, "levelNumber"});
    level.isUnlocked = boolean(values[1], entry, {"levelData", index, "isUnlocked"});
    level.starsAwarded = int32(values[2], entry, {"levelData", index, "starsAwarded"});
    return level;
}

// An empty member name leaves out the dot, so an error about a whole entry reads "levelData[3]".
std::string SaveFileReader::Where::text() const {
    std::string name(owner);
    if (index != noIndex) name += "[" + std::to_string(index) + "]";
    if (!member.empty()) name += "." + std::string(member);
    return name;
}

const NrbfMessage::Object& SaveFileReader::target(const Value& value, const Object& holder,
                                                  const Where& where) const {
    // Values carry no offset of their own, so errors point at the record of the object that holds
    // them.
    if (value.kind != Value::Kind::Reference)
        throw SaveFileError(holder.offset,
                            where.text() + " is " + describe(value) + ", not an object");
    const Object* object = message_.find(value.id());
    if (!object)
        throw SaveFileError(holder.offset, where.text() + " refers to object " +
                                               std::to_string(value.id()) +
                                               ", which is not in the message");
    return *object;
}

// The returned pointers lead into object.values and stay usable only while the message lives.
template <std::size_t N>
std::array<const NrbfMessage::Value*, N> SaveFileReader::members(
    const Object& object, std::string_view className,
    const std::array<std::string_view, N>& names) const {
    // The kind is tested first because layout is null for arrays and strings.
    if (object.kind != Object::Kind::Class || object.layout->name != className) {
        const std::string expected(className);
        throw SaveFileError(object.offset,
                            object.kind == Object::Kind::Class
                                ? "found a '" + std::string(object.layout->name) + "' where a " +
                                      expected + " belongs"
                                : "found an array or string where a " + expected + " belongs");
    }
    const auto& memberNames = object.layout->memberNames;
    // With the count equal to N, finding each of N distinct names below also proves that there is
    // no extra or repeated member.
    if (memberNames.size() != N)
        throw SaveFileError(object.offset, std::string(className) + " has " +
                                               std::to_string(memberNames.size()) +
                                               " members, not " + std::to_string(N));
    std::array<const Value*, N> values{};
    for (std::size_t i = 0; i < N; ++i) {
        // Values sit in layout order, so a name's position is also its value's index. If the
        // message lists lives before coinCount, values[0] points to object.values[1].
        const auto it = std::find(memberNames.begin(), memberNames.end(), names[i]);
        if (it == memberNames.end())
            throw SaveFileError(object.offset, std::string(className) + " has no member '" +
                                                   std::string(names[i]) + "'");
        values[i] = &object.values[static_cast<std::size_t>(it - memberNames.begin())];
    }
    return values;
}

std::int32_t SaveFileReader::int32(const Value* value, const Object& holder, const Where& where) {
    if (value->kind != Value::Kind::Primitive || value->type != PrimitiveType::Int32)
        throw SaveFileError(holder.offset,
                            where.text() + " is " + describe(*value) + ", not an Int32");
    // Only the low 32 bits count: 0xFFFFFFFF becomes -1.
    return static_cast<std::int32_t>(value->bits);
}

bool SaveFileReader::boolean(const Value* value, const Object& holder, const Where& where) {
    if (value->kind != Value::Kind::Primitive || value->type != PrimitiveType::Boolean)
        throw SaveFileError(holder.offset,
                            where.text() + " is " + describe(*value) + ", not a Boolean");
    // Any non-zero byte counts as true, not just 1.
    return value->bits != 0;
}
