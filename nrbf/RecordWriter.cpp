/*
 * Serializes MS-NRBF records by appending them to one growing buffer, bytes_, strictly in call
 * order. Each record method writes its record type and then its fields, through a few shared
 * helpers for little-endian numbers, length-prefixed text and type descriptions. Class records and
 * the array headers stop before the values, so the caller must append exactly the values that the
 * declared members or lengths promise. Nothing here tracks that order: header() has to come first
 * and messageEnd() last.
 */
#include "nrbf/RecordWriter.h"

#include <bit>
#include <cassert>

namespace nrbf {

namespace {

// Appends 4-byte values in little-endian order; on a little-endian machine that is one copy.
template <typename T>
void appendValues(std::vector<std::uint8_t>& bytes, std::span<const T> values) {
    // Both branches assume four bytes per value: the copy in its length, the loop in its shift
    // count.
    static_assert(sizeof(T) == 4);
    if constexpr (std::endian::native == std::endian::little) {
        const auto* raw = reinterpret_cast<const std::uint8_t*>(values.data());
        bytes.insert(bytes.end(), raw, raw + values.size() * 4);
    } else {
        for (T value : values) {
            const auto bits = std::bit_cast<std::uint32_t>(value);
            for (int k = 0; k < 4; ++k) {
                // The lowest byte goes first, so 0x01020304 is appended as 04 03 02 01.
                bytes.push_back(static_cast<std::uint8_t>(bits >> (8 * k)));
            }
        }
    }
}

}  // namespace

void RecordWriter::appendLittleEndian(std::span<const float> values) {
    appendValues(bytes_, values);
}

void RecordWriter::appendLittleEndian(std::span<const std::int32_t> values) {
    appendValues(bytes_, values);
}

// Computes what lengthPrefixedString() will append, without writing it; the two must stay in step.
// The prefix takes one byte per started group of 7 length bits and at least one: 0 gives 1, 127
// gives 128, and 128 gives 130.
std::size_t lengthPrefixedSize(std::size_t textBytes) {
    std::size_t prefix = 1;
    for (std::size_t rest = textBytes >> 7; rest != 0; rest >>= 7) {
        ++prefix;
    }
    return prefix + textBytes;
}

void RecordWriter::single(float value) {
    uint32(std::bit_cast<std::uint32_t>(value));
}

void RecordWriter::lengthPrefixedString(std::string_view text) {
    // The length must fit in 31 bits, which keeps the prefix to five bytes at most.
    assert(text.size() <= 0x7FFFFFFFu);
    auto length = static_cast<std::uint32_t>(text.size());
    // Seven bits go out per byte, lowest group first, with the high bit set while more follow. A
    // length of 300 becomes AC 02: the cast keeps the low eight bits of 300 | 0x80, and 300 >> 7
    // leaves 2.
    while (length >= 0x80) {
        bytes_.push_back(static_cast<std::uint8_t>(length | 0x80));
        length >>= 7;
    }
    bytes_.push_back(static_cast<std::uint8_t>(length));
    bytes_.insert(bytes_.end(), text.begin(), text.end());
}

// Writes the bare value with no type tag, so the reader must already know the type from a member,
// array or MemberPrimitiveTyped record.
void RecordWriter::primitive(const Primitive& value) {
    assert(value.type != PrimitiveType::Decimal);  // see decimal()
    // Char is handled apart because its size depends on the value, from one to four bytes. For
    // example, 0x20AC takes the three-byte branch and gives E2 82 AC.
    if (value.type == PrimitiveType::Char) {
        // Its UTF-8 bytes.
        const auto codePoint = static_cast<std::uint32_t>(value.bits);
        if (codePoint < 0x80) {
            byte(static_cast<std::uint8_t>(codePoint));
        } else if (codePoint < 0x800) {
            byte(static_cast<std::uint8_t>(0xC0 | (codePoint >> 6)));
            byte(static_cast<std::uint8_t>(0x80 | (codePoint & 0x3F)));
        } else if (codePoint < 0x10000) {
            byte(static_cast<std::uint8_t>(0xE0 | (codePoint >> 12)));
            byte(static_cast<std::uint8_t>(0x80 | ((codePoint >> 6) & 0x3F)));
            byte(static_cast<std::uint8_t>(0x80 | (codePoint & 0x3F)));
        } else {
            byte(static_cast<std::uint8_t>(0xF0 | (codePoint >> 18)));
            byte(static_cast<std::uint8_t>(0x80 | ((codePoint >> 12) & 0x3F)));
            byte(static_cast<std::uint8_t>(0x80 | ((codePoint >> 6) & 0x3F)));
            byte(static_cast<std::uint8_t>(0x80 | (codePoint & 0x3F)));
        }
        return;
    }
    const std::size_t size = fixedSize(value.type);
    // Only the low bytes of bits that belong to the type are written, lowest first: a two-byte
    // value 0x1234 gives 34 12.
    for (std::size_t k = 0; k < size; ++k) {
        bytes_.push_back(static_cast<std::uint8_t>(value.bits >> (8 * k)));
    }
}

// Unlike the other primitives, a decimal travels as text, so it has no fixed size and cannot pass
// through primitive().
void RecordWriter::decimal(std::string_view digits) { lengthPrefixedString(digits); }

// The counterpart of memberPrimitiveTyped() for decimals, with the same layout of record type,
// primitive type and value.
void RecordWriter::memberDecimal(std::string_view digits) {
    record(RecordType::MemberPrimitiveTyped);
    byte(static_cast<std::uint8_t>(PrimitiveType::Decimal));
    decimal(digits);
}

void RecordWriter::header(ObjectId rootId, std::int32_t headerId) {
    record(RecordType::SerializedStreamHeader);
    int32(rootId);
    int32(headerId);
    int32(1);
    int32(0);
}

void RecordWriter::library(std::int32_t libraryId, std::string_view name) {
    record(RecordType::BinaryLibrary);
    int32(libraryId);
    lengthPrefixedString(name);
}

// Writes the part of a type description that its type byte cannot carry. The kinds that write
// nothing are complete with that byte alone.
void RecordWriter::additionalInfo(const MemberType& type) {
    switch (type.binaryType) {
        case BinaryType::Primitive:
        case BinaryType::PrimitiveArray:
            byte(static_cast<std::uint8_t>(type.primitive));
            break;
        case BinaryType::SystemClass:
            lengthPrefixedString(type.className);
            break;
        case BinaryType::Class:
            lengthPrefixedString(type.className);
            int32(type.libraryId);
            break;
        case BinaryType::String:
        case BinaryType::Object:
        case BinaryType::ObjectArray:
        case BinaryType::StringArray:
            break;
    }
}

void RecordWriter::classBody(ObjectId id, const ClassInfo& info) {
    // The member count is written once and serves both names and types, so lists of different
    // lengths would shift everything after them.
    assert(info.memberNames.size() == info.memberTypes.size());
    int32(id);
    lengthPrefixedString(info.name);
    int32(static_cast<std::int32_t>(info.memberNames.size()));
    for (const auto& name : info.memberNames) {
        lengthPrefixedString(name);
    }
    // All type bytes first, then the additional infos of those that have one.
    for (const auto& type : info.memberTypes) {
        byte(static_cast<std::uint8_t>(type.binaryType));
    }
    // An Int32 member followed by a String member yields two type bytes and then a single
    // primitive type byte.
    for (const auto& type : info.memberTypes) {
        additionalInfo(type);
    }
}

void RecordWriter::classWithMembersAndTypes(ObjectId id, const ClassInfo& info) {
    record(RecordType::ClassWithMembersAndTypes);
    classBody(id, info);
    int32(info.libraryId.value_or(0));
}

void RecordWriter::systemClassWithMembersAndTypes(ObjectId id, const ClassInfo& info) {
    record(RecordType::SystemClassWithMembersAndTypes);
    classBody(id, info);
}

// Reuses the layout of an earlier class record, named by metadataId, so the member values that
// follow must match that record's names and types in order.
void RecordWriter::classWithId(ObjectId id, ObjectId metadataId) {
    record(RecordType::ClassWithId);
    int32(id);
    int32(metadataId);
}

void RecordWriter::objectString(ObjectId id, std::string_view value) {
    record(RecordType::BinaryObjectString);
    int32(id);
    lengthPrefixedString(value);
}

void RecordWriter::memberReference(ObjectId id) {
    record(RecordType::MemberReference);
    int32(id);
}

// Tags the value with its own type, for places where the declared type does not settle it, such as
// an Object member.
void RecordWriter::memberPrimitiveTyped(const Primitive& value) {
    record(RecordType::MemberPrimitiveTyped);
    byte(static_cast<std::uint8_t>(value.type));
    primitive(value);
}

// Picks the shortest record for a run of nulls. A count of 255 still fits the one-byte form, while
// 256 would wrap to 0 there and so takes the 32-bit form.
void RecordWriter::nulls(std::uint32_t count) {
    assert(count >= 1);
    if (count == 1) {
        record(RecordType::ObjectNull);
    } else if (count < 256) {
        record(RecordType::ObjectNullMultiple256);
        byte(static_cast<std::uint8_t>(count));
    } else {
        record(RecordType::ObjectNullMultiple);
        uint32(count);
    }
}

// Writes a complete array: the element type is stated once and the values follow without tags, so
// nothing is left for the caller to append.
void RecordWriter::arraySinglePrimitive(ObjectId id, std::span<const float> values) {
    record(RecordType::ArraySinglePrimitive);
    int32(id);
    int32(static_cast<std::int32_t>(values.size()));
    byte(static_cast<std::uint8_t>(PrimitiveType::Single));
    appendLittleEndian(values);
}

void RecordWriter::arraySinglePrimitive(ObjectId id, std::span<const std::int32_t> values) {
    record(RecordType::ArraySinglePrimitive);
    int32(id);
    int32(static_cast<std::int32_t>(values.size()));
    byte(static_cast<std::uint8_t>(PrimitiveType::Int32));
    appendLittleEndian(values);
}

void RecordWriter::arraySinglePrimitive(ObjectId id, const std::vector<bool>& values) {
    record(RecordType::ArraySinglePrimitive);
    int32(id);
    int32(static_cast<std::int32_t>(values.size()));
    byte(static_cast<std::uint8_t>(PrimitiveType::Boolean));
    // std::vector<bool> need not store its elements as bytes, so there is no block to copy; the
    // buffer grows once and gets one byte, 0 or 1, per element.
    const std::size_t start = bytes_.size();
    bytes_.resize(start + values.size());
    for (std::size_t i = 0; i < values.size(); ++i) {
        bytes_[start + i] = values[i] ? 1 : 0;
    }
}

// The caller appends the elements as records afterwards. They must add up to length, where a run
// written by nulls() counts as many elements as it stands for.
void RecordWriter::arraySingleStringHeader(ObjectId id, std::int32_t length) {
    record(RecordType::ArraySingleString);
    int32(id);
    int32(length);
}

void RecordWriter::arraySingleObjectHeader(ObjectId id, std::int32_t length) {
    record(RecordType::ArraySingleObject);
    int32(id);
    int32(length);
}

void RecordWriter::binaryArrayHeader(ObjectId id, BinaryArrayType type, std::span<const std::int32_t> lengths,
                                     std::span<const std::int32_t> lowerBounds, const MemberType& elementType) {
    record(RecordType::BinaryArray);
    int32(id);
    byte(static_cast<std::uint8_t>(type));
    // The rank comes from the number of lengths, so a 2 by 3 array passes {2, 3} and gets rank 2.
    int32(static_cast<std::int32_t>(lengths.size()));
    for (std::int32_t length : lengths) {
        int32(length);
    }
    // Bounds are written only for array types that have them; for the others lowerBounds is
    // ignored.
    if (hasLowerBounds(type)) {
        assert(lowerBounds.size() == lengths.size());
        for (std::int32_t bound : lowerBounds) {
            int32(bound);
        }
    }
    byte(static_cast<std::uint8_t>(elementType.binaryType));
    additionalInfo(elementType);
}

// Must be the last call, since readGraph() accepts nothing after this record.
void RecordWriter::messageEnd() {
    record(RecordType::MessageEnd);
}

}  // namespace nrbf
