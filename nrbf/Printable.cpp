/*
 * Copies text byte by byte, writing bytes below 0x20 and 0x7F as \xNN (a newline as \x0A); the
 * unsigned cast keeps UTF-8 bytes out of that range.
 */
#include "nrbf/Printable.h"

#include <cstdio>

namespace nrbf {

std::string printable(std::string_view text) {
    std::string line;
    line.reserve(text.size());
    for (char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0x7F) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\x%02X", static_cast<unsigned>(byte));
            line += escaped;
        } else {
            line += c;
        }
    }
    return line;
}

}  // namespace nrbf
