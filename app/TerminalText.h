#pragma once
// Text from outside (names and paths from the command line, file names in messages) shown on the
// terminal: always on one line, a control byte never printed raw.

#include <string_view>

#include "engine/core/OneLine.h"

namespace playhouse::app {

using engine::inQuotes;
using engine::oneLine;

// Prints "playhouse: " and the message, on one line, to standard error.
void printError(std::string_view message);

}  // namespace playhouse::app
