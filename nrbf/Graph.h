#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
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

// A primitive value: its little-endian bytes zero-extended in `bits`. A Char holds its code
// point; a Decimal holds the index of its digits in Graph::decimalTexts (or, for an element of a
// Decimal array, in that array's primitiveTexts).
struct Primitive {
    PrimitiveType type = PrimitiveType::Int32;
    std::uint64_t bits = 0;

    float asSingle() const;
    double asDouble() const;
    std::int32_t asInt32() const;
    bool asBoolean() const { return bits != 0; }
};

// A member value or array element: a null, a primitive, or a reference to an object of the graph.
// Sixteen bytes, since a stream of one-byte nulls becomes one value per byte.
class Value {
public:
    static Value null() { return Value(); }
    static Value reference(ObjectId id) {
        Value value;
        value.kind_ = Kind::Reference;
        value.id_ = id;
        return value;
    }
    static Value primitive(const Primitive& primitive) {
        Value value;
        value.kind_ = Kind::Primitive;
        value.type_ = primitive.type;
        value.bits_ = primitive.bits;
        return value;
    }

    bool isNull() const { return kind_ == Kind::Null; }
    bool isReference() const { return kind_ == Kind::Reference; }
    bool isPrimitive() const { return kind_ == Kind::Primitive; }
    // The referenced object's id; only for a reference.
    ObjectId referenceId() const { return id_; }
    // The primitive; only for a primitive.
    Primitive asPrimitive() const { return Primitive{type_, bits_}; }

private:
    enum class Kind : std::uint8_t { Null, Primitive, Reference };
    std::uint64_t bits_ = 0;
    ObjectId id_ = 0;
    Kind kind_ = Kind::Null;
    PrimitiveType type_ = PrimitiveType::Null;
};
static_assert(sizeof(Value) == 16);

struct ClassObject {
    const ClassInfo* classInfo = nullptr;  // owned by the graph
    std::span<const Value> memberValues;    // in the order of classInfo->memberNames; owned by the graph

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

    // Elements in row-major order. Primitive elements are packed little-endian in primitiveBytes
    // (a Char as its 4-byte code point), except Decimal elements, which are in primitiveTexts;
    // all other elements are values.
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
    // Arrays are few and large, so they sit apart and keep every other object small.
    std::variant<ClassObject, StringObject, std::unique_ptr<ArrayObject>> content;

    const ClassObject* asClass() const { return std::get_if<ClassObject>(&content); }
    const StringObject* asString() const { return std::get_if<StringObject>(&content); }
    const ArrayObject* asArray() const {
        const auto* array = std::get_if<std::unique_ptr<ArrayObject>>(&content);
        return array ? array->get() : nullptr;
    }
};

// Move-only: class objects point into storage the graph owns.
struct Graph {
    Graph() = default;
    Graph(Graph&&) = default;
    Graph& operator=(Graph&&) = default;
    Graph(const Graph&) = delete;
    Graph& operator=(const Graph&) = delete;

    ObjectId rootId = 0;
    std::int32_t headerId = -1;
    std::size_t streamSize = 0;

    std::vector<Object> objects;  // inner records come before the records that hold them
    std::map<std::int32_t, std::string> libraries;  // library id -> library display name
    std::vector<std::string> decimalTexts;          // digits of the Decimal values outside arrays

    const Object* find(ObjectId id) const;
    const Object* root() const { return find(rootId); }
    // The position in `objects` of the object with that id, if any.
    std::optional<std::size_t> indexOf(ObjectId id) const {
        if (!denseIndex.empty()) {
            const std::int64_t k = static_cast<std::int64_t>(id) - denseBase;
            if (k < 0 || k >= static_cast<std::int64_t>(denseIndex.size()) || denseIndex[static_cast<std::size_t>(k)] == 0)
                return std::nullopt;
            return denseIndex[static_cast<std::size_t>(k)] - 1;
        }
        return sortedIndexOf(id);
    }

    // Filled by the reader.
    std::vector<std::unique_ptr<ClassInfo>> classInfos;
    std::vector<Value> memberValues;  // the values of every class object, object after object
    // Where each id's object is: ids usually fill a small range (the formatter counts them up
    // from 1, and down from -1 for inline structs), so a table over that range answers at once;
    // otherwise the id and index pairs sorted by id.
    ObjectId denseBase = 0;
    std::vector<std::uint32_t> denseIndex;  // index + 1 for id denseBase + k, 0 for none
    std::vector<std::pair<ObjectId, std::uint32_t>> indexById;

private:
    std::optional<std::size_t> sortedIndexOf(ObjectId id) const;
};

}  // namespace nrbf
