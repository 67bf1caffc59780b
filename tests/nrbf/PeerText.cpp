/*
 * Turns a record into plain text with one line per array member, then a line for CameraX. The text
 * starts from forEachArray, which hands a generic lambda the arrays one after another; the lambda
 * writes the name, then either null or the element count and the elements, and overload resolution
 * on format picks the text form by element type. CameraX is a single float and not an array, so it
 * is appended by hand. Spaces separate the fields, and base64 keeps a space or line break inside a
 * string from splitting a line.
 */
#include "tests/nrbf/PeerText.h"

#include <bit>
#include <cstdio>

namespace nrbf_test {
namespace {

// Works on the bit pattern, so -0.0 gives 80000000 while 0.0 gives 00000000, and two NaNs with
// different payloads differ.
std::string bits(float value) {
    char text[16];
    std::snprintf(text, sizeof text, "%08x", static_cast<unsigned>(std::bit_cast<std::uint32_t>(value)));
    return text;
}

std::string base64(const std::string& bytes) {
    static const char* const alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string text;
    std::size_t i = 0;
    for (; i + 2 < bytes.size(); i += 3) {
        const unsigned v = (static_cast<unsigned char>(bytes[i]) << 16) |
                           (static_cast<unsigned char>(bytes[i + 1]) << 8) | static_cast<unsigned char>(bytes[i + 2]);
        text += alphabet[(v >> 18) & 63];
        text += alphabet[(v >> 12) & 63];
        text += alphabet[(v >> 6) & 63];
        text += alphabet[v & 63];
    }
    // One byte is left over: "A" (0x41) becomes "QQ==". Two leftover bytes give three letters and
    // a single equals sign.
    if (i + 1 == bytes.size()) {
        const unsigned v = static_cast<unsigned char>(bytes[i]) << 16;
        text += alphabet[(v >> 18) & 63];
        text += alphabet[(v >> 12) & 63];
        text += "==";
    } else if (i + 2 == bytes.size()) {
        const unsigned v = (static_cast<unsigned char>(bytes[i]) << 16) | (static_cast<unsigned char>(bytes[i + 1]) << 8);
        text += alphabet[(v >> 18) & 63];
        text += alphabet[(v >> 12) & 63];
        text += alphabet[(v >> 6) & 63];
        text += '=';
    }
    return text;
}

std::string format(float value) { return bits(value); }
std::string format(std::int32_t value) { return std::to_string(value); }
std::string format(bool value) { return value ? "1" : "0"; }
// The prefix keeps an empty string ("b64:") apart from a null one ("null").
std::string format(const std::optional<std::string>& value) { return value ? "b64:" + base64(*value) : "null"; }
std::string format(const nrbf::serializationInfo& link) {
    return std::to_string(link.childIndex) + "/" + std::to_string(link.parentIndex);
}

}  // namespace

std::string toPeerText(const nrbf::MyLevelData& r) {
    std::string out;
    nrbf::forEachArray(r, [&](nrbf::MyLevelDataMember member, const auto& values) {
        out += nrbf::memberName(member);
        if (r.isNull(member)) {
            out += " null\n";
            return;
        }
        out += " " + std::to_string(values.size());
        for (std::size_t i = 0; i < values.size(); ++i) {
            // The cast to value_type lets the element type choose the overload, whatever type
            // operator[] returns.
            out += " " + format(static_cast<typename std::decay_t<decltype(values)>::value_type>(values[i]));
        }
        out += "\n";
    });
    out += std::string(nrbf::memberName(nrbf::MyLevelDataMember::CameraX)) + " " + bits(r.CameraX) + "\n";
    return out;
}

}  // namespace nrbf_test
