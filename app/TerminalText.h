#pragma once
// Text from outside (names and paths from the command line, file names in messages) shown on the
// terminal: always on one line, a control byte never printed raw.

#include <string>
#include <string_view>

namespace playhouse::app {

// `text` in double quotes, with a quote or a backslash inside escaped by a backslash and every
// control byte written as \n, \t, \r or \xNN.
std::string inQuotes(std::string_view text);

// `text` with every control byte written as \n, \t, \r or \xNN (nothing else changes).
std::string oneLine(std::string_view text);

// Prints "playhouse: " and the message, on one line, to standard error.
void printError(std::string_view message);

}  // namespace playhouse::app
