/*
 * Answers questions about the format's type codes: which primitives can be stored as values, how
 * wide they are, which array kinds carry lower bounds, and what to call a code in a message. The
 * functions depend on their argument alone and share no state. An enum with a fixed underlying
 * type can hold any byte, so each switch is followed by a way out for values that match no case.
 */
#include "nrbf/Enums.h"

#include <cstdio>

namespace nrbf {

// Takes the raw byte, so a code can be tested before it is cast to PrimitiveType. 0 and 17 fail on
// the range, 4 on the exception.
bool isValuePrimitive(std::uint8_t code) {
    return code >= 1 && code <= 16 && code != 4;
}

// A caller that divides by the result must deal with the 0 cases first, as
// ArrayObject::elementCount does for Char and Decimal.
std::size_t fixedSize(PrimitiveType type) {
    switch (type) {
        case PrimitiveType::Boolean:
        case PrimitiveType::Byte:
        case PrimitiveType::SByte:
            return 1;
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
        // A Char is UTF-8 encoded and a Decimal is length-prefixed text, so neither has one width
        // to multiply a count by. Null and String share the 0 because they are not value
        // primitives.
        case PrimitiveType::Char:
        case PrimitiveType::Decimal:
        case PrimitiveType::Null:
        case PrimitiveType::String:
            return 0;
    }
    // Reached only by a value that names no enumerator, such as 4. Without a default label,
    // compilers can warn when a new enumerator has no case.
    return 0;
}

bool hasLowerBounds(BinaryArrayType type) {
    return type == BinaryArrayType::SingleOffset || type == BinaryArrayType::JaggedOffset ||
           type == BinaryArrayType::RectangularOffset;
}

std::string describeRecordType(std::uint8_t code) {
    // Stays null when no case matches, as for 0x12, which selects the unknown form below.
    const char* name = nullptr;
    switch (static_cast<RecordType>(code)) {
        case RecordType::SerializedStreamHeader: name = "SerializedStreamHeader"; break;
        case RecordType::ClassWithId: name = "ClassWithId"; break;
        case RecordType::SystemClassWithMembers: name = "SystemClassWithMembers"; break;
        case RecordType::ClassWithMembers: name = "ClassWithMembers"; break;
        case RecordType::SystemClassWithMembersAndTypes: name = "SystemClassWithMembersAndTypes"; break;
        case RecordType::ClassWithMembersAndTypes: name = "ClassWithMembersAndTypes"; break;
        case RecordType::BinaryObjectString: name = "BinaryObjectString"; break;
        case RecordType::BinaryArray: name = "BinaryArray"; break;
        case RecordType::MemberPrimitiveTyped: name = "MemberPrimitiveTyped"; break;
        case RecordType::MemberReference: name = "MemberReference"; break;
        case RecordType::ObjectNull: name = "ObjectNull"; break;
        case RecordType::MessageEnd: name = "MessageEnd"; break;
        case RecordType::BinaryLibrary: name = "BinaryLibrary"; break;
        case RecordType::ObjectNullMultiple256: name = "ObjectNullMultiple256"; break;
        case RecordType::ObjectNullMultiple: name = "ObjectNullMultiple"; break;
        case RecordType::ArraySinglePrimitive: name = "ArraySinglePrimitive"; break;
        case RecordType::ArraySingleObject: name = "ArraySingleObject"; break;
        case RecordType::ArraySingleString: name = "ArraySingleString"; break;
        case RecordType::MethodCall: name = "MethodCall"; break;
        case RecordType::MethodReturn: name = "MethodReturn"; break;
    }
    // A byte prints as four characters plus the terminator, so the buffer has room to spare. Code
    // 9 gives "MemberReference (0x09)".
    char hex[8];
    std::snprintf(hex, sizeof hex, "0x%02X", static_cast<unsigned>(code));
    if (name == nullptr) {
        return std::string("unknown record type ") + hex;
    }
    return std::string(name) + " (" + hex + ")";
}

std::string primitiveTypeName(PrimitiveType type) {
    switch (type) {
        case PrimitiveType::Boolean: return "Boolean";
        case PrimitiveType::Byte: return "Byte";
        case PrimitiveType::Char: return "Char";
        case PrimitiveType::Decimal: return "Decimal";
        case PrimitiveType::Double: return "Double";
        case PrimitiveType::Int16: return "Int16";
        case PrimitiveType::Int32: return "Int32";
        case PrimitiveType::Int64: return "Int64";
        case PrimitiveType::SByte: return "SByte";
        case PrimitiveType::Single: return "Single";
        case PrimitiveType::TimeSpan: return "TimeSpan";
        case PrimitiveType::DateTime: return "DateTime";
        case PrimitiveType::UInt16: return "UInt16";
        case PrimitiveType::UInt32: return "UInt32";
        case PrimitiveType::UInt64: return "UInt64";
        case PrimitiveType::Null: return "Null";
        case PrimitiveType::String: return "String";
    }
    // The cast to int gives std::to_string a number to print, so code 4 becomes "primitive type
    // 4".
    return "primitive type " + std::to_string(static_cast<int>(type));
}

}  // namespace nrbf
