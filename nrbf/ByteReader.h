#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace nrbf {

// A fault in a stream's bytes, thrown inside the reader and turned into an Error at its boundary.
struct FormatError {
    std::string message;
    std::size_t offset;
};

// A cursor over the bytes of a stream. Every read checks the bytes left first and throws
// FormatError (naming `what` was being read, and where) instead of reading past the end.
class ByteReader {
public:
    explicit ByteReader(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

    std::size_t offset() const { return position_; }
    std::size_t size() const { return bytes_.size(); }
    std::size_t remaining() const { return bytes_.size() - position_; }
    bool atEnd() const { return position_ == bytes_.size(); }

    std::uint8_t u8(const char* what) {
        require(1, what);
        return bytes_[position_++];
    }
    std::uint16_t u16(const char* what) {
        require(2, what);
        const std::uint8_t* p = bytes_.data() + position_;
        position_ += 2;
        return static_cast<std::uint16_t>(p[0] | (p[1] << 8));
    }
    std::uint32_t u32(const char* what) {
        require(4, what);
        const std::uint8_t* p = bytes_.data() + position_;
        position_ += 4;
        return static_cast<std::uint32_t>(p[0]) | (static_cast<std::uint32_t>(p[1]) << 8) |
               (static_cast<std::uint32_t>(p[2]) << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
    }
    std::uint64_t u64(const char* what) {
        const std::uint64_t low = u32(what);
        return low | (static_cast<std::uint64_t>(u32(what)) << 32);
    }
    std::int32_t i32(const char* what) { return static_cast<std::int32_t>(u32(what)); }

    // `count` raw bytes.
    std::span<const std::uint8_t> take(std::size_t count, const char* what);

    // A LengthPrefixedString: a 7-bit-encoded byte count (1 to 5 bytes), then that many bytes of
    // UTF-8, which must be valid.
    std::string lengthPrefixedString(const char* what);
    // The same, without a copy: the text inside the stream's bytes.
    std::string_view lengthPrefixedView(const char* what);

    [[noreturn]] void fail(std::string message, std::size_t at) const;

private:
    void require(std::size_t count, const char* what) const {
        if (remaining() < count) {
            failTruncated(count, what);
        }
    }
    [[noreturn]] void failTruncated(std::size_t count, const char* what) const;

    std::span<const std::uint8_t> bytes_;
    std::size_t position_ = 0;
};

}  // namespace nrbf
