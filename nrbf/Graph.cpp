#include "nrbf/Graph.h"

#include <bit>

namespace nrbf {

std::optional<std::size_t> ClassInfo::memberIndex(std::string_view memberName) const {
    for (std::size_t i = 0; i < memberNames.size(); ++i) {
        if (memberNames[i] == memberName) {
            return i;
        }
    }
    return std::nullopt;
}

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
    return &memberValues[*index];
}

std::size_t ArrayObject::elementCount() const {
    if (!hasPrimitiveElements()) {
        return elements.size();
    }
    const std::size_t size = fixedSize(elementType.primitive);
    return size == 0 ? primitiveTexts.size() : primitiveBytes.size() / size;
}

Primitive ArrayObject::primitiveAt(std::size_t index) const {
    Primitive value;
    value.type = elementType.primitive;
    const std::size_t size = fixedSize(value.type);
    if (size == 0) {
        value.text = primitiveTexts[index];
        if (value.type == PrimitiveType::Char) {
            // Decode the code point back from the stored UTF-8 bytes.
            const auto& text = value.text;
            std::uint32_t codePoint = static_cast<unsigned char>(text[0]);
            if (text.size() > 1) {
                codePoint &= 0x3Fu >> (text.size() - 1);
                for (std::size_t k = 1; k < text.size(); ++k) {
                    codePoint = (codePoint << 6) | (static_cast<unsigned char>(text[k]) & 0x3Fu);
                }
            }
            value.bits = codePoint;
        }
        return value;
    }
    for (std::size_t k = 0; k < size; ++k) {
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

const Object* Graph::find(ObjectId id) const {
    const auto it = indexById.find(id);
    return it == indexById.end() ? nullptr : &objects[it->second];
}

}  // namespace nrbf
