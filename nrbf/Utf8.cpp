/*
 * Validates UTF-8 by taking a sequence's length from its lead byte and then checking the bytes
 * after it.
 */
#include "nrbf/Utf8.h"

namespace nrbf {

std::size_t utf8SequenceLength(unsigned char leadByte) {
    if (leadByte < 0x80) return 1;
    // 0xC0 and 0xC1 could only begin overlong forms of ASCII and 0x80 to 0xBF only continue a
    // sequence, so they fall through to 0.
    if (leadByte >= 0xC2 && leadByte <= 0xDF) return 2;
    if (leadByte >= 0xE0 && leadByte <= 0xEF) return 3;
    if (leadByte >= 0xF0 && leadByte <= 0xF4) return 4;
    return 0;
}

bool isValidUtf8(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        if (lead < 0x80) {
            ++i;
            continue;
        }
        const std::size_t length = utf8SequenceLength(lead);
        // This must come before text[i + 1] is read: a text ending in 0xE2 0x82 has 2 bytes left
        // of the 3 needed and is refused here.
        if (length == 0 || text.size() - i < length) {
            return false;
        }
        const auto second = static_cast<unsigned char>(text[i + 1]);
        // The second byte's range rules out overlong forms, surrogates and values above U+10FFFF.
        unsigned char low = 0x80;
        unsigned char high = 0xBF;
        if (lead == 0xE0) low = 0xA0;
        if (lead == 0xED) high = 0x9F;
        if (lead == 0xF0) low = 0x90;
        if (lead == 0xF4) high = 0x8F;
        if (second < low || second > high) {
            return false;
        }
        for (std::size_t k = 2; k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            if (next < 0x80 || next > 0xBF) {
                return false;
            }
        }
        i += length;
    }
    return true;
}

}  // namespace nrbf
