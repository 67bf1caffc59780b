/*
 * Looks up members by name, objects by id and array elements by index in a decoded graph, without
 * changing it. Primitives stay little-endian bits until an accessor converts them, and the
 * accessors do not check the type or the index, so callers must.
 */
#include "nrbf/Graph.h"

#include <algorithm>
#include <bit>

namespace nrbf {

// A linear scan in declaration order; if a name occurs twice, the first one wins.
std::optional<std::size_t> ClassInfo::memberIndex(std::string_view memberName) const {
    for (std::size_t i = 0; i < memberNames.size(); ++i) {
        if (memberNames[i] == memberName) {
            return i;
        }
    }
    return std::nullopt;
}

// Reinterprets the low 32 bits instead of converting the number: 0x3F800000 gives 1.0f.
float Primitive::asSingle() const {
    return std::bit_cast<float>(static_cast<std::uint32_t>(bits));
}

double Primitive::asDouble() const {
    return std::bit_cast<double>(bits);
}

std::int32_t Primitive::asInt32() const {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(bits));
}

const Value* ClassObject::member(std::string_view memberName) const {
    const auto index = classInfo->memberIndex(memberName);
    if (!index) {
        return nullptr;
    }
    // Relies on memberValues holding one value per member name, in the same order.
    return &memberValues[*index];
}

std::size_t ArrayObject::elementCount() const {
    if (!hasPrimitiveElements()) {
        return elements.size();
    }
    if (elementType.primitive == PrimitiveType::Decimal) {
        return primitiveTexts.size();
    }
    // A Char is stored as a 4-byte code point, so 12 bytes are 3 elements. fixedSize must not be 0
    // here, or the division below is undefined.
    const std::size_t size = elementType.primitive == PrimitiveType::Char ? 4 : fixedSize(elementType.primitive);
    return primitiveBytes.size() / size;
}

Primitive ArrayObject::primitiveAt(std::size_t index) const {
    Primitive value;
    value.type = elementType.primitive;
    if (value.type == PrimitiveType::Decimal) {
        value.bits = index;
        return value;
    }
    const std::size_t size = value.type == PrimitiveType::Char ? 4 : fixedSize(value.type);
    for (std::size_t k = 0; k < size; ++k) {
        // Int16 bytes 0x34 0x12 give 0x34 | (0x12 << 8) = 0x1234. The upper bits stay zero, so a
        // negative Int16 is not sign-extended.
        value.bits |= static_cast<std::uint64_t>(primitiveBytes[index * size + k]) << (8 * k);
    }
    return value;
}

float ArrayObject::singleAt(std::size_t index) const {
    return std::bit_cast<float>(static_cast<std::uint32_t>(int32At(index)));
}

std::int32_t ArrayObject::int32At(std::size_t index) const {
    const std::uint8_t* p = primitiveBytes.data() + index * 4;
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(p[0]) | (static_cast<std::uint32_t>(p[1]) << 8) |
                                     (static_cast<std::uint32_t>(p[2]) << 16) |
                                     (static_cast<std::uint32_t>(p[3]) << 24));
}

// The fallback of indexOf when denseIndex is empty; indexById must be sorted by id for the binary
// search to work.
std::optional<std::size_t> Graph::sortedIndexOf(ObjectId id) const {
    const auto it = std::lower_bound(indexById.begin(), indexById.end(), id,
                                     [](const std::pair<ObjectId, std::uint32_t>& entry, ObjectId key) {
                                         return entry.first < key;
                                     });
    // lower_bound stops at the first id not below the key, so for a missing id it may land on a
    // larger one.
    if (it == indexById.end() || it->first != id) {
        return std::nullopt;
    }
    return it->second;
}

const Object* Graph::find(ObjectId id) const {
    const auto index = indexOf(id);
    return index ? &objects[*index] : nullptr;
}

}  // namespace nrbf
