/*
 * Supplies the tests with ready-made records, conversions between bytes and text, file access and
 * a way to run a command. testOutput names a folder after the running test; freshDirectory empties
 * that folder, while run captures output in a sibling with the suffix .run, so the captured files
 * do not mix with the test's own. Both therefore have to be called from within a running test. The
 * file helpers report no errors: a file that cannot be opened reads as empty, and it is up to the
 * test to notice.
 */
#include "tests/nrbf/TestSupport.h"

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <bit>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <limits>
#include <sstream>

#include "nrbf/MyLevelDataFormat.h"

namespace nrbf_test {

using nrbf::MyLevelData;

// The five sizes agree with the lengths assigned below: 5 for the arrays that run in parallel, 4
// for the links, then 2, 3 and 1. kSampleJson in the tool's test spells out the same values, so
// the two have to change together.
MyLevelData sampleRecord() {
    MyLevelData r(5, 4, 2, 3, 1);
    r.arrayOfPositionsX = {1.5f, -3.25f, 0.1f, 12.75f, 0.0f};
    r.arrayOfPositionsY = {-2.0f, 0.5f, 7.125f, -0.75f, 3.0f};
    r.arrayOfPositionsZ = {0.0f, 0.0f, -1.0f, 0.0f, 0.25f};
    r.arrayOfLocalScaleX = {1.0f, 0.8f, 1.25f, 1.0f, 0.5f};
    r.arrayOfBaseSortingOrder = {120, -3, 0, 5000, 7};
    r.arrayOfSortingLayerName = {"Default", "Character_Layer", std::nullopt, "Default", "Vordergrund-äöü-☃"};
    r.arrayOfIsAllowToDrag = {true, false, true, true, false};
    r.arrayOfActiveStatus = {true, true, false, true, true};
    r.arrayOfGeneratorObjectUsed = {0, 3};
    r.arrayOfSwitcherObjectsUsed = {true, false, true};
    r.arrayOfStateChangerObjectsUsed = {2};
    r.arrayOfStructure = {{0, -1}, {1, 0}, {2, 1}, {3, -1}};
    r.CameraX = 4.25f;
    return r;
}

// A record of extreme values: special floats, the ends of the integer range, and runs of nulls of
// several lengths between the strings.
MyLevelData edgeRecord() {
    const float nan = std::bit_cast<float>(0xFFC00000u);
    // Also a NaN, but with another sign and payload, so code that turns all NaNs into one is found
    // out when bits are compared.
    const float otherNan = std::bit_cast<float>(0x7FC00001u);
    const float inf = std::numeric_limits<float>::infinity();
    const float tiny = std::numeric_limits<float>::denorm_min();
    const float big = std::numeric_limits<float>::max();
    const float lowest = std::numeric_limits<float>::lowest();
    const float smallNormal = std::numeric_limits<float>::min();
    const std::int32_t minInt = std::numeric_limits<std::int32_t>::min();
    const std::int32_t maxInt = std::numeric_limits<std::int32_t>::max();

    std::vector<std::optional<std::string>> names;
    // A run of nulls is stored as a count. The short form has one byte for it and so ends at 255;
    // 256 and 300 need the form with a 32-bit count. The strings in between keep the runs apart.
    auto nulls = [&](int count) { names.insert(names.end(), static_cast<std::size_t>(count), std::nullopt); };
    names.push_back("");
    nulls(1);
    names.push_back("Default");
    nulls(2);
    names.push_back("");
    nulls(255);
    names.push_back("Drag_Layer");
    nulls(256);
    names.push_back("Default");
    nulls(300);
    names.push_back("日本語のレイヤー");
    names.push_back(std::string(200, 'x'));  // a length prefix of two bytes
    names.push_back("Default");
    nulls(3);

    // Comes to 825: 8 strings and 817 nulls. The arrays filled in the loop get the same length.
    const auto n = static_cast<std::int32_t>(names.size());
    MyLevelData r(n, 3, 3, 2, 3);
    r.arrayOfSortingLayerName = names;
    const float unusual[] = {nan, -0.0f, inf, -inf, tiny, -tiny, big, lowest, smallNormal, otherNan, 0.1f, 1e-10f};
    for (std::int32_t i = 0; i < n; ++i) {
        const auto k = static_cast<std::size_t>(i);
        r.arrayOfPositionsX[k] = unusual[k % std::size(unusual)];
        // Shifted by three, so that the same index holds different values in the two arrays: at
        // index 0 X is NaN and Y is minus infinity. Swapped arrays would be noticed.
        r.arrayOfPositionsY[k] = unusual[(k + 3) % std::size(unusual)];
        r.arrayOfPositionsZ[k] = -0.0f;
        r.arrayOfLocalScaleX[k] = static_cast<float>(i) / 7.0f;
        // Even indexes count up from the smallest integer and odd ones down from the largest, so
        // index 1 holds 2147483646. With i below 825 neither side overflows.
        r.arrayOfBaseSortingOrder[k] = i % 2 == 0 ? minInt + i : maxInt - i;
        r.arrayOfIsAllowToDrag[k] = i % 3 == 0;
        r.arrayOfActiveStatus[k] = i % 5 != 0;
    }
    r.arrayOfGeneratorObjectUsed = {minInt, -1, maxInt};
    r.arrayOfSwitcherObjectsUsed = {false, true};
    r.arrayOfStateChangerObjectsUsed = {0, maxInt, -7};
    r.arrayOfStructure = {{0, -1}, {minInt, maxInt}, {2, -1}};
    // Equal to 0.0 as a number, so a lost sign shows just when bits are compared.
    r.CameraX = -0.0f;
    return r;
}

// Uses EXPECT because ASSERT does not compile in a function that returns a value. On failure the
// test is marked as failed and goes on with an empty vector.
std::vector<std::uint8_t> encode(const MyLevelData& record) {
    auto bytes = nrbf::writeMyLevelData(record);
    EXPECT_TRUE(bytes.ok()) << (bytes.ok() ? "" : bytes.error().describe());
    return bytes.ok() ? *bytes : std::vector<std::uint8_t>{};
}

// Skips whatever is not a hex digit, so streams can be spaced freely: "0d02" and "0d 02" give the
// same two bytes. A single digit left at the end is dropped.
std::vector<std::uint8_t> fromHex(std::string_view hex) {
    std::vector<std::uint8_t> bytes;
    // Holds the first digit of a pair; -1 means that none is waiting.
    int high = -1;
    for (char c : hex) {
        int digit = -1;
        if (c >= '0' && c <= '9') digit = c - '0';
        if (c >= 'a' && c <= 'f') digit = c - 'a' + 10;
        if (c >= 'A' && c <= 'F') digit = c - 'A' + 10;
        if (digit < 0) continue;
        if (high < 0) {
            high = digit;
        } else {
            bytes.push_back(static_cast<std::uint8_t>(high * 16 + digit));
            high = -1;
        }
    }
    return bytes;
}

// Writes two lower-case digits per byte without spaces, which fromHex turns back into the same
// bytes.
std::string toHex(std::span<const std::uint8_t> bytes) {
    std::string text;
    char digits[4];
    for (auto byte : bytes) {
        std::snprintf(digits, sizeof digits, "%02x", static_cast<unsigned>(byte));
        text += digits;
    }
    return text;
}

namespace {

// Below the build directory, one folder per test, so that tests may run in parallel.
std::filesystem::path testOutput(std::string_view suffix) {
    // Null when no test is running, so this must not be called from static initialisation or from
    // code outside a test.
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string(test->test_suite_name()) + "." + test->name();
    for (char& c : name) {
        // Names of parameterised tests contain slashes, which would turn into nested folders.
        if (c == '/') c = '_';
    }
    return std::filesystem::path(PLAYHOUSE_BINARY_DIR) / "test-output" / "nrbf" / (name + std::string(suffix));
}

}  // namespace

// Removes what an earlier run left. A second call in the same test returns the same path and
// deletes what the first one was used for.
std::filesystem::path freshDirectory() {
    const auto directory = testOutput("");
    std::filesystem::remove_all(directory);
    std::filesystem::create_directories(directory);
    return directory;
}

std::vector<std::uint8_t> readBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    // istreambuf_iterator reads the raw characters; istream_iterator would skip bytes that look
    // like white space.
    return std::vector<std::uint8_t>((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

void writeBytes(const std::filesystem::path& path, std::span<const std::uint8_t> bytes) {
    // The stream is closed when the function returns, so a read or a command that follows sees the
    // complete content.
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

void writeText(const std::filesystem::path& path, std::string_view text) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
}

std::string readText(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream content;
    content << in.rdbuf();
    return content.str();
}

std::filesystem::path fixture(std::string_view name) {
    return std::filesystem::path(PLAYHOUSE_SOURCE_DIR) / "tests" / "nrbf" / "fixtures" / name;
}

namespace {

// Nothing is special to the shell inside single quotes except the quote itself. That one closes
// the string, adds an escaped quote and opens it again: it's becomes 'it'\''s'.
std::string quoted(const std::string& argument) {
    std::string text = "'";
    for (char c : argument) {
        if (c == '\'') {
            text += "'\\''";
        } else {
            text += c;
        }
    }
    return text + "'";
}

}  // namespace

CommandResult run(const std::vector<std::string>& command) {
    const auto directory = testOutput(".run");
    // Created but not emptied: the redirections below overwrite both files on each run, and the
    // result holds copies of their text, so an earlier result stays valid.
    std::filesystem::create_directories(directory);
    const auto outPath = directory / "stdout";
    const auto errPath = directory / "stderr";
    std::string line;
    for (const auto& argument : command) {
        line += quoted(argument) + " ";
    }
    // With input from /dev/null, a command that reads standard input meets the end at once instead
    // of waiting for a terminal.
    line += "</dev/null >" + quoted(outPath.string()) + " 2>" + quoted(errPath.string());
    const int status = std::system(line.c_str());
    CommandResult result;
    // The status is that of the shell. A program that cannot be found gives 127, distinct from the
    // 0, 1 and 2 that the tool's tests expect; -1 stands for a shell that did not exit normally.
    result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    result.out = readText(outPath);
    result.err = readText(errPath);
    return result;
}

}  // namespace nrbf_test
