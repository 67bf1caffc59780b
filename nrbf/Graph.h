#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <variant>
#include <vector>

#include "nrbf/Enums.h"

// The object graph decoded from an MS-NRBF stream. Objects refer to each other by object id;
// the reader guarantees that every id in a Reference names an object of the graph.
namespace nrbf {

// The declared type of a class member or of an array's elements.
struct MemberType {
    BinaryType binaryType = BinaryType::Object;
    PrimitiveType primitive = PrimitiveType::Null;  // for Primitive and PrimitiveArray
    std::string className;                          // for SystemClass and Class
    std::int32_t libraryId = 0;                     // for Class

    bool operator==(const MemberType&) const = default;
};

// The shape of a class as its first record describes it; later records of the class share it.
struct ClassInfo {
    std::string name;
    std::vector<std::string> memberNames;
    std::vector<MemberType> memberTypes;
    std::optional<std::int32_t> libraryId;  // empty for a class of the core library

    std::optional<std::size_t> memberIndex(std::string_view memberName) const;
};

struct NullValue {};

// A primitive value. `bits` holds its little-endian bytes zero-extended (a Char: its code point);
// `text` holds a Decimal's digits and a Char's UTF-8 bytes.
struct Primitive {
    PrimitiveType type = PrimitiveType::Int32;
    std::uint64_t bits = 0;
    std::string text;

    float asSingle() const;
    double asDouble() const;
    std::int32_t asInt32() const;
    bool asBoolean() const { return bits != 0; }
};

struct Reference {
    ObjectId id = 0;
};

// A member value or array element.
using Value = std::variant<NullValue, Primitive, Reference>;

struct ClassObject {
    std::shared_ptr<const ClassInfo> classInfo;
    std::vector<Value> memberValues;  // in the order of classInfo->memberNames

    // The value of the member of that name, or nullptr if the class has no such member.
    const Value* member(std::string_view memberName) const;
};

struct StringObject {
    std::string value;
};

struct ArrayObject {
    RecordType record = RecordType::BinaryArray;  // which record carried it
    BinaryArrayType arrayType = BinaryArrayType::Single;
    std::vector<std::int32_t> lengths;      // one per dimension
    std::vector<std::int32_t> lowerBounds;  // one per dimension for the *Offset kinds, else empty
    MemberType elementType;

    // Elements in row-major order. Primitive elements of a fixed size are packed little-endian in
    // primitiveBytes, Char and Decimal elements are in primitiveTexts; all other elements are values.
    std::vector<std::uint8_t> primitiveBytes;
    std::vector<std::string> primitiveTexts;
    std::vector<Value> elements;

    bool hasPrimitiveElements() const { return elementType.binaryType == BinaryType::Primitive; }
    std::size_t elementCount() const;
    Primitive primitiveAt(std::size_t index) const;
    // Shortcuts for packed elements of that type; the caller checks the element type first.
    float singleAt(std::size_t index) const;
    std::int32_t int32At(std::size_t index) const;
    bool booleanAt(std::size_t index) const { return primitiveBytes[index] != 0; }
};

struct Object {
    ObjectId id = 0;
    std::size_t offset = 0;  // where its record starts in the stream
    std::variant<ClassObject, StringObject, ArrayObject> content;

    const ClassObject* asClass() const { return std::get_if<ClassObject>(&content); }
    const StringObject* asString() const { return std::get_if<StringObject>(&content); }
    const ArrayObject* asArray() const { return std::get_if<ArrayObject>(&content); }
};

struct Graph {
    ObjectId rootId = 0;
    std::int32_t headerId = -1;
    std::size_t streamSize = 0;

    std::vector<Object> objects;  // inner records come before the records that hold them
    std::unordered_map<ObjectId, std::size_t> indexById;
    std::map<std::int32_t, std::string> libraries;  // library id -> library display name

    const Object* find(ObjectId id) const;
    const Object* root() const { return find(rootId); }
};

}  // namespace nrbf
