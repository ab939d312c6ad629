#pragma once
#include <cstddef>
#include <cstdint>
#include <deque>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "core/SaveFormat.h"

/// One MS-NRBF message read into its objects: classes with their member values, arrays with their
/// elements, strings. Reading checks the message's structure only (records, lengths, references
/// to classes and libraries); what the objects must be is the caller's business (see
/// SaveFileReader).
///
/// The message views the bytes it was read from (names and strings are not copied): they must
/// outlive it. Memory grows with the bytes actually read, never with a length field: a run of
/// null elements is held as one value.
class NrbfMessage {
  public:
    /// A member value or an array element.
    struct Value {
        enum class Kind : std::uint8_t { Null, Nulls, Primitive, Reference };
        Kind kind = Kind::Null;
        nrbf::PrimitiveType type{};  // Primitive: its type
        /// Primitive: the raw value (0 for strings, decimals and chars); Reference: the object id;
        /// Nulls: how many elements the run stands for.
        std::uint64_t bits = 0;

        /// The object a Reference names.
        std::int32_t id() const { return static_cast<std::int32_t>(bits); }
    };

    struct MemberType {
        nrbf::BinaryType kind = nrbf::BinaryType::Object;
        nrbf::PrimitiveType primitive{};  // Primitive and PrimitiveArray members
    };

    /// A class as its first record declares it; later objects of the class refer to it by id.
    struct ClassLayout {
        std::string_view name;
        std::vector<std::string_view> memberNames;
        /// Empty for classes declared without member types (their values are records).
        std::vector<MemberType> memberTypes;
    };

    struct Object {
        enum class Kind : std::uint8_t { Class, Array, String };
        Kind kind = Kind::Class;
        /// Where the object's record starts.
        std::size_t offset = 0;
        const ClassLayout* layout = nullptr;  // Class
        /// Array: its number of elements, and whether they are primitives of one type.
        std::int64_t length = 0;
        bool primitiveElements = false;
        nrbf::PrimitiveType elementType{};
        /// Class: one per member, in layout order. Array: the elements, runs of nulls as one value.
        std::vector<Value> values;
    };

    /// Reads bytes as exactly one message (nothing but zero padding may follow its end). Throws
    /// SaveFileError with the byte offset and the reason on any fault.
    static NrbfMessage read(std::span<const std::uint8_t> bytes);

    /// The object the header names as root, or nullptr when the message holds none of that id.
    const Object* root() const { return find(rootId_); }
    const Object* find(std::int32_t id) const;

  private:
    explicit NrbfMessage(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

    enum class Context { TopLevel, Member, Element };

    void readHeader();
    void readRecords();
    /// Reads one record in a context; returns the value it stands for (a new object is returned
    /// as a reference to it).
    Value readRecord(Context context, int depth);
    std::int32_t readObject(nrbf::RecordType type, std::size_t offset, int depth);
    void readLibrary();
    const ClassLayout& readClassLayout(nrbf::RecordType type);
    void readMemberTypes(ClassLayout& layout);
    /// The extra type information that follows a member or element type (its primitive type, class
    /// name and library).
    void readAdditionalInfo(MemberType& type);
    void readLibraryId();
    void readMemberValues(Object& object, int depth);
    void readArray(nrbf::RecordType type, Object& array, int depth);
    void readArrayShape(Object& array);
    void readElements(Object& array, int depth);
    Value readPrimitive(nrbf::PrimitiveType type);
    nrbf::PrimitiveType readPrimitiveType();
    std::int32_t addObject(std::int32_t id, Object object);

    // The byte cursor.
    [[noreturn]] void fail(std::size_t offset, const std::string& reason) const;
    std::size_t remaining() const { return bytes_.size() - position_; }
    void need(std::size_t count) const;
    std::uint8_t u8();
    std::int32_t i32();
    std::uint64_t littleEndian(int size);
    std::int32_t length(const char* what);
    std::string_view string();

    std::span<const std::uint8_t> bytes_;
    std::size_t position_ = 0;
    std::int32_t rootId_ = 0;
    std::unordered_map<std::int32_t, Object> objects_;
    std::deque<ClassLayout> layouts_;  // a deque keeps the objects' layout pointers valid
    std::unordered_map<std::int32_t, const ClassLayout*> layoutOfObject_;
    std::unordered_set<std::int32_t> libraries_;
};
