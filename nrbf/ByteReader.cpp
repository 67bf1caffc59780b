/*
 * Supplies the cursor's slices, its length-prefixed text and the exceptions for bad input. Both
 * string reads share lengthPrefixedView, which decodes the length through u8, takes the bytes and
 * checks them as UTF-8.
 */
#include "nrbf/ByteReader.h"

#include "nrbf/Utf8.h"

namespace nrbf {

void ByteReader::fail(std::string message, std::size_t at) const { throw FormatError{std::move(message), at}; }

void ByteReader::failTruncated(std::size_t count, const char* what) const {
    fail("stream ends inside " + std::string(what) + " (" + std::to_string(count) + " bytes needed, " +
             std::to_string(remaining()) + " left)",
         position_);
}

std::span<const std::uint8_t> ByteReader::take(std::size_t count, const char* what) {
    // Throws before the cursor moves, so a failed take leaves position_ as it was.
    require(count, what);
    auto part = bytes_.subspan(position_, count);
    position_ += count;
    return part;
}

std::string ByteReader::lengthPrefixedString(const char* what) { return std::string(lengthPrefixedView(what)); }

std::string_view ByteReader::lengthPrefixedView(const char* what) {
    const std::size_t start = position_;
    std::uint32_t length = 0;
    // Each byte adds seven bits, lowest group first, and a set top bit means another follows: 0xAC
    // 0x02 gives 0x2C + (2 << 7) = 300.
    for (int index = 0;; ++index) {
        const std::uint8_t byte = u8(what);
        if (index == 4) {
            // The fifth byte holds the top bits of a 31-bit length: only its low 3 bits may be set.
            if (byte > 0x07) {
                fail("invalid string length prefix in " + std::string(what), start);
            }
            length |= static_cast<std::uint32_t>(byte) << 28;
            break;
        }
        length |= static_cast<std::uint32_t>(byte & 0x7F) << (7 * index);
        if ((byte & 0x80) == 0) {
            break;
        }
    }
    // take would refuse this too, but would report the position after the prefix; this reports
    // where the prefix starts.
    if (length > remaining()) {
        fail(std::string(what) + " claims " + std::to_string(length) + " bytes, " + std::to_string(remaining()) +
                 " left",
             start);
    }
    auto bytes = take(length, what);
    const std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    if (!isValidUtf8(text)) {
        fail(std::string(what) + " is not valid UTF-8", start);
    }
    return text;
}

}  // namespace nrbf
