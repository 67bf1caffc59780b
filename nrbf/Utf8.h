#pragma once

#include <cstddef>
#include <string_view>

namespace nrbf {

// Strict UTF-8: no overlong forms, no surrogate code points, nothing above U+10FFFF.
bool isValidUtf8(std::string_view text);

// The length of the UTF-8 sequence that starts with `leadByte` (1 to 4), or 0 if it cannot start one.
std::size_t utf8SequenceLength(unsigned char leadByte);

}  // namespace nrbf
