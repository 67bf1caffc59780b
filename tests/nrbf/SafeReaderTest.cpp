// The reader on hostile or broken streams: every fault is refused with a message and the byte
// where it was found, without reading past the end or allocating what the bytes cannot hold.

#include <gtest/gtest.h>

#include <string>

#include "nrbf/MyLevelDataFormat.h"
#include "nrbf/Reader.h"
#include "tests/nrbf/TestSupport.h"

namespace nrbf_test {
namespace {

// Header with root id 1 (17 bytes).
constexpr const char* H = "00 01000000 ffffffff 01000000 00000000 ";
// A library record with id 2 (7 bytes).
constexpr const char* L = "0c 02000000 0141 ";

// Builds a chain of one-element object arrays in which the element of one is the next array. A
// link takes 9 bytes: the type 10, the id and the length 1. The innermost element is a null (0a),
// and 0b ends the stream. Depth 2 gives the header, "10 01000000 01000000", "10 02000000
// 01000000", "0a 0b".
std::string nestedObjectArrays(int depth) {
    std::string hex = H;
    for (int i = 1; i <= depth; ++i) {
        // One link is 21 characters and the terminator, which fits. The id is printed as a single
        // byte, so the depth must stay below 256.
        char record[32];
        std::snprintf(record, sizeof record, "10 %02x000000 01000000 ", i);
        hex += record;
    }
    return hex + "0a 0b";
}

// One broken stream and the error it must cause. The name becomes part of the test's name, so it
// has to be unique and made of letters, digits or underscores.
struct BadStream {
    const char* name;
    std::string hex;
    const char* message;
    std::size_t offset;
};

// GoogleTest finds this overload by argument-dependent lookup and prints the name for a parameter
// instead of its raw bytes.
void PrintTo(const BadStream& c, std::ostream* os) {
    *os << c.name;
}

class SafeReader : public ::testing::TestWithParam<BadStream> {};

// The message needs to contain the expected part, while the offset has to match exactly. The
// ASSERT comes first because an error can be asked for just when reading failed.
TEST_P(SafeReader, RefusesWithMessageAndOffset) {
    const auto bytes = fromHex(GetParam().hex);
    auto graph = nrbf::readGraph(bytes);
    ASSERT_FALSE(graph.ok());
    EXPECT_NE(graph.error().message.find(GetParam().message), std::string::npos) << graph.error().describe();
    EXPECT_EQ(graph.error().offset, GetParam().offset) << graph.error().describe();
}

// Offsets count from the start of the stream, and the header takes bytes 0 to 16, so a first
// record has its type at 17, its id at 18 and its next field at 22. StringLongerThanTheStream
// therefore points at 22, the length prefix, and not at the missing text. Sizes must not wrap:
// 2147483647 floats of 4 bytes need 8589934588 bytes, more than 32 bits can hold. In NestedTooDeep
// the header and sixteen links of 9 bytes are accepted, and the error is at the seventeenth link,
// byte 161.
const BadStream kBadStreams[] = {
    {"Empty", "", "empty stream", 0},
    {"NoHeader", "0b", "does not start with a SerializedStreamHeader", 0},
    {"OtherVersion", "00 01000000 ffffffff 02000000 00000000 0b", "unsupported format version 2.0", 9},
    {"SecondHeader", std::string(H) + H, "SerializedStreamHeader (0x00) at the top level", 17},
    {"UnknownRecordType", std::string(H) + "42", "unknown record type 0x42", 17},
    {"RemotingRecord", std::string(H) + "15", "remoting record MethodCall (0x15)", 17},
    {"ValueAtTopLevel", std::string(H) + "09 01000000", "MemberReference (0x09) at the top level", 17},
    {"MissingEnd", std::string(H) + "06 01000000 0161", "stream ends without a MessageEnd record", 24},
    {"BytesAfterEnd", std::string(H) + "06 01000000 0161 0b 0000", "2 bytes after the MessageEnd record", 25},
    {"EndInsideAnObject", std::string(H) + "10 01000000 01000000 0b", "MessageEnd (0x0B) where a value was expected", 26},
    {"TruncatedInteger", std::string(H) + "06 0100", "stream ends inside the object id", 18},
    {"StringLongerThanTheStream", std::string(H) + "06 01000000 7f 61", "the string value claims 127 bytes, 1 left", 22},
    {"LengthPrefixTooLong", std::string(H) + "06 01000000 ffffffff7f", "invalid string length prefix", 22},
    {"StringNotUtf8", std::string(H) + "06 01000000 02 c328 0b", "the string value is not valid UTF-8", 22},
    {"NegativeArrayLength", std::string(H) + "0f 01000000 ffffffff 0b", "the array length is negative (-1)", 22},
    {"ArrayLongerThanTheStream", std::string(H) + "0f 01000000 ffffff7f 0b 0b",
     "array of 2147483647 Single values needs 8589934588 bytes, 1 left", 27},
    {"ElementCountOverflows", std::string(H) + "07 01000000 02 03000000 ffffff7f ffffff7f ffffff7f",
     "array of more than 2147483647 elements", 23},
    {"RankZero", std::string(H) + "07 01000000 02 00000000", "invalid array rank 0", 23},
    {"MemberCountBeyondTheStream", std::string(H) + L + "05 01000000 0143 ffffff7f 0b",
     "member count 2147483647 of class C does not fit", 31},
    {"InvalidBinaryType", std::string(H) + L + "05 01000000 0143 01000000 016d 09 02000000 00 0b",
     "invalid binary type 9", 37},
    {"InvalidPrimitiveType", std::string(H) + "0f 01000000 01000000 12 0b", "invalid primitive type 18", 26},
    {"UnresolvedReference", std::string(H) + "10 01000000 01000000 09 07000000 0b",
     "reference to object id 7, which the stream does not define", 26},
    {"RootNotDefined", "00 09000000 ffffffff 01000000 00000000 06 01000000 0161 0b",
     "the header names root object id 9", 1},
    {"DuplicateObjectId", std::string(H) + "10 01000000 02000000 06 05000000 0161 06 05000000 0162 0b",
     "duplicate object id 5", 33},
    {"DuplicateLibraryId", std::string(H) + L + "0c 02000000 0142 0b", "duplicate library id 2", 24},
    {"UnknownLibrary", std::string(H) + "05 01000000 0143 00000000 09000000 0b", "unknown library id 9", 28},
    {"UnknownClassMetadata", std::string(H) + "01 01000000 05000000 0b",
     "ClassWithId refers to class metadata id 5, which no earlier class record defines", 17},
    {"ClassWithoutMemberTypes", std::string(H) + "03 01000000 0143 00000000 02000000 0b",
     "ClassWithMembers (0x03) without member types is not supported", 17},
    {"ReferenceCycle", std::string(H) + "10 01000000 01000000 09 01000000 0b", "reference cycle through object id 1", 17},
    {"NestedTooDeep", nestedObjectArrays(20), "records nested deeper than 16", 17 + 16 * 9},
    {"NullRunPastTheArrayEnd", std::string(H) + "11 01000000 02000000 0d 03 0b",
     "null run of 3 passes the end of the array (2 elements left)", 26},
    {"EmptyNullRun", std::string(H) + "11 01000000 02000000 0d 00 0b", "null run of 0", 26},
    {"NullRunOutsideAnArray", std::string(H) + L + "05 01000000 0143 01000000 016d 01 02000000 0d02 0b",
     "ObjectNullMultiple256 (0x0D) outside an array", 42},
    // Five bytes that stand for two billion nulls.
    {"NullRunBeyondTheBudget", std::string(H) + "11 01000000 ffffff7f 0e ffffff7f 0b",
     "null runs stand for more nulls than a stream of this size may hold", 26},
};

// Names the tests after the rows, as in Streams/SafeReader.RefusesWithMessageAndOffset/Empty, so
// that a failure can be found and run alone without counting rows.
INSTANTIATE_TEST_SUITE_P(Streams, SafeReader, ::testing::ValuesIn(kBadStreams),
                         [](const ::testing::TestParamInfo<BadStream>& info) { return std::string(info.param.name); });

// Depth 16 is the deepest that is read. Together with the NestedTooDeep row, which fails at the
// seventeenth array, this fixes the limit from both sides.
TEST(SafeReaderLimits, NestingWithinTheLimitIsRead) {
    EXPECT_TRUE(nrbf::readGraph(fromHex(nestedObjectArrays(16))).ok());
}

// Fixes the exact form of describe(): the message, then " at byte " and the offset. The tool's
// test for bad files looks for text of the same form.
TEST(SafeReaderLimits, ErrorsDescribeThemselvesOnOneLine) {
    auto graph = nrbf::readGraph(fromHex(std::string(H) + "42"));
    ASSERT_FALSE(graph.ok());
    EXPECT_EQ(graph.error().describe(), "unknown record type 0x42 at byte 17");
}

// Every cut of a valid file is refused: nothing before the end record makes a whole stream.
TEST(SafeReaderLimits, RefusesEveryTruncation) {
    for (const char* file : {"sample-struct.dat", "sample-class-form.dat"}) {
        const auto bytes = readBytes(fixture(file));
        ASSERT_FALSE(bytes.empty());
        // Runs from 0, the empty stream, to one byte short of the file; the full length is left
        // out because it would be read successfully.
        for (std::size_t length = 0; length < bytes.size(); ++length) {
            auto record = nrbf::readMyLevelData(std::span(bytes).first(length));
            ASSERT_FALSE(record.ok()) << file << " cut at " << length;
            // The offset is optional, so it is checked before it is dereferenced below.
            ASSERT_TRUE(record.error().offset.has_value());
            // Equality is allowed: a fault found because the bytes ran out lies right at the cut.
            EXPECT_LE(*record.error().offset, length);
        }
    }
}

// Every single-byte change of a valid file either reads or is refused; run under the address
// and undefined-behaviour sanitizers this also shows that no change reads out of bounds.
TEST(SafeReaderLimits, SurvivesEverySingleByteChange) {
    const auto original = readBytes(fixture("sample-class-form.dat"));
    ASSERT_FALSE(original.empty());
    std::size_t refused = 0;
    // Starts from a new copy for each change, so changes do not add up and a failure belongs to
    // one byte.
    for (std::size_t i = 0; i < original.size(); ++i) {
        for (std::uint8_t value : {0x00, 0x01, 0x7f, 0x80, 0xff}) {
            auto bytes = original;
            // The values are masks for XOR. A mask of 0 would leave the byte as it was, so 0xff
            // takes its place. 0x01 flips the lowest bit, 0x80 the highest and 0x7f the seven
            // below it: 0x0b becomes 0x0a, 0x8b and 0x74.
            bytes[i] ^= value == 0 ? 0xff : value;
            auto record = nrbf::readMyLevelData(bytes);
            // Either outcome is fine, since a change inside a number can give another valid
            // record. A refusal must carry a message, though.
            if (!record.ok()) {
                ++refused;
                ASSERT_FALSE(record.error().message.empty());
            }
        }
    }
    // Guards against a loop that proves nothing: a reader that accepted all of the changes would
    // otherwise pass.
    EXPECT_GT(refused, 0u);
}

}  // namespace
}  // namespace nrbf_test
