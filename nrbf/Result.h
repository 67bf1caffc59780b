#pragma once

#include <cassert>
#include <cstddef>
#include <optional>
#include <string>
#include <utility>
#include <variant>

#include "nrbf/Printable.h"

namespace nrbf {

// Why an operation failed. `offset` is the byte position in the stream where the fault was found,
// when the fault is in the stream's bytes (not, say, a file that cannot be opened).
struct Error {
    std::string message;
    std::optional<std::size_t> offset;

    // One line for a log or a terminal: the message, then " at byte N" when there is an offset.
    // Messages may quote names read from a file, so control characters are escaped.
    std::string describe() const {
        if (!offset) {
            return printable(message);
        }
        return printable(message) + " at byte " + std::to_string(*offset);
    }
};

// A value or the error that prevented it. Reading `value()` of a failed result is a programmer error.
template <typename T>
class Result {
public:
    Result(T value) : content_(std::move(value)) {}
    Result(Error error) : content_(std::move(error)) {}

    bool ok() const { return content_.index() == 0; }
    explicit operator bool() const { return ok(); }

    T& value() & {
        assert(ok());
        return std::get<0>(content_);
    }
    const T& value() const& {
        assert(ok());
        return std::get<0>(content_);
    }
    T&& value() && {
        assert(ok());
        return std::get<0>(std::move(content_));
    }
    T* operator->() { return &value(); }
    const T* operator->() const { return &value(); }
    T& operator*() & { return value(); }
    const T& operator*() const& { return value(); }

    const Error& error() const {
        assert(!ok());
        return std::get<1>(content_);
    }

private:
    std::variant<T, Error> content_;
};

// Success without a value, or the error.
template <>
class Result<void> {
public:
    Result() = default;
    Result(Error error) : error_(std::move(error)) {}

    bool ok() const { return !error_.has_value(); }
    explicit operator bool() const { return ok(); }

    const Error& error() const {
        assert(!ok());
        return *error_;
    }

private:
    std::optional<Error> error_;
};

}  // namespace nrbf
