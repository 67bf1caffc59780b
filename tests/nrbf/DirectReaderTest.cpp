// State files as the formatter writes them are read straight into the record, without the
// object graph. That path must take every such file (ours and the formatter's own), give what
// the general reader gives, and leave every other stream, damaged or merely different, to the
// general reader, which names the fault.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "nrbf/MyLevelDataDirectReader.h"
#include "nrbf/MyLevelDataFormat.h"
#include "tests/nrbf/TestSupport.h"

namespace {

using nrbf::MyLevelData;
using nrbf_test::encode;

// What the general reader alone makes of `stream`.
nrbf::Result<MyLevelData> readThroughTheGraph(std::span<const std::uint8_t> stream,
                                              const nrbf::ReadLimits& limits = {}) {
    nrbf::Result<nrbf::Graph> graph = nrbf::readGraph(stream, limits);
    if (!graph) return graph.error();
    return nrbf::decodeMyLevelData(*graph);
}

MyLevelData withNullArrays() {
    MyLevelData record = nrbf_test::sampleRecord();
    record.arrayOfPositionsZ.clear();
    record.setNull(nrbf::MyLevelDataMember::arrayOfPositionsZ, true);
    record.arrayOfSortingLayerName.clear();
    record.setNull(nrbf::MyLevelDataMember::arrayOfSortingLayerName, true);
    record.arrayOfStructure.clear();
    record.setNull(nrbf::MyLevelDataMember::arrayOfStructure, true);
    return record;
}

TEST(DirectReader, TakesEveryFileTheFormatterWritesWithTheGeneralReadersValues) {
    struct Case {
        std::string what;
        std::vector<std::uint8_t> stream;
    };
    std::vector<Case> cases = {
        {"an empty record", encode(MyLevelData())},
        {"the sample record", encode(nrbf_test::sampleRecord())},
        {"odd floats, null runs, repeated strings", encode(nrbf_test::edgeRecord())},
        {"null arrays", encode(withNullArrays())},
        {"a kitchen's size", encode(nrbf_test::largeRecord(30, 140))},
        {"ten thousand objects", encode(nrbf_test::largeRecord(10000, 15000))},
    };
    for (const char* file : {"sample-struct.dat", "edge-struct.dat", "empty-struct.dat", "sample-null-arrays.dat",
                             "sample-other-library.dat", "edge-distinct-strings.dat"})
        cases.push_back({std::string("the formatter's ") + file, nrbf_test::readBytes(nrbf_test::fixture(file))});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::optional<MyLevelData> direct = nrbf::readMyLevelDataDirectly(c.stream);
        ASSERT_TRUE(direct.has_value());
        const auto general = readThroughTheGraph(c.stream);
        ASSERT_TRUE(general.ok()) << general.error().describe();
        EXPECT_TRUE(nrbf::sameBits(*direct, *general));
    }
}

TEST(DirectReader, LeavesOtherValidEncodingsToTheGeneralReader) {
    // Struct elements behind references, as the formatter writes serializationInfo as a class.
    const auto classForm = nrbf_test::readBytes(nrbf_test::fixture("sample-class-form.dat"));
    EXPECT_FALSE(nrbf::readMyLevelDataDirectly(classForm).has_value());
    auto read = nrbf::readMyLevelData(classForm);
    ASSERT_TRUE(read.ok()) << read.error().describe();
    EXPECT_TRUE(nrbf::sameBits(*read, *readThroughTheGraph(classForm)));
}

// Every stream one byte away from a good file, and every part of one cut short: whatever the
// direct path reads, the general reader reads the same; where the general reader refuses, the
// direct path reads nothing, so the general reader's message is the one given.
TEST(DirectReader, NeverReadsWhatTheGeneralReaderWouldNot) {
    const std::vector<std::uint8_t> good = encode(nrbf_test::edgeRecord());
    auto compare = [](const std::vector<std::uint8_t>& stream, const nrbf::ReadLimits& limits,
                      const std::string& what) {
        const std::optional<MyLevelData> direct = nrbf::readMyLevelDataDirectly(stream, limits);
        if (!direct) return;
        const auto general = readThroughTheGraph(stream, limits);
        ASSERT_TRUE(general.ok()) << what << ": the direct path read a stream the general reader refuses: "
                                  << general.error().describe();
        ASSERT_TRUE(nrbf::sameBits(*direct, *general)) << what << ": the two readers differ";
    };
    for (std::size_t cut = 0; cut < good.size(); ++cut)
        compare(std::vector<std::uint8_t>(good.begin(), good.begin() + static_cast<long>(cut)), {},
                "cut at " + std::to_string(cut));
    for (std::size_t at = 0; at < good.size(); ++at)
        for (std::uint8_t value :
             {std::uint8_t{0x00}, std::uint8_t{0xff}, static_cast<std::uint8_t>(good[at] ^ 0x01)}) {
            std::vector<std::uint8_t> changed = good;
            changed[at] = value;
            compare(changed, {}, "byte " + std::to_string(at) + " set to " + std::to_string(value));
        }
    std::vector<std::uint8_t> longer = good;
    longer.push_back(0x0b);
    compare(longer, {}, "a byte after the end");
    // Bounds of the general reader hold on the direct path too.
    nrbf::ReadLimits shallow;
    shallow.maxDepth = 1;
    compare(good, shallow, "nesting limited to 1");
    nrbf::ReadLimits fewNulls;
    fewNulls.nullRunAllowance = 0;
    std::vector<std::uint8_t> manyNulls = encode([] {
        MyLevelData record;
        record.arrayOfSortingLayerName.resize(5000);
        return record;
    }());
    compare(manyNulls, fewNulls, "null runs beyond the allowance");
}

}  // namespace
