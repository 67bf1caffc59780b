#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "nrbf/Enums.h"
#include "nrbf/Graph.h"

namespace nrbf {

// Writes MS-NRBF records one after the other into a byte buffer, little-endian. It does not
// check that the records form a valid stream: the caller writes them in the order the format
// needs (header, libraries before the classes that name them, member values after their class
// record, the elements after an array's header, MessageEnd last).
class RecordWriter {
public:
    void header(ObjectId rootId, std::int32_t headerId = -1);
    void library(std::int32_t libraryId, std::string_view name);

    // A class record with its member names and types. Its member values follow: primitive members
    // as raw values (int32(), single(), ...), every other member as a record.
    void classWithMembersAndTypes(ObjectId id, const ClassInfo& info);
    // The same for a class of the core library (no library id is written).
    void systemClassWithMembersAndTypes(ObjectId id, const ClassInfo& info);
    // An object of a class described before by the class record `metadataId`; values follow.
    void classWithId(ObjectId id, ObjectId metadataId);

    void objectString(ObjectId id, std::string_view value);
    void memberReference(ObjectId id);
    // A boxed primitive (not a Decimal: memberDecimal).
    void memberPrimitiveTyped(const Primitive& value);
    void memberDecimal(std::string_view digits);
    // `count` nulls (at least 1): ObjectNull for one, ObjectNullMultiple256 up to 255, else
    // ObjectNullMultiple. Runs of more than one belong in arrays only.
    void nulls(std::uint32_t count);

    void arraySinglePrimitive(ObjectId id, std::span<const float> values);
    void arraySinglePrimitive(ObjectId id, std::span<const std::int32_t> values);
    void arraySinglePrimitive(ObjectId id, const std::vector<bool>& values);
    // The header of an array of strings or of objects; `length` element records follow.
    void arraySingleStringHeader(ObjectId id, std::int32_t length);
    void arraySingleObjectHeader(ObjectId id, std::int32_t length);
    // The header of a BinaryArray; its elements follow (raw values for primitive elements).
    // `lowerBounds` is written only for the *Offset kinds.
    void binaryArrayHeader(ObjectId id, BinaryArrayType type, std::span<const std::int32_t> lengths,
                           std::span<const std::int32_t> lowerBounds, const MemberType& elementType);

    void messageEnd();

    // Raw values: primitive members and primitive array elements have no record byte.
    void byte(std::uint8_t value) { bytes_.push_back(value); }
    void int32(std::int32_t value) { uint32(static_cast<std::uint32_t>(value)); }
    void uint32(std::uint32_t value) {
        const std::uint8_t le[4] = {static_cast<std::uint8_t>(value), static_cast<std::uint8_t>(value >> 8),
                                    static_cast<std::uint8_t>(value >> 16), static_cast<std::uint8_t>(value >> 24)};
        bytes_.insert(bytes_.end(), le, le + 4);
    }
    void single(float value);
    // A raw primitive value (a Char from its code point); a Decimal is written by decimal().
    void primitive(const Primitive& value);
    void decimal(std::string_view digits);
    void lengthPrefixedString(std::string_view text);

    const std::vector<std::uint8_t>& bytes() const { return bytes_; }
    std::vector<std::uint8_t> take() { return std::move(bytes_); }
    void reserve(std::size_t size) { bytes_.reserve(size); }

private:
    void record(RecordType type) { bytes_.push_back(static_cast<std::uint8_t>(type)); }
    void appendLittleEndian(std::span<const float> values);
    void appendLittleEndian(std::span<const std::int32_t> values);
    void classBody(ObjectId id, const ClassInfo& info);
    void additionalInfo(const MemberType& type);

    std::vector<std::uint8_t> bytes_;
};

// Bytes of the length prefix and text of a LengthPrefixedString.
std::size_t lengthPrefixedSize(std::size_t textBytes);

}  // namespace nrbf
