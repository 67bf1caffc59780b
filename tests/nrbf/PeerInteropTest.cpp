// Interop with a real peer: our C# program (peer/Peer.cs) running the classic binary formatter on
// Mono. Files it writes must read back here with the same values, files we write must read there
// with the same values, and our bytes must equal its bytes for the same values and library name.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "nrbf/MyLevelDataFormat.h"
#include "tests/nrbf/PeerText.h"
#include "tests/nrbf/TestSupport.h"

namespace nrbf_test {
namespace {

using nrbf::MyLevelData;

// Has to equal the full name of the library the Kinderzimmer peer is built into, since it is
// compared byte for byte.
constexpr const char* kOtherLibrary = "Kinderzimmer, Version=2.5.0.0, Culture=neutral, PublicKeyToken=null";

// Runs the C# peer as a separate process. Data passes through files in a directory made for the
// test: records go over as text, streams as raw bytes.
class PeerInterop : public ::testing::Test {
protected:
    // A skip returns from SetUp and keeps the test body from running, so the helpers below can
    // rely on directory_ being set.
    void SetUp() override {
#if defined(NRBF_PEER_DIR) && defined(NRBF_MONO)
        if (!std::filesystem::exists(NRBF_MONO) || !std::filesystem::exists(peer("Playhouse"))) {
            GTEST_SKIP() << "the C# peer or mono is missing; install mono-mcs, mono-runtime and "
                            "libmono-system-runtime-serialization4.0-cil and configure again";
        }
        directory_ = freshDirectory();
#else
        GTEST_SKIP() << "mcs and mono were not found when the build was configured; install mono-mcs, "
                        "mono-runtime and libmono-system-runtime-serialization4.0-cil and configure again";
#endif
    }

    static std::filesystem::path peer(const std::string& variant) {
#ifdef NRBF_PEER_DIR
        return std::filesystem::path(NRBF_PEER_DIR) / (variant + ".exe");
#else
        // Only lets the code compile without a configured peer; SetUp has skipped the test by
        // then.
        return variant;
#endif
    }

    // Takes the arguments by value because the runtime and the program go in front of them: read
    // ours.dat becomes mono Playhouse.exe read ours.dat.
    static CommandResult runPeer(const std::string& variant, std::vector<std::string> arguments) {
#ifdef NRBF_MONO
        arguments.insert(arguments.begin(), {NRBF_MONO, peer(variant).string()});
#endif
        return run(arguments);
    }

    // The peer's file for the record given in text form.
    std::vector<std::uint8_t> peerWrites(const std::string& text, const std::string& variant = "Playhouse",
                                         bool distinctStrings = false) {
        const auto input = directory_ / "record.txt";
        const auto output = directory_ / (variant + ".dat");
        writeText(input, text);
        std::vector<std::string> arguments = {"write", input.string(), output.string()};
        // Asks the peer for a separate string object per entry. The formatter shares strings by
        // object identity, so equal texts are then written out again.
        if (distinctStrings) {
            arguments.push_back("--distinct-strings");
        }
        const CommandResult result = runPeer(variant, arguments);
        // An ASSERT cannot be used in a function that returns a value. The failure is recorded
        // with the peer's error output and the caller goes on with whatever was read.
        EXPECT_EQ(result.exitCode, 0) << result.err;
        return readBytes(output);
    }

    // What the peer reads from our bytes, in text form.
    std::string peerReads(const std::vector<std::uint8_t>& bytes, const std::string& variant = "Playhouse") {
        const auto file = directory_ / "ours.dat";
        writeBytes(file, bytes);
        // The peer prints the record to standard output in the form toPeerText produces, so
        // callers can compare the two texts directly.
        const CommandResult result = runPeer(variant, {"read", file.string()});
        EXPECT_EQ(result.exitCode, 0) << result.err;
        return result.out;
    }

    // Set by SetUp; both helpers put their files here, and a second call in one test overwrites
    // files of the same name.
    std::filesystem::path directory_;
};

// A test name and a function that builds the record, called inside the test.
struct Case {
    const char* name;
    MyLevelData (*make)();
};

void PrintTo(const Case& c, std::ostream* os) {
    *os << c.name;
}

// WithParamInterface adds only the parameter. TestWithParam would bring in a second Test base
// beside the one from PeerInterop.
class PeerInteropCases : public PeerInterop, public ::testing::WithParamInterface<Case> {};

// Values are checked before bytes, so a failure tells whether the reader or only the writer's
// choice of encoding is at fault.
TEST_P(PeerInteropCases, PeerFileReadsBackAndEqualsOurBytes) {
    const MyLevelData record = GetParam().make();
    const std::vector<std::uint8_t> theirs = peerWrites(toPeerText(record));
    auto read = nrbf::readMyLevelData(theirs);
    ASSERT_TRUE(read.ok()) << read.error().describe();
    EXPECT_TRUE(nrbf::sameBits(*read, record));
    const std::vector<std::uint8_t> ours = encode(record);
    // Must stop the test when the sizes differ: std::mismatch below takes no end for the second
    // range and would run past it if theirs were shorter.
    ASSERT_EQ(ours.size(), theirs.size());
    EXPECT_TRUE(ours == theirs) << "first difference at byte "
                                << std::mismatch(ours.begin(), ours.end(), theirs.begin()).first - ours.begin();
}

// The other direction, compared as text because the record the peer builds exists only in its own
// process.
TEST_P(PeerInteropCases, PeerReadsOurFile) {
    const MyLevelData record = GetParam().make();
    EXPECT_EQ(peerReads(encode(record)), toPeerText(record));
}

// Lambdas without captures convert to the plain function pointer in Case. The large record has
// 10000 objects, 15000 structure entries and 200 entries in each of the smaller arrays.
const Case kCases[] = {
    {"Sample", sampleRecord},
    {"EdgeValues", edgeRecord},
    {"EmptyArrays", [] { return MyLevelData(0, 0, 0, 0, 0); }},
    {"TenThousandObjects", [] { return largeRecord(10000, 15000); }},
};

INSTANTIATE_TEST_SUITE_P(Records, PeerInteropCases, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

TEST_F(PeerInterop, OneStringInstancePerEntryReadsTheSame) {
    const MyLevelData record = edgeRecord();
    const std::vector<std::uint8_t> theirs = peerWrites(toPeerText(record), "Playhouse", true);
    auto read = nrbf::readMyLevelData(theirs);
    ASSERT_TRUE(read.ok()) << read.error().describe();
    EXPECT_TRUE(nrbf::sameBits(*read, record));
    // Holds because a reference takes 5 bytes while even an empty string record takes 6, so each
    // repeat written out makes the file longer.
    EXPECT_GT(theirs.size(), encode(record).size()) << "every repeated string should be a record of its own";
}

// This peer declares the element type as a class, so the array holds references and the objects
// follow it. A reference is one type byte and a four-byte id; the remaining 9 bytes are the extra
// letters in PlayhouseClassForm.
TEST_F(PeerInterop, ClassFormElementsReadTheSame) {
    const MyLevelData record = sampleRecord();
    const std::vector<std::uint8_t> theirs = peerWrites(toPeerText(record), "PlayhouseClassForm");
    auto read = nrbf::readMyLevelData(theirs);
    ASSERT_TRUE(read.ok()) << read.error().describe();
    EXPECT_TRUE(nrbf::sameBits(*read, record));
    // References instead of inline elements: 5 more bytes per element, and another library name.
    EXPECT_EQ(theirs.size(), encode(record).size() + 5 * record.arrayOfStructure.size() + 9);
}

TEST_F(PeerInterop, AnotherLibraryNameReadsAndWritesTheSame) {
    const MyLevelData record = sampleRecord();
    const std::vector<std::uint8_t> theirs = peerWrites(toPeerText(record), "Kinderzimmer");
    auto read = nrbf::readMyLevelData(theirs);
    ASSERT_TRUE(read.ok()) << read.error().describe();
    EXPECT_TRUE(nrbf::sameBits(*read, record));

    nrbf::WriteOptions options;
    // Reading needs no hint about the library, but equal bytes do, since our writer would
    // otherwise put in its default name.
    options.libraryName = kOtherLibrary;
    auto ours = nrbf::writeMyLevelData(record, options);
    ASSERT_TRUE(ours.ok());
    EXPECT_TRUE(*ours == theirs);
    // A peer built into another library still reads our default one.
    EXPECT_EQ(peerReads(encode(record), "Kinderzimmer"), toPeerText(record));
}

// An unset array is written as null; it reads as null, not as an empty array, and goes back the
// same way, byte for byte and to the peer.
TEST_F(PeerInterop, NullArrayMembersStayNull) {
    MyLevelData record = sampleRecord();
    for (auto member : {nrbf::MyLevelDataMember::arrayOfGeneratorObjectUsed,
                        nrbf::MyLevelDataMember::arrayOfSortingLayerName, nrbf::MyLevelDataMember::arrayOfStructure}) {
        record.setNull(member, true);
    }
    record.arrayOfGeneratorObjectUsed.clear();
    record.arrayOfSortingLayerName.clear();
    record.arrayOfStructure.clear();
    const std::string text = toPeerText(record);
    // Without this check the test could pass with empty arrays on both sides and say nothing about
    // null.
    ASSERT_NE(text.find("arrayOfStructure null\n"), std::string::npos);
    const std::vector<std::uint8_t> theirs = peerWrites(text);
    auto read = nrbf::readMyLevelData(theirs);
    ASSERT_TRUE(read.ok()) << read.error().describe();
    EXPECT_TRUE(read->isNull(nrbf::MyLevelDataMember::arrayOfStructure));
    // An array that was set must not come back as null, so a reader that flags everything fails
    // here.
    EXPECT_FALSE(read->isNull(nrbf::MyLevelDataMember::arrayOfPositionsX));
    EXPECT_TRUE(nrbf::sameBits(*read, record));
    // Encodes the record that was read, not the one built above, so the null flags must survive
    // reading and writing together.
    EXPECT_TRUE(encode(*read) == theirs);
    EXPECT_EQ(peerReads(encode(*read)), text);
}

}  // namespace
}  // namespace nrbf_test
