/*
 * Replaces control bytes with visible escapes so that text stays on one line, bare or quoted.
 */
#include "engine/core/OneLine.h"

namespace engine {
namespace {

void appendEscaped(std::string& out, char c) {
    // Unsigned, so that bytes from 0x80 up (UTF-8 letters) do not turn negative and pass
    // unchanged.
    const auto byte = static_cast<unsigned char>(c);
    if (c == '\n') {
        out += "\\n";
    } else if (c == '\t') {
        out += "\\t";
    } else if (c == '\r') {
        out += "\\r";
    } else if (byte < 0x20 || byte == 0x7f) {
        constexpr char kHex[] = "0123456789abcdef";
        out += "\\x";
        // High half first: byte 0x1b gives \x1b.
        out += kHex[byte >> 4];
        out += kHex[byte & 0xf];
    } else {
        out += c;
    }
}

}  // namespace

std::string oneLine(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) appendEscaped(out, c);
    return out;
}

std::string inQuotes(std::string_view text) {
    std::string out = "\"";
    for (char c : text) {
        // Doubling a backslash keeps it distinct from an escape added below.
        if (c == '"' || c == '\\') out += '\\';
        appendEscaped(out, c);
    }
    return out + '"';
}

}  // namespace engine
