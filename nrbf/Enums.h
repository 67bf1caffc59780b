#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

// The enumerations of the MS-NRBF format (little-endian binary object graphs).
namespace nrbf {

using ObjectId = std::int32_t;

// The first byte of every record.
enum class RecordType : std::uint8_t {
    SerializedStreamHeader = 0x00,
    ClassWithId = 0x01,
    SystemClassWithMembers = 0x02,
    ClassWithMembers = 0x03,
    SystemClassWithMembersAndTypes = 0x04,
    ClassWithMembersAndTypes = 0x05,
    BinaryObjectString = 0x06,
    BinaryArray = 0x07,
    MemberPrimitiveTyped = 0x08,
    MemberReference = 0x09,
    ObjectNull = 0x0A,
    MessageEnd = 0x0B,
    BinaryLibrary = 0x0C,
    ObjectNullMultiple256 = 0x0D,
    ObjectNullMultiple = 0x0E,
    ArraySinglePrimitive = 0x0F,
    ArraySingleObject = 0x10,
    ArraySingleString = 0x11,
    MethodCall = 0x15,
    MethodReturn = 0x16,
};

// The declared type of a class member or of array elements.
enum class BinaryType : std::uint8_t {
    Primitive = 0,
    String = 1,
    Object = 2,
    SystemClass = 3,
    Class = 4,
    ObjectArray = 5,
    StringArray = 6,
    PrimitiveArray = 7,
};

enum class PrimitiveType : std::uint8_t {
    Boolean = 1,
    Byte = 2,
    Char = 3,
    Decimal = 5,
    Double = 6,
    Int16 = 7,
    Int32 = 8,
    Int64 = 9,
    SByte = 10,
    Single = 11,
    TimeSpan = 12,
    DateTime = 13,
    UInt16 = 14,
    UInt32 = 15,
    UInt64 = 16,
    Null = 17,
    String = 18,
};

enum class BinaryArrayType : std::uint8_t {
    Single = 0,
    Jagged = 1,
    Rectangular = 2,
    SingleOffset = 3,
    JaggedOffset = 4,
    RectangularOffset = 5,
};

// True for the primitive types that can be the value of a primitive member or array element
// (everything but the unused 0 and 4, Null and String).
bool isValuePrimitive(std::uint8_t code);

// Bytes of one value of a fixed-size primitive type; 0 for Char and Decimal, whose size varies.
std::size_t fixedSize(PrimitiveType type);

// Whether the kind carries lower bounds after its lengths.
bool hasLowerBounds(BinaryArrayType type);

// Names for error messages, e.g. "ClassWithId (0x01)".
std::string describeRecordType(std::uint8_t code);
std::string primitiveTypeName(PrimitiveType type);

}  // namespace nrbf
