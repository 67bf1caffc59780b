#pragma once

#include <string>
#include <string_view>

namespace nrbf {

// `text` as it can stand inside one line of a log or a terminal: control characters (a newline
// taken from a file, an escape sequence) become \xNN.
std::string printable(std::string_view text);

}  // namespace nrbf
