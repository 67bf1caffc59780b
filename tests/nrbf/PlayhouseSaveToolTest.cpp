// The playhouse-save command-line tool, run as a subprocess.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <sys/stat.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <limits>

#include "nrbf/MyLevelDataFormat.h"
#include "nrbf/SceneLooks.h"
#include "nrbf/SceneStateFile.h"
#include "tests/nrbf/TestSupport.h"

namespace nrbf_test {
namespace {

using nrbf::MyLevelData;

// Each test works in a directory of its own. It builds input there, runs the executable through
// tool() and judges it by exit code, standard output and error, and the files left behind. Files
// the tool wrote are read back with the nrbf library or compared with a fixture.
class PlayhouseSaveTool : public ::testing::Test {
protected:
    // GTEST_SKIP in SetUp keeps the test body from running, so a build without the executable
    // never gets to tool() or to the unset directory_.
    void SetUp() override {
#ifndef PLAYHOUSE_SAVE_EXE
        GTEST_SKIP() << "the playhouse-save target is not part of this build";
#else
        directory_ = freshDirectory();
#endif
    }

    // The arguments are taken by value because the path of the executable is inserted in front of
    // them. run() uses no shell, so a path with a space stays one argument.
    static CommandResult tool(std::vector<std::string> arguments) {
#ifdef PLAYHOUSE_SAVE_EXE
        arguments.insert(arguments.begin(), PLAYHOUSE_SAVE_EXE);
#endif
        return run(arguments);
    }

    // Writes `json` to a file and runs `write` on it; returns the result and the file it made.
    CommandResult writeFromJson(const std::string& json, const std::string& name = "out.dat") {
        // Each call overwrites record.json and leaves it behind. Tests that call tool({"write",
        // ...}) themselves reuse the JSON of the latest writeFromJson.
        writeText(directory_ / "record.json", json);
        return tool({"write", (directory_ / "record.json").string(), (directory_ / name).string()});
    }

    // The form of a failure: exit code 1, nothing on standard output, and one line on standard
    // error that contains `expected`. The ASSERT leaves only this helper, so the calling test goes
    // on after a failure.
    static void expectOneErrorLine(const CommandResult& result, const std::string& expected) {
        EXPECT_EQ(result.exitCode, 1);
        EXPECT_TRUE(result.out.empty()) << result.out;
        ASSERT_FALSE(result.err.empty());
        // The first newline must also be the last character, which rules out both a second line
        // and a missing line end. The check for emptiness has to come first: for an empty string
        // size() - 1 wraps around to npos, which is also what find returns, and the comparison
        // would pass.
        EXPECT_EQ(result.err.find('\n'), result.err.size() - 1) << "one line: " << result.err;
        EXPECT_NE(result.err.find(expected), std::string::npos) << result.err;
    }

    std::filesystem::path directory_;
};

// The JSON of an empty record, with one member's value replaced.
std::string emptyJsonWith(const std::string& member = "", const std::string& value = "") {
    // Takes the names from the library's own list, so the result has the members the tool asks
    // for, in that order. `value` is pasted in as raw JSON: a string needs its own quotes, and
    // broken JSON can be made on purpose. A `member` that matches no name changes nothing, so a
    // misspelt one gives the plain empty record.
    std::string json = "{";
    for (const char* name : nrbf::kMyLevelDataMemberNames) {
        const bool isCameraX = name == std::string_view(nrbf::memberName(nrbf::MyLevelDataMember::CameraX));
        // While `json` holds only the opening brace its size is 1, so the first member gets no
        // comma.
        json += json.size() > 1 ? ", " : "";
        // The given value wins over the defaults. CameraX is the one member that is a plain
        // number; the others default to an empty array.
        json += "\"" + std::string(name) + "\": " + (name == member ? value : isCameraX ? "0.0" : "[]");
    }
    return json + "}";
}

// The exact text that `dump` prints for sample-struct.dat, final newline included. It is compared
// character by character as output and also serves as input for `write`, so its spacing, its
// number forms and the fixture have to change together.
constexpr const char* kSampleJson = R"({
  "arrayOfPositionsX": [1.5, -3.25, 0.1, 12.75, 0.0],
  "arrayOfPositionsY": [-2.0, 0.5, 7.125, -0.75, 3.0],
  "arrayOfPositionsZ": [0.0, 0.0, -1.0, 0.0, 0.25],
  "arrayOfLocalScaleX": [1.0, 0.8, 1.25, 1.0, 0.5],
  "arrayOfBaseSortingOrder": [120, -3, 0, 5000, 7],
  "arrayOfSortingLayerName": ["Default", "Character_Layer", null, "Default", "Vordergrund-äöü-☃"],
  "arrayOfIsAllowToDrag": [true, false, true, true, false],
  "arrayOfActiveStatus": [true, true, false, true, true],
  "arrayOfGeneratorObjectUsed": [0, 3],
  "arrayOfSwitcherObjectsUsed": [true, false, true],
  "arrayOfStateChangerObjectsUsed": [2],
  "arrayOfStructure": [{"childIndex": 0, "parentIndex": -1}, {"childIndex": 1, "parentIndex": 0}, {"childIndex": 2, "parentIndex": 1}, {"childIndex": 3, "parentIndex": -1}],
  "CameraX": 4.25
}
)";

TEST_F(PlayhouseSaveTool, DumpsTheRecordAsJson) {
    const CommandResult result = tool({"dump", fixture("sample-struct.dat").string()});
    EXPECT_EQ(result.exitCode, 0) << result.err;
    EXPECT_EQ(result.out, kSampleJson);
    EXPECT_TRUE(result.err.empty());
}

TEST_F(PlayhouseSaveTool, ShowsTheRecordAndTheLooksBesideIt) {
    const auto place = directory_ / "Bedroom Interior.dat";
    // The space in the file name also checks that the looks file is named after the whole stem,
    // "Bedroom Interior".
    ASSERT_TRUE(writeFromJson(kSampleJson, "Bedroom Interior.dat").exitCode == 0);
    CommandResult alone = tool({"show", place.string()});
    EXPECT_EQ(alone.exitCode, 0) << alone.err;
    // The last character of the sample, its newline, is cut off because `show` continues with a
    // comma right after the record's closing brace. Missing looks are no failure: the exit code
    // stays 0 and the reason goes into looksProblem.
    EXPECT_EQ(alone.out, "{\"record\": " + std::string(kSampleJson).substr(0, std::string(kSampleJson).size() - 1) +
                             ",\n \"looks\": null,\n \"looksProblem\": \"there is no " +
                             (directory_ / "Bedroom Interior.looks").string() + "\"}\n");

    auto record = nrbf::readMyLevelData(readBytes(place));
    ASSERT_TRUE(record.ok());
    // A name of bytes that are no text (a damaged file) is shown replaced; the output stays JSON.
    const nrbf::SceneLooks looks{{{"Leo", 0, 2, 1}, {"Mama \"Bear\"", 1, 1, 0}, {"Pa\xffpa\x7f", 2, 0, 0}},
                                 {{"Red Shirt", 1}}};
    // The record just read is written back unchanged together with the looks, so the record part
    // of the second `show` must still equal the sample.
    ASSERT_TRUE(nrbf::writeStatePair(place, *record, looks).ok());
    CommandResult both = tool({"show", place.string()});
    EXPECT_EQ(both.exitCode, 0) << both.err;
    // With exceptions off, bad JSON gives a discarded value, and the next line can report the
    // output that did not parse.
    const nlohmann::json shown = nlohmann::json::parse(both.out, nullptr, /*allow_exceptions=*/false);
    ASSERT_FALSE(shown.is_discarded()) << both.out;
    EXPECT_EQ(shown["looks"], nlohmann::json::parse(R"({
        "characters": [{"name": "Leo", "shirt": 0, "pent": 2, "shoes": 1},
                       {"name": "Mama \"Bear\"", "shirt": 1, "pent": 1, "shoes": 0},
                       {"name": "Pa\ufffdpa\u007f", "shirt": 2, "pent": 0, "shoes": 0}],
        "clothes": [{"name": "Red Shirt", "holding": 1}]})"));
    EXPECT_EQ(shown["record"], nlohmann::json::parse(kSampleJson));
}

TEST_F(PlayhouseSaveTool, WritesTheFormattersBytesFromJson) {
    const CommandResult result = writeFromJson(kSampleJson);
    ASSERT_EQ(result.exitCode, 0) << result.err;
    EXPECT_EQ(readBytes(directory_ / "out.dat"), readBytes(fixture("sample-struct.dat")));
}

// dump then write keeps every float's bits, except that any NaN becomes the formatter's NaN.
TEST_F(PlayhouseSaveTool, DumpAndWriteKeepEveryBit) {
    const CommandResult dumped = tool({"dump", fixture("edge-struct.dat").string()});
    ASSERT_EQ(dumped.exitCode, 0) << dumped.err;
    ASSERT_EQ(writeFromJson(dumped.out).exitCode, 0);
    auto read = nrbf::readMyLevelData(readBytes(directory_ / "out.dat"));
    ASSERT_TRUE(read.ok()) << read.error().describe();

    // The dump writes a NaN as the bare word, so its payload bits are lost and `write` stores
    // 0xFFC00000. The expected record gets the same treatment in the two position arrays; a NaN
    // with other bits in a further member of edgeRecord would have to be handled here too.
    MyLevelData expected = edgeRecord();
    for (auto* values : {&expected.arrayOfPositionsX, &expected.arrayOfPositionsY}) {
        for (float& value : *values) {
            if (std::isnan(value)) value = std::bit_cast<float>(0xFFC00000u);
        }
    }
    // The comparison is by bits because a NaN is unequal to itself and -0.0 equals 0.0.
    EXPECT_TRUE(nrbf::sameBits(*read, expected));
    // Dumping the rewritten file gives the first text again, so repeated round trips change
    // nothing more.
    EXPECT_EQ(tool({"dump", (directory_ / "out.dat").string()}).out, dumped.out);
}

// Arrays the formatter stored as null are dumped as null, unlike empty ones, and written back as null.
TEST_F(PlayhouseSaveTool, NullArraysStayNullThroughDumpAndWrite) {
    const CommandResult dumped = tool({"dump", fixture("sample-null-arrays.dat").string()});
    ASSERT_EQ(dumped.exitCode, 0) << dumped.err;
    EXPECT_NE(dumped.out.find("\"arrayOfStructure\": null,"), std::string::npos) << dumped.out;
    EXPECT_NE(dumped.out.find("\"arrayOfPositionsX\": ["), std::string::npos);
    ASSERT_EQ(writeFromJson(dumped.out).exitCode, 0);
    EXPECT_EQ(readBytes(directory_ / "out.dat"), readBytes(fixture("sample-null-arrays.dat")));

    // One null among empty arrays shows that the two states are kept apart member by member.
    ASSERT_EQ(writeFromJson(emptyJsonWith("arrayOfSwitcherObjectsUsed", "null")).exitCode, 0);
    auto read = nrbf::readMyLevelData(readBytes(directory_ / "out.dat"));
    ASSERT_TRUE(read.ok());
    EXPECT_TRUE(read->isNull(nrbf::MyLevelDataMember::arrayOfSwitcherObjectsUsed));
    EXPECT_FALSE(read->isNull(nrbf::MyLevelDataMember::arrayOfStateChangerObjectsUsed)) << "an empty array stays empty";
}

TEST_F(PlayhouseSaveTool, PrintsFloatsThatReadBackToTheSameBits) {
    MyLevelData record(0, 0, 0, 0, 0);
    // The values whose text is easiest to get wrong: those JSON has no number for, the sign of
    // zero, both ends of the range, and numbers that need few or many digits.
    record.arrayOfPositionsX = {std::bit_cast<float>(0xFFC00000u),
                                -0.0f,
                                std::numeric_limits<float>::infinity(),
                                -std::numeric_limits<float>::infinity(),
                                std::numeric_limits<float>::denorm_min(),
                                std::numeric_limits<float>::max(),
                                0.1f,
                                1.0f,
                                1e20f,
                                123456.79f};
    writeBytes(directory_ / "floats.dat", encode(record));
    const CommandResult result = tool({"dump", (directory_ / "floats.dat").string()});
    // Each number has just enough digits to read back to the same float: the smallest denormal is
    // about 1.4e-45, yet 1e-45 already rounds to it. NaN and the infinities are strings because
    // JSON has no number for them, and 1.0 keeps its decimal point.
    EXPECT_NE(result.out.find(R"("arrayOfPositionsX": ["NaN", -0.0, "Infinity", "-Infinity", 1e-45, )"
                              R"(3.4028235e+38, 0.1, 1.0, 1e+20, 123456.79],)"),
              std::string::npos)
        << result.out;
}

TEST_F(PlayhouseSaveTool, ReadsFloatsStraightFromTheirDecimalText) {
    // The expected values are bit patterns. 16777217 is 2^24 + 1, halfway between the floats
    // 16777216 and 16777218; the tie goes to the even one, 0x4B800000. It also shows that an
    // integer is accepted where a float is expected.
    const std::pair<const char*, std::uint32_t> cases[] = {
        {"0.1", 0x3DCCCCCD},
        {"-0.0", 0x80000000},
        {"1e-45", 0x00000001},
        {"3.4028235e+38", 0x7F7FFFFF},
        {"\"NaN\"", 0xFFC00000},
        {"\"Infinity\"", 0x7F800000},
        {"\"-Infinity\"", 0xFF800000},
        {"16777217", 0x4B800000},
        // Just above the midpoint between 1 and the next float: a detour through double would
        // land on the midpoint and round down to 1.
        {"1.000000059604644775390625000001", 0x3F800001},
    };
    for (const auto& [text, bits] : cases) {
        ASSERT_EQ(writeFromJson(emptyJsonWith("CameraX", text)).exitCode, 0) << text;
        auto read = nrbf::readMyLevelData(readBytes(directory_ / "out.dat"));
        ASSERT_TRUE(read.ok());
        EXPECT_EQ(std::bit_cast<std::uint32_t>(read->CameraX), bits) << text;
    }
}

TEST_F(PlayhouseSaveTool, BadFileIsOneLineWithTheByteOffset) {
    auto bytes = readBytes(fixture("sample-struct.dat"));
    // The stream header fills bytes 0 to 16, so this breaks the type byte of the record right
    // after it, and the message must name that same offset.
    bytes[17] = 0x42;  // where the library record starts
    writeBytes(directory_ / "bad.dat", bytes);
    expectOneErrorLine(tool({"dump", (directory_ / "bad.dat").string()}), "unknown record type 0x42 at byte 17");
    expectOneErrorLine(tool({"dump", (directory_ / "none.dat").string()}), "cannot open");

    // A name read from the file is quoted in the message: its control characters stay on the line.
    bytes = readBytes(fixture("sample-struct.dat"));
    const std::string className = "MyLevelData";
    auto name = std::search(bytes.begin(), bytes.end(), className.begin(), className.end());
    ASSERT_NE(name, bytes.end());
    // Replaces the L of the class name. The length stays the same, so the rest of the stream still
    // parses and the changed name gets as far as the message, where the newline must appear as the
    // four characters \x0A.
    name[2] = '\n';
    writeBytes(directory_ / "newline.dat", bytes);
    expectOneErrorLine(tool({"dump", (directory_ / "newline.dat").string()}), "My\\x0AevelData");

    // A FIFO is refused at once instead of waiting for a writer.
    const auto fifo = directory_ / "fifo.dat";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    expectOneErrorLine(tool({"dump", fifo.string()}), "not a regular file");
}

TEST_F(PlayhouseSaveTool, BadJsonIsOneLineAndWritesNothing) {
    // Each case breaks one rule, and the message must name the key, element or number at fault.
    // replace(1, 0, ...) inserts text right after the opening brace, so in the duplicate case the
    // record's own CameraX is the second one. 2147483648 is one more than the largest 32-bit
    // integer.
    const std::pair<std::string, const char*> cases[] = {
        {"{\"arrayOfPositionsX\": [", "invalid JSON"},
        {"[]", "the JSON is not an object"},
        {R"({"arrayOfPositionsX": []})", "missing key \"arrayOfPositionsY\""},
        {emptyJsonWith().replace(1, 0, "\"extra\": 1, "), "unknown key \"extra\""},
        {emptyJsonWith().replace(1, 0, "\"CameraX\": 1.0, "), "duplicate key \"CameraX\""},
        {emptyJsonWith("arrayOfPositionsY", "[1.0, \"one\"]"), "arrayOfPositionsY[1]: expected a number"},
        {emptyJsonWith("arrayOfPositionsY", "[1e39]"), "the number 1e39 is outside the range of a 32-bit float"},
        {emptyJsonWith("arrayOfBaseSortingOrder", "[2147483648]"), "arrayOfBaseSortingOrder[0]: outside the 32-bit"},
        {emptyJsonWith("arrayOfBaseSortingOrder", "[1.5]"), "arrayOfBaseSortingOrder[0]: expected an integer"},
        {emptyJsonWith("arrayOfIsAllowToDrag", "[1]"), "arrayOfIsAllowToDrag[0]: expected true or false"},
        {emptyJsonWith("arrayOfSortingLayerName", "[7]"), "arrayOfSortingLayerName[0]: expected a string or null"},
        {emptyJsonWith("arrayOfStructure", R"([{"childIndex": 0}])"), "arrayOfStructure[0]: expected an object"},
        {emptyJsonWith("arrayOfActiveStatus", "7"), "arrayOfActiveStatus: expected an array or null"},
    };
    for (const auto& [json, message] : cases) {
        SCOPED_TRACE(json);
        expectOneErrorLine(writeFromJson(json), message);
        // This proves something only because the directory starts empty and no earlier case in
        // this test wrote out.dat.
        EXPECT_FALSE(std::filesystem::exists(directory_ / "out.dat"));
    }
}

// What the reader would refuse is not written: the largest file it reads, and a file whose few
// bytes stand for more nulls than its size allows. The one just under the size limit is written and
// reads back.
TEST_F(PlayhouseSaveTool, WritesNothingItsOwnReaderWouldRefuse) {
    auto floats = [](std::size_t count) {
        std::string list = "[";
        for (std::size_t i = 0; i < count; ++i) list += i ? ", 1.5" : "1.5";
        return list + "]";
    };
    auto nulls = [](std::size_t count) {
        std::string list = "[";
        for (std::size_t i = 0; i < count; ++i) list += i ? ", null" : "null";
        return list + "]";
    };
    // Each float takes 4 bytes; the rest of an empty record well under a kilobyte.
    const std::size_t tooMany = nrbf::kMaxStateFileBytes / 4, justFits = tooMany - 1024;
    // The first list has 262144 floats of 4 bytes, which is the whole limit of 1048576 before
    // anything else is stored. The second stays small on disk, since a run of nulls is stored as a
    // count, and is refused for what it would expand to.
    const struct {
        std::string json;
        const char* message;
    } refused[] = {
        {emptyJsonWith("arrayOfPositionsX", floats(tooMany)), "more than the 1048576 a state file may have"},
        {emptyJsonWith("arrayOfSortingLayerName", nulls(100000)), "would be refused when read back"},
    };
    for (const auto& c : refused) {
        expectOneErrorLine(writeFromJson(c.json), c.message);
        EXPECT_FALSE(std::filesystem::exists(directory_ / "out.dat"));
    }
    // 1024 floats fewer make 261120, or 1044480 bytes, which leaves 4096 for the rest of the
    // record.
    ASSERT_EQ(writeFromJson(emptyJsonWith("arrayOfPositionsX", floats(justFits))).exitCode, 0);
    EXPECT_EQ(tool({"dump", (directory_ / "out.dat").string()}).exitCode, 0) << "its own dump reads it";
}

// The file a link leads to is replaced and the link stays; a device is never replaced by a file.
TEST_F(PlayhouseSaveTool, WritesThroughALinkAndNeverOverADevice) {
    ASSERT_EQ(writeFromJson(kSampleJson, "real.dat").exitCode, 0);
    // The target is relative, so it is looked up in the link's own directory and not in the
    // working directory of the tool.
    std::filesystem::create_symlink("real.dat", directory_ / "link.dat");
    ASSERT_EQ(writeFromJson(emptyJsonWith(), "link.dat").exitCode, 0);
    EXPECT_TRUE(std::filesystem::is_symlink(directory_ / "link.dat"));
    EXPECT_EQ(tool({"dump", (directory_ / "real.dat").string()}).out,
              tool({"dump", (directory_ / "link.dat").string()}).out);
    // The sample had 4.25 here, so 0.0 shows that the second write reached the file behind the
    // link.
    EXPECT_NE(tool({"dump", (directory_ / "real.dat").string()}).out.find("\"CameraX\": 0.0"), std::string::npos);

    // record.json is still there from the write above, so the destination is the one thing wrong
    // with this call.
    expectOneErrorLine(tool({"write", (directory_ / "record.json").string(), "/dev/full"}),
                       "not a regular file: /dev/full");
    EXPECT_TRUE(std::filesystem::is_character_file("/dev/full"));
#ifdef PLAYHOUSE_SAVE_EXE
    // A dump that cannot be written out is a failure in one line too.
    const CommandResult full = run(
        {"/bin/sh", "-c",
         std::string("'") + PLAYHOUSE_SAVE_EXE + "' dump '" + (directory_ / "real.dat").string() + "' > /dev/full"});
    expectOneErrorLine(full, "the record cannot be written to standard output");
#endif
    // A link to a pipe, as /dev/stdout is to a pipe's end: refused, the link kept.
    ASSERT_EQ(::mkfifo((directory_ / "pipe").c_str(), 0600), 0);
    std::filesystem::create_symlink(directory_ / "pipe", directory_ / "out");
    expectOneErrorLine(tool({"write", (directory_ / "record.json").string(), (directory_ / "out").string()}),
                       "not a regular file");
    EXPECT_TRUE(std::filesystem::is_symlink(directory_ / "out"));
}

TEST_F(PlayhouseSaveTool, WrongArgumentsShowTheUsage) {
    // No command, too few arguments for a known command, and an unknown command. They exit with 2,
    // which sets wrong usage apart from the 1 of a failed run.
    for (const auto& arguments : std::vector<std::vector<std::string>>{{}, {"dump"}, {"write", "a"}, {"load", "a"}}) {
        const CommandResult result = tool(arguments);
        EXPECT_EQ(result.exitCode, 2);
        EXPECT_NE(result.err.find("usage:"), std::string::npos);
    }
    // Asking for the usage is not an error.
    EXPECT_EQ(tool({"--help"}).exitCode, 0);
}

}  // namespace
}  // namespace nrbf_test
