/*
 * Parses one serialized message from a byte span into a table of objects by id, refusing damaged
 * input with a SaveFileError that carries a byte offset. read checks the header, then takes
 * records until the end record; readRecord picks the branch by the type byte, and readMemberValues
 * and readElements call back into it for nested values. All of them advance the shared position_,
 * so the order of the reads is the format itself. Class layouts and library ids are remembered as
 * they pass, since later records refer to them. References stay plain ids, which find looks up
 * afterwards.
 */
#include "core/NrbfMessage.h"

#include <algorithm>
#include <limits>
#include <string>

#include "core/SaveFileError.h"

namespace {

using nrbf::BinaryArrayType;
using nrbf::BinaryType;
using nrbf::PrimitiveType;
using nrbf::RecordType;

// Bounds the recursion from readRecord through readObject and back, so that a deeply nested file
// ends in an error and not in an exhausted call stack. Top-level records have depth 0, and depth
// 33 fails.
constexpr int maxDepth = 32;
constexpr std::int64_t maxElements = std::numeric_limits<std::int32_t>::max();

/// "byte" or "bytes", as a count of n needs.
const char* bytesWord(std::size_t n) {
    return n == 1 ? "byte" : "bytes";
}

/// "1 byte", "7 bytes".
std::string bytesOf(std::size_t n) {
    return std::to_string(n) + " " + bytesWord(n);
}

// The table is indexed by the record's code, so its order must follow the numbering of RecordType:
// code 9 gives "MemberReference". Codes from 18 on get a numbered text.
std::string recordName(std::uint8_t code) {
    static constexpr const char* names[] = {"SerializationHeader",
                                            "ClassWithId",
                                            "SystemClassWithMembers",
                                            "ClassWithMembers",
                                            "SystemClassWithMembersAndTypes",
                                            "ClassWithMembersAndTypes",
                                            "BinaryObjectString",
                                            "BinaryArray",
                                            "MemberPrimitiveTyped",
                                            "MemberReference",
                                            "ObjectNull",
                                            "MessageEnd",
                                            "BinaryLibrary",
                                            "ObjectNullMultiple256",
                                            "ObjectNullMultiple",
                                            "ArraySinglePrimitive",
                                            "ArraySingleObject",
                                            "ArraySingleString"};
    if (code < std::size(names)) return names[code];
    return "record type " + std::to_string(code);
}

// Relies on the four records that spell out a class having consecutive codes. ClassWithId is left
// out because it borrows the layout of an earlier object.
bool isClassRecord(RecordType type) {
    return type >= RecordType::SystemClassWithMembers &&
           type <= RecordType::ClassWithMembersAndTypes;
}

bool hasMemberTypes(RecordType type) {
    return type == RecordType::SystemClassWithMembersAndTypes ||
           type == RecordType::ClassWithMembersAndTypes;
}

bool isSystemClass(RecordType type) {
    return type == RecordType::SystemClassWithMembers ||
           type == RecordType::SystemClassWithMembersAndTypes;
}

/// Bytes of a value of the type: its fixed size, or the least it can take (strings, decimals and
/// chars have a variable size of at least one byte).
int minimumSize(PrimitiveType type) {
    switch (type) {
        case PrimitiveType::Int16:
        case PrimitiveType::UInt16:
            return 2;
        case PrimitiveType::Int32:
        case PrimitiveType::UInt32:
        case PrimitiveType::Single:
            return 4;
        case PrimitiveType::Int64:
        case PrimitiveType::UInt64:
        case PrimitiveType::Double:
        case PrimitiveType::TimeSpan:
        case PrimitiveType::DateTime:
            return 8;
        // readPrimitive takes this result as the exact size of types it has no case for, so a
        // fixed-size type wider than one byte needs its own case above.
        default:
            return 1;
    }
}

}  // namespace

// Gives back a fully read message or throws. Neither the root id nor any reference is matched
// against the objects found, so a caller must expect find to return nullptr.
NrbfMessage NrbfMessage::read(std::span<const std::uint8_t> bytes) {
    NrbfMessage message(bytes);
    message.readHeader();
    message.readRecords();
    return message;
}

const NrbfMessage::Object* NrbfMessage::find(std::int32_t id) const {
    const auto it = objects_.find(id);
    return it == objects_.end() ? nullptr : &it->second;
}

// The header takes 17 bytes: the type byte, then four 32-bit numbers. The major version starts at
// byte 9, the offset that a version error reports.
void NrbfMessage::readHeader() {
    if (u8() != static_cast<std::uint8_t>(RecordType::SerializedStreamHeader))
        fail(0, "not a serialized message: it does not start with a header record");
    rootId_ = i32();
    i32();  // header id, unused by a single message
    const std::int32_t major = i32();
    const std::int32_t minor = i32();
    if (major != 1 || minor != 0)
        fail(9, "format version " + std::to_string(major) + "." + std::to_string(minor) +
                    " is not 1.0");
}

void NrbfMessage::readRecords() {
    while (true) {
        need(1);
        // The end record is looked at before it is consumed, because readRecord refuses it as
        // misplaced. Running out of bytes before it appears is an error, raised by need.
        if (bytes_[position_] == static_cast<std::uint8_t>(RecordType::MessageEnd)) {
            ++position_;
            break;
        }
        readRecord(Context::TopLevel, 0);
    }
    // A file holds one message. Zeros after its end are padding of the medium it was stored on;
    // anything else there is data that would be dropped unseen, so the file is not taken.
    for (std::size_t at = position_; at < bytes_.size(); ++at)
        if (bytes_[at] != 0)
            fail(at, std::to_string(remaining()) + " byte(s) follow the end of the message");
}

// Reads one record and returns what it stands for in its place: a primitive, a reference, a null
// or a run of nulls. An object defined in place is stored by readObject and returned as a
// reference to its id, so nested and referenced objects look the same to the caller.
NrbfMessage::Value NrbfMessage::readRecord(Context context, int depth) {
    if (depth > maxDepth)
        fail(position_, "records nested more than " + std::to_string(maxDepth) + " deep");
    while (true) {
        const std::size_t offset = position_;
        const std::uint8_t code = u8();
        const auto type = static_cast<RecordType>(code);
        auto misplaced = [&](const char* where) {
            fail(offset, "a " + recordName(code) + " record cannot stand " + where);
        };
        switch (type) {
            case RecordType::BinaryLibrary:
                readLibrary();
                if (context == Context::TopLevel) return {};
                continue;  // the library precedes the record that is the value
            case RecordType::MemberPrimitiveTyped:
                if (context == Context::TopLevel) misplaced("at the top level of a message");
                return readPrimitive(readPrimitiveType());
            case RecordType::MemberReference:
                if (context == Context::TopLevel) misplaced("at the top level of a message");
                // Going through 32 unsigned bits keeps a negative id from being sign-extended: -1
                // is stored as 0xFFFFFFFF, and narrowing it to 32 bits gives the id back.
                return {Value::Kind::Reference, {}, static_cast<std::uint32_t>(i32())};
            case RecordType::ObjectNull:
                if (context == Context::TopLevel) misplaced("at the top level of a message");
                return {};
            case RecordType::ObjectNullMultiple256:
            case RecordType::ObjectNullMultiple: {
                // A run fills several places, which only readElements can count; a class member
                // takes exactly one value.
                if (context != Context::Element) misplaced("outside an array");
                const std::int64_t count =
                    type == RecordType::ObjectNullMultiple256 ? u8() : std::int64_t{i32()};
                // A negative count would move the fill count in readElements backwards, and a zero
                // count would store an entry that stands for no element.
                if (count < 1) fail(offset, "a run of " + std::to_string(count) + " nulls");
                return {Value::Kind::Nulls, {}, static_cast<std::uint64_t>(count)};
            }
            case RecordType::ClassWithId:
            case RecordType::SystemClassWithMembers:
            case RecordType::ClassWithMembers:
            case RecordType::SystemClassWithMembersAndTypes:
            case RecordType::ClassWithMembersAndTypes:
            case RecordType::BinaryObjectString:
            case RecordType::BinaryArray:
            case RecordType::ArraySinglePrimitive:
            case RecordType::ArraySingleObject:
            case RecordType::ArraySingleString: {
                const std::int32_t id = readObject(type, offset, depth);
                return {Value::Kind::Reference, {}, static_cast<std::uint32_t>(id)};
            }
            case RecordType::SerializedStreamHeader:
            case RecordType::MessageEnd:
                misplaced("inside a message's objects");
        }
        // Reached by codes that match no case; the cases above return, continue or throw.
        fail(offset, "unknown record type " + std::to_string(code));
    }
}

// Reads the body of an object whose type byte is already consumed. The object enters objects_ only
// after its contents, so objects nested in it are stored first.
std::int32_t NrbfMessage::readObject(RecordType type, std::size_t offset, int depth) {
    Object object;
    object.offset = offset;
    const std::int32_t id = i32();
    if (type == RecordType::ClassWithId) {
        const std::int32_t metadataId = i32();
        const auto it = layoutOfObject_.find(metadataId);
        if (it == layoutOfObject_.end())
            fail(offset, "ClassWithId names the class of object " + std::to_string(metadataId) +
                             ", which no earlier record declares");
        object.layout = it->second;
    } else if (isClassRecord(type)) {
        object.layout = &readClassLayout(type);
    }
    if (object.layout) {
        // Registered before the members are read, because an object nested in them may already be
        // a ClassWithId that names this one, as in a chain of nodes of one class.
        layoutOfObject_.emplace(id, object.layout);
        readMemberValues(object, depth);
    } else if (type == RecordType::BinaryObjectString) {
        object.kind = Object::Kind::String;
        // The text is stepped over and not kept; the object records only its kind and offset.
        string();
    } else {
        object.kind = Object::Kind::Array;
        readArray(type, object, depth);
    }
    if (!objects_.emplace(id, std::move(object)).second)
        fail(offset, "object id " + std::to_string(id) + " is used twice");
    return id;
}

void NrbfMessage::readLibrary() {
    // The type byte has been consumed, so the record began one byte earlier.
    const std::size_t offset = position_ - 1;
    const std::int32_t id = i32();
    string();  // any library name will do
    if (!libraries_.insert(id).second)
        fail(offset, "library id " + std::to_string(id) + " is defined twice");
}

// Reads the parts in file order: class name, member count, member names, then the types and the
// library id where the record kind has them. Without types, memberTypes stays empty and
// readMemberValues expects a record for every member.
const NrbfMessage::ClassLayout& NrbfMessage::readClassLayout(RecordType type) {
    ClassLayout layout;
    layout.name = string();
    const std::int32_t count = length("member count");  // every member name takes a byte or more
    layout.memberNames.reserve(static_cast<std::size_t>(count));
    for (std::int32_t i = 0; i < count; ++i) layout.memberNames.push_back(string());
    if (hasMemberTypes(type)) readMemberTypes(layout);
    if (!isSystemClass(type)) readLibraryId();
    // Objects and layoutOfObject_ keep pointers to the stored layout, so layouts_ must not move
    // its elements when it grows.
    layouts_.push_back(std::move(layout));
    return layouts_.back();
}

// The file lists the type bytes of all members first and their additional details after them, so
// the two loops cannot be merged.
void NrbfMessage::readMemberTypes(ClassLayout& layout) {
    layout.memberTypes.resize(layout.memberNames.size());
    need(layout.memberTypes.size());
    for (MemberType& member : layout.memberTypes) {
        const std::uint8_t code = u8();
        if (code > static_cast<std::uint8_t>(BinaryType::PrimitiveArray))
            fail(position_ - 1, "unknown member type " + std::to_string(code));
        member.kind = static_cast<BinaryType>(code);
    }
    for (MemberType& member : layout.memberTypes) readAdditionalInfo(member);
}

// Primitive kinds carry one type byte, system classes a name, and other classes a name and a
// library id. The remaining kinds carry nothing. Names are read only to move past them.
void NrbfMessage::readAdditionalInfo(MemberType& type) {
    switch (type.kind) {
        case BinaryType::Primitive:
        case BinaryType::PrimitiveArray:
            type.primitive = readPrimitiveType();
            break;
        case BinaryType::SystemClass:
            string();
            break;
        case BinaryType::Class:
            string();
            readLibraryId();
            break;
        default:
            break;
    }
}

void NrbfMessage::readLibraryId() {
    const std::int32_t id = i32();
    if (!libraries_.contains(id))
        fail(position_ - 4,
             "library id " + std::to_string(id) + " names no library defined before it");
}

void NrbfMessage::readMemberValues(Object& object, int depth) {
    const ClassLayout& layout = *object.layout;
    // A ClassWithId can reuse a layout of many members with few bytes left. Each value takes at
    // least one byte, so the bytes left also bound the reservation.
    object.values.reserve(std::min(layout.memberNames.size(), remaining()));
    for (std::size_t i = 0; i < layout.memberNames.size(); ++i) {
        // A member declared primitive is stored as its bare value without a type byte: an Int32
        // takes just four bytes. Reading it as a record would take its first byte for a record
        // code.
        const bool inline_ =
            !layout.memberTypes.empty() && layout.memberTypes[i].kind == BinaryType::Primitive;
        object.values.push_back(inline_ ? readPrimitive(layout.memberTypes[i].primitive)
                                        : readRecord(Context::Member, depth + 1));
    }
}

void NrbfMessage::readArray(RecordType type, Object& array, int depth) {
    switch (type) {
        case RecordType::ArraySinglePrimitive:
            array.length = i32();
            array.primitiveElements = true;
            array.elementType = readPrimitiveType();
            break;
        case RecordType::ArraySingleObject:
        case RecordType::ArraySingleString:
            array.length = i32();
            break;
        default:
            readArrayShape(array);
            break;
    }
    // Matters for the single-dimension records, whose length comes straight from the file;
    // readArrayShape has already checked each extent.
    if (array.length < 0)
        fail(array.offset, "negative array length " + std::to_string(array.length));
    readElements(array, depth);
}

// Reduces a general array to a total length and an element type. The extents are multiplied and
// not kept, so the elements of a 2 by 3 array are read as a flat list of 6.
void NrbfMessage::readArrayShape(Object& array) {
    const std::uint8_t kind = u8();
    if (kind > static_cast<std::uint8_t>(BinaryArrayType::RectangularOffset))
        fail(position_ - 1, "unknown array kind " + std::to_string(kind));
    const bool hasLowerBounds = kind >= static_cast<std::uint8_t>(BinaryArrayType::SingleOffset);
    const std::int32_t rank = length("array rank");
    if (rank < 1) fail(position_ - 4, "array rank 0");
    array.length = 1;
    for (std::int32_t i = 0; i < rank; ++i) {
        const std::int32_t extent = i32();
        if (extent < 0) fail(position_ - 4, "negative array length " + std::to_string(extent));
        array.length *= extent;
        // Checked after each factor, so the product cannot grow past 64 bits: extents 65536 and
        // 65536 give 4294967296 and fail before another is read.
        if (array.length > maxElements)
            fail(array.offset,
                 "an array of more than " + std::to_string(maxElements) + " elements");
    }
    // The lower bounds, one per dimension, are skipped; they must still be consumed to reach the
    // element type.
    if (hasLowerBounds)
        for (std::int32_t i = 0; i < rank; ++i) i32();
    const std::uint8_t elementKind = u8();
    if (elementKind > static_cast<std::uint8_t>(BinaryType::PrimitiveArray))
        fail(position_ - 1, "unknown element type " + std::to_string(elementKind));
    MemberType element{static_cast<BinaryType>(elementKind)};
    readAdditionalInfo(element);
    if (element.kind == BinaryType::Primitive) {
        array.primitiveElements = true;
        array.elementType = element.primitive;
    }
}

void NrbfMessage::readElements(Object& array, int depth) {
    if (array.primitiveElements) {
        const auto least = static_cast<std::uint64_t>(array.length) *
                           static_cast<std::uint64_t>(minimumSize(array.elementType));
        // Checked before reserving, so a false length cannot claim memory: 1000 Int32 values need
        // 4000 bytes. For types of variable size this is only a lower bound, and the reads below
        // catch the rest.
        if (least > remaining())
            fail(array.offset, "an array of " + std::to_string(array.length) +
                                   " elements cannot fit in the " + bytesOf(remaining()) + " left");
        array.values.reserve(static_cast<std::size_t>(array.length));
        for (std::int64_t i = 0; i < array.length; ++i)
            array.values.push_back(readPrimitive(array.elementType));
        return;
    }
    // A run of nulls stands for many elements: reserve by the bytes left, not by the length.
    array.values.reserve(std::min(static_cast<std::size_t>(array.length), remaining()));
    // Counts elements, not entries of values. With length 10, a reference, a run of 8 nulls and
    // another reference bring it to 1, 9 and 10 but store three entries, so an index into values
    // is not an element index.
    std::int64_t filled = 0;
    while (filled < array.length) {
        const std::size_t offset = position_;
        const Value element = readRecord(Context::Element, depth + 1);
        const auto count =
            element.kind == Value::Kind::Nulls ? static_cast<std::int64_t>(element.bits) : 1;
        if (count > array.length - filled)
            fail(offset, "a run of " + std::to_string(count) + " nulls overruns the array's " +
                             std::to_string(array.length - filled) + " remaining elements");
        filled += count;
        array.values.push_back(element);
    }
}

// Only Booleans and fixed-size numbers keep their content in bits; for Char, Decimal and String
// the bytes are passed over and bits stays 0.
NrbfMessage::Value NrbfMessage::readPrimitive(PrimitiveType type) {
    Value value{Value::Kind::Primitive, type, 0};
    switch (type) {
        case PrimitiveType::Boolean:
            value.bits = u8();
            if (value.bits > 1)
                fail(position_ - 1, "a Boolean of value " + std::to_string(value.bits));
            break;
        case PrimitiveType::Char: {
            const std::uint8_t lead = u8();
            // The lead byte tells how many bytes follow: 0xE2 means two more. 0x80 to 0xBF cannot
            // start a character and give -1.
            const int more = lead < 0x80    ? 0
                             : lead >= 0xF0 ? 3
                             : lead >= 0xE0 ? 2
                             : lead >= 0xC0 ? 1
                                            : -1;
            if (more < 0 || lead >= 0xF8) fail(position_ - 1, "a Char that is not UTF-8");
            need(static_cast<std::size_t>(more));
            position_ += static_cast<std::size_t>(more);
            break;
        }
        case PrimitiveType::Decimal:
        case PrimitiveType::String:
            string();
            break;
        default:
            // The raw bytes are zero-extended, so an Int16 of -1 becomes 0xFFFF; whoever reads the
            // value must narrow it to its type first.
            value.bits = littleEndian(minimumSize(type));
            break;
    }
    return value;
}

PrimitiveType NrbfMessage::readPrimitiveType() {
    const std::uint8_t code = u8();
    // Code 4 lies within the range but names no type, and Null is refused because it has no value
    // to read here.
    const bool known = code >= static_cast<std::uint8_t>(PrimitiveType::Boolean) &&
                       code <= static_cast<std::uint8_t>(PrimitiveType::String) && code != 4 &&
                       code != static_cast<std::uint8_t>(PrimitiveType::Null);
    if (!known) fail(position_ - 1, "unknown primitive type " + std::to_string(code));
    return static_cast<PrimitiveType>(code);
}

void NrbfMessage::fail(std::size_t offset, const std::string& reason) const {
    throw SaveFileError(offset, reason);
}

// Called before bytes are taken, so position_ stays within the span. It reports the place where
// the missing bytes should have started.
void NrbfMessage::need(std::size_t count) const {
    if (count > remaining())
        fail(position_, "the message is cut short: " + std::to_string(count) + " more " +
                            bytesWord(count) + " needed, " + bytesOf(remaining()) + " left");
}

std::uint8_t NrbfMessage::u8() {
    need(1);
    return bytes_[position_++];
}

std::int32_t NrbfMessage::i32() {
    return static_cast<std::int32_t>(littleEndian(4));
}

// The first byte is the lowest: 05 01 00 00 gives 5 + 256 = 261. size may be at most 8, the width
// of the result.
std::uint64_t NrbfMessage::littleEndian(int size) {
    need(static_cast<std::size_t>(size));
    std::uint64_t value = 0;
    for (int i = 0; i < size; ++i) value |= std::uint64_t{bytes_[position_++]} << (8 * i);
    return value;
}

// Reads a count of things that each take at least one byte, so a count above the bytes left is
// refused before anyone reserves memory for it.
std::int32_t NrbfMessage::length(const char* what) {
    const std::size_t offset = position_;
    const std::int32_t value = i32();
    if (value < 0) fail(offset, std::string("negative ") + what + " " + std::to_string(value));
    if (static_cast<std::size_t>(value) > remaining())
        fail(offset, std::string(what) + " " + std::to_string(value) + " cannot fit in the " +
                         bytesOf(remaining()) + " left");
    return value;
}

// Reads a length prefix and returns a view of that many bytes. The view points into the message's
// input, so it is valid only as long as those bytes are.
std::string_view NrbfMessage::string() {
    const std::size_t offset = position_;
    std::uint64_t size = 0;
    for (int group = 0;; ++group) {
        if (group == 5) fail(offset, "a string length longer than five bytes");
        const std::uint8_t b = u8();
        // Each byte adds seven bits, lowest first, and its high bit says that another follows: AC
        // 02 gives 44 + 2 * 128 = 300.
        size |= std::uint64_t{b & 0x7Fu} << (7 * group);
        if (!(b & 0x80)) break;
    }
    // Compared in 64 bits, since five groups can spell a length of up to 35 bits; the casts below
    // come only after it is known to fit.
    if (size > remaining())
        fail(offset, "a string of " + bytesOf(static_cast<std::size_t>(size)) +
                         " cannot fit in the " + bytesOf(remaining()) + " left");
    const auto* start = reinterpret_cast<const char*>(bytes_.data() + position_);
    position_ += static_cast<std::size_t>(size);
    return {start, static_cast<std::size_t>(size)};
}
