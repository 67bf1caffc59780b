#pragma once
// Text from outside (names and paths from the command line or a file) shown in the log or on the
// terminal: always on one line, a control byte never written raw.

#include <string>
#include <string_view>

namespace engine {

// `text` with every control byte (and DEL) written as \n, \t, \r or \xNN; nothing else changes.
std::string oneLine(std::string_view text);

// `text` in double quotes, a quote or a backslash inside escaped by a backslash, and every control
// byte written as oneLine writes it.
std::string inQuotes(std::string_view text);

}  // namespace engine
