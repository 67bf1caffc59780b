// The MyLevelData stream: our bytes against files the classic formatter wrote (fixtures/, made
// by peer/Peer.cs on Mono), and the reader on other valid encodings and on wrong graphs.

#include <gtest/gtest.h>

#include <bit>
#include <string>

#include "nrbf/MyLevelDataFormat.h"
#include "nrbf/RecordWriter.h"
#include "tests/nrbf/TestSupport.h"

namespace nrbf_test {
namespace {

using nrbf::BinaryArrayType;
using nrbf::BinaryType;
using nrbf::ClassInfo;
using nrbf::MemberType;
using nrbf::MyLevelData;
using nrbf::PrimitiveType;
using nrbf::RecordWriter;

// Arrays of length zero, which are not the same as the null arrays below.
MyLevelData emptyRecord() {
    return MyLevelData(0, 0, 0, 0, 0);
}

// The sample with three arrays the formatter wrote as null (an unset array).
MyLevelData sampleWithNullArrays() {
    MyLevelData record = sampleRecord();
    for (auto member : {nrbf::MyLevelDataMember::arrayOfGeneratorObjectUsed, nrbf::MyLevelDataMember::arrayOfSortingLayerName,
                        nrbf::MyLevelDataMember::arrayOfStructure}) {
        // The flag marks the member as null; the vectors still have to be emptied below, or the
        // sample's entries would stay in a record that calls them unset.
        record.setNull(member, true);
    }
    record.arrayOfGeneratorObjectUsed.clear();
    record.arrayOfSortingLayerName.clear();
    record.arrayOfStructure.clear();
    return record;
}

TEST(MyLevelDataConstructor, SizesEveryArrayWithDefaultEntries) {
    // The counts all differ, so a constructor that mixed up two of them would fail one of the size
    // checks.
    const MyLevelData record(3, 4, 1, 2, 5);
    EXPECT_EQ(record.arrayOfPositionsX, std::vector<float>(3, 0.0f));
    EXPECT_EQ(record.arrayOfLocalScaleX.size(), 3u);
    // A default entry is an empty string, not a null one; the two are different values of the
    // optional.
    EXPECT_EQ(record.arrayOfSortingLayerName, std::vector<std::optional<std::string>>(3, std::string()));
    EXPECT_EQ(record.arrayOfActiveStatus, std::vector<bool>(3, false));
    EXPECT_EQ(record.arrayOfStructure.size(), 4u);
    EXPECT_EQ(record.arrayOfGeneratorObjectUsed.size(), 1u);
    EXPECT_EQ(record.arrayOfSwitcherObjectsUsed.size(), 2u);
    EXPECT_EQ(record.arrayOfStateChangerObjectsUsed.size(), 5u);
    // Comparing bits rather than floats rejects -0.0f, which equals 0.0f but has the bits
    // 0x80000000.
    EXPECT_EQ(std::bit_cast<std::uint32_t>(record.CameraX), 0u);
}

// One file the formatter wrote and the record it must hold. The record comes from a function, so
// it is built when a test asks for it and not during static initialization.
struct FixtureCase {
    const char* file;
    MyLevelData (*expected)();
    const char* libraryName;  // set when our writer must reproduce the file byte for byte
};

// GoogleTest finds this by argument lookup and prints the file name instead of the raw bytes of
// the struct.
void PrintTo(const FixtureCase& c, std::ostream* os) {
    *os << c.file;
}

// GoogleTest accepts only letters, digits and underscores here, so the extension is cut and dashes
// are replaced: sample-struct.dat becomes sample_struct.
std::string fixtureTestName(const ::testing::TestParamInfo<FixtureCase>& info) {
    std::string name = info.param.file;
    name = name.substr(0, name.find('.'));
    for (char& c : name) {
        if (c == '-') c = '_';
    }
    return name;
}

// Two suites share one parameter type because reading must work for every fixture, while byte
// equality is asked only of the encodings our writer would choose itself.
class FormatterFixtures : public ::testing::TestWithParam<FixtureCase> {};
class FormatterFixturesOfOurEncoding : public ::testing::TestWithParam<FixtureCase> {};

TEST_P(FormatterFixtures, ReadsWithTheSameValues) {
    const auto bytes = readBytes(fixture(GetParam().file));
    // Stops here when no bytes came back, so that an empty fixture is not mistaken for a reader
    // error.
    ASSERT_FALSE(bytes.empty());
    auto record = nrbf::readMyLevelData(bytes);
    ASSERT_TRUE(record.ok()) << record.error().describe();
    EXPECT_TRUE(nrbf::sameBits(*record, GetParam().expected()));
}

// Writing starts from the expected record, not from one read out of the fixture, so an error in
// the reader cannot hide one in the writer.
TEST_P(FormatterFixturesOfOurEncoding, OurWriterMatchesByteForByte) {
    nrbf::WriteOptions options;
    // The library name is part of the stream, so it has to be the one in the fixture or the bytes
    // differ from the library record on.
    options.libraryName = GetParam().libraryName;
    auto ours = nrbf::writeMyLevelData(GetParam().expected(), options);
    ASSERT_TRUE(ours.ok());
    const auto theirs = readBytes(fixture(GetParam().file));
    EXPECT_EQ(toHex(*ours), toHex(theirs));
}

// These 64 characters and their one length byte are the 65 bytes counted for the library in
// EmptyRecordIsTheFormattersSize.
const char* const kPlayhouse = "Playhouse, Version=1.0.0.0, Culture=neutral, PublicKeyToken=null";

// The encodings our writer also chooses: value-type elements, equal strings shared.
const FixtureCase kOurEncodings[] = {
    {"sample-struct.dat", sampleRecord, kPlayhouse},
    {"edge-struct.dat", edgeRecord, kPlayhouse},
    {"empty-struct.dat", emptyRecord, kPlayhouse},
    {"sample-other-library.dat", sampleRecord, "Kinderzimmer, Version=2.5.0.0, Culture=neutral, PublicKeyToken=null"},
    {"sample-null-arrays.dat", sampleWithNullArrays, kPlayhouse},
};
// Other valid encodings: elements as references, one string record per entry.
const FixtureCase kOtherEncodings[] = {
    {"sample-class-form.dat", sampleRecord, nullptr},
    {"edge-distinct-strings.dat", edgeRecord, nullptr},
};

// The first table runs through both suites and the second only through the reading one. Its null
// library names are therefore never put into WriteOptions.
INSTANTIATE_TEST_SUITE_P(Ours, FormatterFixtures, ::testing::ValuesIn(kOurEncodings), fixtureTestName);
INSTANTIATE_TEST_SUITE_P(Others, FormatterFixtures, ::testing::ValuesIn(kOtherEncodings), fixtureTestName);
INSTANTIATE_TEST_SUITE_P(Ours, FormatterFixturesOfOurEncoding, ::testing::ValuesIn(kOurEncodings), fixtureTestName);

// An empty primitive array takes 10 bytes: record type, four of id, four of length and the element
// type. The string array needs no element type and takes 9. The struct array adds its shape, rank,
// class name and library id, which makes 37.
TEST(MyLevelDataWriter, EmptyRecordIsTheFormattersSize) {
    // 17 header + 5 + 65 library + 409 root + 7 * 10 primitive arrays + 9 string array + 37 struct array + 1 end.
    EXPECT_EQ(encode(emptyRecord()).size(), 643u);
}

// The string array with shared entries, null runs and the id gap the formatter leaves when an
// entry repeats a string other than the one just before it.
TEST(MyLevelDataWriter, StringEntriesShareIdsTheFormattersWay) {
    // The root has id 1, the library 2 and the twelve arrays 3 to 14, so the first string gets 15.
    // The single structure element is there to show which id comes next after the strings.
    MyLevelData record(7, 1, 0, 0, 0);
    record.arrayOfSortingLayerName = {std::nullopt, "a", std::nullopt, std::nullopt, "a", "b", "a"};
    const std::string bytes = toHex(encode(record));
    const std::string strings =
        "1108000000" "07000000"  // ArraySingleString id 8, 7 entries
        "0a"                     // null
        "060f000000" "0161"      // "a" = id 15
        "0d02"                   // two nulls
        "090f000000"             // "a" again, right after "a": no new lookup
        "0610000000" "0162"      // "b" = id 16
        "090f000000";            // "a" after "b": a new lookup uses up id 17
    EXPECT_NE(bytes.find(strings), std::string::npos) << bytes;
    // So the one structure element gets -18.
    EXPECT_NE(bytes.find("05eeffffff" "11" + toHex(std::span(reinterpret_cast<const std::uint8_t*>("serializationInfo"), 17))),
              std::string::npos);
}

// One null is a record of its own, up to 255 use a one-byte count, and longer runs a four-byte
// little-endian count: 255 is 0dff, 256 is 0e00010000 and 300 is 0e2c010000.
TEST(MyLevelDataWriter, NullRunsUseTheShortestRecord) {
    MyLevelData record(0, 0, 0, 0, 0);
    // Appends a run of nulls closed by an "x", without which neighbouring runs would merge into
    // one. The first "x" is written in full as id 15 and the later ones refer back to it.
    auto nulls = [&](int count) {
        record.arrayOfSortingLayerName.insert(record.arrayOfSortingLayerName.end(), static_cast<std::size_t>(count),
                                              std::nullopt);
        record.arrayOfSortingLayerName.push_back("x");
    };
    nulls(1);
    nulls(255);
    nulls(256);
    nulls(300);
    const std::string bytes = toHex(encode(record));
    EXPECT_NE(bytes.find("0a" "060f0000000178" "0dff" "090f000000" "0e00010000" "090f000000" "0e2c010000"),
              std::string::npos)
        << bytes;
}

TEST(MyLevelDataWriter, RefusesTextThatIsNotUtf8) {
    MyLevelData record(1, 0, 0, 0, 0);
    // The byte 0xff cannot occur in UTF-8 at all. The error has to name the entry, so that a
    // caller can find it among many.
    record.arrayOfSortingLayerName[0] = std::string("bad\xff");
    auto bytes = nrbf::writeMyLevelData(record);
    ASSERT_FALSE(bytes.ok());
    EXPECT_NE(bytes.error().message.find("arrayOfSortingLayerName[0]"), std::string::npos);

    nrbf::WriteOptions options;
    // A lead byte that announces a second byte which never comes. The library name is checked as
    // well as the entries.
    options.libraryName = "\xc3";
    EXPECT_FALSE(nrbf::writeMyLevelData(emptyRecord(), options).ok());
}

// Hand-made encodings that a writer other than ours may produce.

MemberType primitiveArrayType(PrimitiveType type) {
    // For a member whose value is an array stored elsewhere in the stream; the object itself holds
    // only a reference to it.
    return MemberType{BinaryType::PrimitiveArray, type, {}, 0};
}
// For a member whose value stands directly in the object, or an array element written without a
// record of its own.
MemberType primitiveType(PrimitiveType type) {
    return MemberType{BinaryType::Primitive, type, {}, 0};
}

// Names and types are matched by position, and the values after the class record must follow the
// same order: parentIndex first, then childIndex.
ClassInfo linkClass(std::int32_t libraryId) {
    ClassInfo info;
    info.name = "serializationInfo";
    // Reversed member order: members are matched by name.
    info.memberNames = {"parentIndex", "childIndex"};
    info.memberTypes = {primitiveType(PrimitiveType::Int32), primitiveType(PrimitiveType::Int32)};
    info.libraryId = libraryId;
    return info;
}

// The defaults describe a valid stream. The first two options choose another valid encoding; each
// of the others spoils one thing the reader has to report.
struct VariantOptions {
    bool rootLast = false;             // the arrays before the root record
    bool binaryArrayForFloats = false;  // arrayOfPositionsX as a BinaryArray of Single
    std::string rootClass = "MyLevelData";
    std::string elementClass = "serializationInfo";
    bool dropCameraX = false;
    bool cameraXAsInt = false;
    bool nullElement = false;
    bool positionsAsInts = false;
};

// A record of one object and two links; members in reverse order plus one extra member, the
// second link's library record sitting inside the array, struct elements behind references.
std::vector<std::uint8_t> variantStream(const VariantOptions& options = {}) {
    RecordWriter out;
    // The header names object 1 as the root, so the reader can find it by id wherever it stands;
    // rootLast depends on this.
    out.header(1);
    out.library(2, "SomeGame, Version=3.1.0.0, Culture=de-DE, PublicKeyToken=0123456789abcdef");

    ClassInfo root;
    root.name = options.rootClass;
    root.libraryId = 2;
    using M = nrbf::MyLevelDataMember;
    // The order matters twice: writeRoot hands out array ids along this list, and writeArrays
    // repeats those ids as fixed numbers. A member moved or added here needs the same change
    // there.
    std::vector<std::pair<std::string, MemberType>> members = {
        {nrbf::memberName(M::CameraX), primitiveType(options.cameraXAsInt ? PrimitiveType::Int32 : PrimitiveType::Single)},
        {nrbf::memberName(M::arrayOfStructure), MemberType{BinaryType::Class, PrimitiveType::Null, "serializationInfo[]", 2}},
        {nrbf::memberName(M::arrayOfStateChangerObjectsUsed), primitiveArrayType(PrimitiveType::Int32)},
        {nrbf::memberName(M::arrayOfSwitcherObjectsUsed), primitiveArrayType(PrimitiveType::Boolean)},
        {nrbf::memberName(M::arrayOfGeneratorObjectUsed), primitiveArrayType(PrimitiveType::Int32)},
        {nrbf::memberName(M::arrayOfActiveStatus), primitiveArrayType(PrimitiveType::Boolean)},
        {nrbf::memberName(M::arrayOfIsAllowToDrag), primitiveArrayType(PrimitiveType::Boolean)},
        {nrbf::memberName(M::arrayOfSortingLayerName), MemberType{BinaryType::StringArray, PrimitiveType::Null, {}, 0}},
        {nrbf::memberName(M::arrayOfBaseSortingOrder), primitiveArrayType(PrimitiveType::Int32)},
        {nrbf::memberName(M::arrayOfLocalScaleX), primitiveArrayType(PrimitiveType::Single)},
        {nrbf::memberName(M::arrayOfPositionsZ), primitiveArrayType(PrimitiveType::Single)},
        {nrbf::memberName(M::arrayOfPositionsY), primitiveArrayType(PrimitiveType::Single)},
        {nrbf::memberName(M::arrayOfPositionsX), primitiveArrayType(PrimitiveType::Single)},
        {"addedLater", MemberType{BinaryType::String, PrimitiveType::Null, {}, 0}},
    };
    // CameraX has to stay first in the list for this to remove the right member. It takes no array
    // id, so the ids of the others do not shift.
    if (options.dropCameraX) {
        members.erase(members.begin());
    }
    for (const auto& [name, type] : members) {
        root.memberNames.push_back(name);
        root.memberTypes.push_back(type);
    }

    auto writeRoot = [&] {
        out.classWithMembersAndTypes(1, root);
        nrbf::ObjectId id = 20;  // arrays 20, 21, ... in member order (any ids will do)
        for (const auto& [name, type] : members) {
            if (name == nrbf::memberName(nrbf::MyLevelDataMember::CameraX)) {
                // Negative zero shows whether the sign bit survives, since sameBits is what
                // compares the result.
                options.cameraXAsInt ? out.int32(7) : out.single(-0.0f);
            } else if (name == "addedLater") {
                // The reader has no field for this member, yet it must keep the string: the array
                // with id 26 refers to it as its only entry. With rootLast that reference even
                // comes before the definition.
                out.objectString(40, "ignored");
            } else {
                out.memberReference(id++);
            }
        }
    };
    // The ids the root handed out above, in its member order.
    auto writeArrays = [&] {
        // Two links behind references; the second object's class lives in a library announced
        // right before it, inside the array.
        const std::int32_t length[] = {2};
        // The array declares library 2 for its elements, while the second object's class comes
        // from library 9. The reader is expected to accept that.
        out.binaryArrayHeader(20, BinaryArrayType::Single, length, {},
                              MemberType{BinaryType::Class, PrimitiveType::Null, "serializationInfo", 2});
        out.memberReference(50);
        // Object 51 is still written below when the element is null; it is then simply not
        // referenced.
        options.nullElement ? out.nulls(1) : out.memberReference(51);
        ClassInfo first = linkClass(2);
        // Only the first object takes the other class name, which is why the expected message
        // speaks of arrayOfStructure[0].
        first.name = options.elementClass;
        out.classWithMembersAndTypes(50, first);
        out.int32(-1);  // parentIndex
        out.int32(0);   // childIndex
        out.library(9, "Other, Version=1.0.0.0, Culture=neutral, PublicKeyToken=null");
        out.classWithMembersAndTypes(51, linkClass(9));
        // Again parentIndex and then childIndex, so this link is {1, 0} in the childIndex-first
        // order of variantRecord.
        out.int32(0);
        out.int32(1);

        out.arraySinglePrimitive(21, std::span<const std::int32_t>());  // no state changers
        out.arraySinglePrimitive(22, std::vector<bool>{true});           // switchers
        // The span views a temporary vector, which lives until the end of the statement and so
        // outlasts the call.
        out.arraySinglePrimitive(23, std::span<const std::int32_t>(std::vector<std::int32_t>{5}));
        out.arraySinglePrimitive(24, std::vector<bool>{false});
        out.arraySinglePrimitive(25, std::vector<bool>{true});
        out.arraySingleStringHeader(26, 1);
        out.memberReference(40);  // the string defined by the root's extra member
        out.arraySinglePrimitive(27, std::span<const std::int32_t>(std::vector<std::int32_t>{-4}));
        out.arraySinglePrimitive(28, std::span<const float>(std::vector<float>{2.0f}));
        out.arraySinglePrimitive(29, std::span<const float>(std::vector<float>{0.0f}));
        out.arraySinglePrimitive(30, std::span<const float>(std::vector<float>{-1.5f}));
        if (options.positionsAsInts) {
            out.arraySinglePrimitive(31, std::span<const std::int32_t>(std::vector<std::int32_t>{1}));
        } else if (options.binaryArrayForFloats) {
            const std::int32_t one[] = {1};
            // A general array record with one dimension of length one. Its elements are
            // primitives, so the float follows directly, with no record around it.
            out.binaryArrayHeader(31, BinaryArrayType::Single, one, {}, primitiveType(PrimitiveType::Single));
            out.single(0.75f);
        } else {
            out.arraySinglePrimitive(31, std::span<const float>(std::vector<float>{0.75f}));
        }
    };
    // With the arrays first, the reader meets objects 20 to 31 before anything has referred to
    // them; with the root first, each reference points forward to an array not yet read.
    if (options.rootLast) {
        writeArrays();
        writeRoot();
    } else {
        writeRoot();
        writeArrays();
    }
    out.messageEnd();
    return out.take();
}

// The values variantStream writes with default options, typed in by hand so that the two can
// disagree. Links are {childIndex, parentIndex} here, the reverse of their order in the stream.
MyLevelData variantRecord() {
    MyLevelData record(1, 2, 1, 1, 0);
    record.arrayOfPositionsX = {0.75f};
    record.arrayOfPositionsY = {-1.5f};
    record.arrayOfPositionsZ = {0.0f};
    record.arrayOfLocalScaleX = {2.0f};
    record.arrayOfBaseSortingOrder = {-4};
    // The text of the extra member, reached through the shared string reference.
    record.arrayOfSortingLayerName = {"ignored"};
    record.arrayOfIsAllowToDrag = {true};
    record.arrayOfActiveStatus = {false};
    record.arrayOfGeneratorObjectUsed = {5};
    record.arrayOfSwitcherObjectsUsed = {true};
    record.arrayOfStructure = {{0, -1}, {1, 0}};
    record.CameraX = -0.0f;
    return record;
}

// All three streams must give one and the same record, since the options change only the layout. A
// failure prints the two flags, so 10 means rootLast.
TEST(MyLevelDataReader, AcceptsOtherValidEncodings) {
    for (const VariantOptions& options : {VariantOptions{}, VariantOptions{.rootLast = true},
                                          VariantOptions{.binaryArrayForFloats = true}}) {
        auto record = nrbf::readMyLevelData(variantStream(options));
        ASSERT_TRUE(record.ok()) << record.error().describe();
        EXPECT_TRUE(nrbf::sameBits(*record, variantRecord())) << options.rootLast << options.binaryArrayForFloats;
    }
}

// One option set that breaks the graph, and a part of the message the reader must then give.
struct WrongGraph {
    const char* name;
    VariantOptions options;
    const char* message;
};

void PrintTo(const WrongGraph& c, std::ostream* os) {
    *os << c.name;
}

class MyLevelDataReaderRefuses : public ::testing::TestWithParam<WrongGraph> {};

// The message must contain the given text but may say more around it. The error must also carry an
// offset, so that the user learns where in the stream it arose.
TEST_P(MyLevelDataReaderRefuses, WithAClearMessage) {
    auto record = nrbf::readMyLevelData(variantStream(GetParam().options));
    ASSERT_FALSE(record.ok());
    EXPECT_NE(record.error().message.find(GetParam().message), std::string::npos) << record.error().describe();
    EXPECT_TRUE(record.error().offset.has_value());
}

// Each case changes a single option, so the message can only come from that one difference.
const WrongGraph kWrongGraphs[] = {
    {"RootOfAnotherClass", {.rootClass = "Inventory"}, "the root object is an object of class Inventory, not a MyLevelData"},
    {"ElementOfAnotherClass", {.elementClass = "Transform"}, "arrayOfStructure[0] is an object of class Transform"},
    {"NullElement", {.nullElement = true}, "arrayOfStructure[1] is null"},
    {"MissingMember", {.dropCameraX = true}, "MyLevelData has no member CameraX"},
    {"MemberOfWrongType", {.cameraXAsInt = true}, "MyLevelData.CameraX is not a Single"},
    {"ArrayOfWrongType", {.positionsAsInts = true}, "member arrayOfPositionsX is not an array of Single"},
};

// The names are used as they stand and therefore may hold no spaces or dashes.
INSTANTIATE_TEST_SUITE_P(Graphs, MyLevelDataReaderRefuses, ::testing::ValuesIn(kWrongGraphs),
                         [](const ::testing::TestParamInfo<WrongGraph>& info) { return std::string(info.param.name); });

// Many references to one long string would cost far more memory than the stream holds.
TEST(MyLevelDataReader, RefusesStringRepeatsBeyondTheStreamSize) {
    MyLevelData record(0, 0, 0, 0, 0);
    // Two million characters in memory, but the stream holds the text once, in 1007 bytes, and
    // then 1999 references of 5 bytes. With the 643 bytes of an empty record that makes 11645.
    record.arrayOfSortingLayerName.assign(2000, std::string(1000, 'q'));
    const auto bytes = encode(record);
    // Makes sure the writer did share the string; without sharing, the stream would be large and
    // the limit would not be tested.
    ASSERT_LT(bytes.size(), 12000u);
    auto read = nrbf::readMyLevelData(bytes);
    ASSERT_FALSE(read.ok());
    EXPECT_NE(read.error().message.find("repeats its strings"), std::string::npos);
}

}  // namespace
}  // namespace nrbf_test
