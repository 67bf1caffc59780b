#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "nrbf/MyLevelData.h"
#include "tests/nrbf/LargeRecord.h"

namespace nrbf_test {

// A small record with every kind of entry: shared and null strings, non-ASCII text, parents of -1.
nrbf::MyLevelData sampleRecord();
// Floats that must keep their bits (NaN, -0.0, infinities, denormals), null runs of 1, 2, 255,
// 256 and 300, empty and repeated strings, integer extremes.
nrbf::MyLevelData edgeRecord();

// The stream of `record` with the default options; fails the test if it cannot be written.
std::vector<std::uint8_t> encode(const nrbf::MyLevelData& record);

std::vector<std::uint8_t> fromHex(std::string_view hex);  // whitespace between bytes is ignored
std::string toHex(std::span<const std::uint8_t> bytes);

// An empty directory of the running test's own, below the build directory.
std::filesystem::path freshDirectory();

std::vector<std::uint8_t> readBytes(const std::filesystem::path& path);
void writeBytes(const std::filesystem::path& path, std::span<const std::uint8_t> bytes);
void writeText(const std::filesystem::path& path, std::string_view text);
std::string readText(const std::filesystem::path& path);

// A file of tests/nrbf/fixtures.
std::filesystem::path fixture(std::string_view name);

struct CommandResult {
    int exitCode = -1;
    std::string out;
    std::string err;
};

// Runs a program with arguments (no shell interpretation of them) and captures its output.
CommandResult run(const std::vector<std::string>& command);

}  // namespace nrbf_test
