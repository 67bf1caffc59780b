/*
 * Prints error messages, flattened by oneLine before the prefix is added.
 */
#include "app/TerminalText.h"

#include <cstdio>

namespace playhouse::app {

void printError(std::string_view message) { std::fprintf(stderr, "playhouse: %s\n", oneLine(message).c_str()); }

}  // namespace playhouse::app
