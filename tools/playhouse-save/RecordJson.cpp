/*
 * Turns a level record into JSON text and back. Writing appends one line per member to a string,
 * with an overload chosen by the element type. Reading takes two passes: parser events first fill
 * a JSON tree, where floats are rounded and duplicate keys refused, and then that tree is checked
 * against the member names and copied into a record. Both directions walk the arrays with
 * nrbf::forEachArray and handle CameraX on its own. Faults in the second pass are thrown as Error
 * and become a Result before they leave recordFromJson.
 */
#include "tools/playhouse-save/RecordJson.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>
#include <vector>

namespace playhouse_save {
namespace {

using nlohmann::json;
using nrbf::Error;
using nrbf::MyLevelData;

// The NaN that the classic formatter writes.
constexpr std::uint32_t kFormatterNaN = 0xFFC00000u;

void appendFloat(std::string& out, float value) {
    if (std::isnan(value)) {
        out += "\"NaN\"";
        return;
    }
    if (std::isinf(value)) {
        out += value > 0 ? "\"Infinity\"" : "\"-Infinity\"";
        return;
    }
    // Without a precision, to_chars gives the shortest text that reads back to the same float.
    // That is at most nine significant digits plus sign, point and exponent, so 32 characters
    // suffice and the error code is not looked at.
    char text[32];
    const auto end = std::to_chars(text, text + sizeof text, value).ptr;
    const std::string_view digits(text, static_cast<std::size_t>(end - text));
    out += digits;
    // 1.0f arrives here as "1" and becomes "1.0", while "1e+10" stays as it is. Without the
    // suffix, "-0" would be parsed as an integer and lose its sign.
    if (digits.find_first_of(".e") == std::string_view::npos) {
        out += ".0";
    }
}

// dump() adds the quotes and escapes what JSON requires. A missing string becomes null, so it
// stays distinct from "".
void appendString(std::string& out, const std::optional<std::string>& value) {
    out += value ? json(*value).dump() : "null";
}

void appendValue(std::string& out, float value) { appendFloat(out, value); }

void appendValue(std::string& out, std::int32_t value) {
    out += std::to_string(value);
}

void appendValue(std::string& out, bool value) {
    out += value ? "true" : "false";
}

void appendValue(std::string& out, const std::optional<std::string>& value) { appendString(out, value); }

void appendValue(std::string& out, const nrbf::serializationInfo& link) {
    out += "{\"childIndex\": " + std::to_string(link.childIndex) + ", \"parentIndex\": " +
           std::to_string(link.parentIndex) + "}";
}

// One array member as a line; a null array as null.
template <typename Values>
void appendArray(std::string& out, const MyLevelData& record, nrbf::MyLevelDataMember member, const Values& values) {
    out += "  \"";
    out += nrbf::memberName(member);
    out += "\": ";
    // The null flag decides, not the size: an empty array whose flag is clear is written as [].
    if (record.isNull(member)) {
        out += "null,\n";
        return;
    }
    out += "[";
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (i > 0) {
            out += ", ";
        }
        // The cast to the element type selects the appendValue overload, even where
        // std::vector<bool> hands out a proxy instead of a bool.
        appendValue(out, static_cast<typename Values::value_type>(values[i]));
    }
    // The comma is right after the last array too, because recordToJson still writes CameraX
    // behind it.
    out += "],\n";
}

// Builds a JSON document like nlohmann's own parser, except that a number with a fraction or an
// exponent is rounded to a 32-bit float straight from its text (parsing it to a double first
// and then rounding again could land on a neighbouring float). Duplicate keys are refused.
class ExactFloatBuilder {
public:
    explicit ExactFloatBuilder(json& root) : root_(root) {}

    bool null() { return add(nullptr); }
    bool boolean(bool value) { return add(value); }
    bool number_integer(json::number_integer_t value) { return add(value); }
    bool number_unsigned(json::number_unsigned_t value) { return add(value); }
    // The parser also comes here with integers too large for 64 bits. The double it offers is
    // ignored and the text is read again as a float. 1e39 is a finite double but above the float
    // maximum of about 3.4e38, so from_chars reports it and returning false stops the parse.
    bool number_float(json::number_float_t, const json::string_t& text) {
        float value = 0;
        const char* end = text.data() + text.size();
        const auto [stop, status] = std::from_chars(text.data(), end, value);
        if (status != std::errc() || stop != end) {
            error_ = "the number " + text + " is outside the range of a 32-bit float";
            return false;
        }
        // Widening a float to a double is exact, so single() can narrow it again without a second
        // rounding.
        return add(static_cast<double>(value));
    }
    bool string(json::string_t& value) { return add(std::move(value)); }
    bool binary(json::binary_t&) { return false; }
    bool start_object(std::size_t) { return open(json::object()); }
    bool key(json::string_t& name) {
        // A key event comes only inside an object, so open_ is not empty and its last entry is
        // that object.
        if (open_.back()->contains(name)) {
            error_ = "duplicate key \"" + name + "\"";
            return false;
        }
        key_ = std::move(name);
        return true;
    }
    bool end_object() {
        open_.pop_back();
        return true;
    }
    bool start_array(std::size_t) { return open(json::array()); }
    bool end_array() {
        open_.pop_back();
        return true;
    }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& problem) {
        error_ = problem.what();
        return false;
    }

    const std::string& error() const { return error_; }

private:
    // Stores a value in the innermost open container, or as the root when none is open, and
    // returns its address there. The pointers in open_ stay valid because only the innermost
    // container grows: a parent array gets its next element, and may move its contents, only after
    // the child has been popped.
    json* place(json value) {
        if (open_.empty()) {
            root_ = std::move(value);
            return &root_;
        }
        json& container = *open_.back();
        if (container.is_object()) {
            return &(container[key_] = std::move(value));
        }
        container.push_back(std::move(value));
        return &container.back();
    }
    bool add(json value) {
        place(std::move(value));
        return true;
    }
    bool open(json container) {
        // The container is placed before it is pushed, so place() still sees the parent as the
        // innermost one.
        open_.push_back(place(std::move(container)));
        return true;
    }

    json& root_;
    std::vector<json*> open_;  // the containers being filled, innermost last
    // The key waiting for its value. place() uses it before a nested object can overwrite it, so
    // one string serves all depths.
    std::string key_;
    std::string error_;
};

// Reading the checked document; a fault throws an Error naming the key and the index.
class RecordBuilder {
public:
    // Keeps a reference only, so the document must outlive the builder.
    explicit RecordBuilder(const json& document) : document_(document) {}

    MyLevelData build() {
        if (!document_.is_object()) {
            fail("the JSON is not an object");
        }
        // Unknown keys are looked for before missing ones, so a misspelt "Camerax" is reported by
        // that name and not as a missing "CameraX".
        for (const auto& item : document_.items()) {
            if (std::find_if(std::begin(nrbf::kMyLevelDataMemberNames), std::end(nrbf::kMyLevelDataMemberNames),
                             [&](const char* name) { return item.key() == name; }) ==
                std::end(nrbf::kMyLevelDataMemberNames)) {
                fail("unknown key \"" + item.key() + "\"");
            }
        }
        MyLevelData record;
        nrbf::forEachArray(record, [&](nrbf::MyLevelDataMember member, auto& values) {
            const char* name = nrbf::memberName(member);
            const json& entries = entry(name);
            // The flag is set for null and non-null entries alike; for null, the vector stays as
            // the new record has it.
            record.setNull(member, entries.is_null());
            if (!entries.is_null()) {
                values = array(entries, name, values);
            }
        });
        const char* cameraX = nrbf::memberName(nrbf::MyLevelDataMember::CameraX);
        record.CameraX = single(entry(cameraX), cameraX);
        return record;
    }

private:
    // Being noreturn, it lets single() and int32() end in a call to fail() with no return value
    // after it.
    [[noreturn]] static void fail(const std::string& message) { throw Error{message, std::nullopt}; }

    const json& entry(const char* name) const {
        const auto it = document_.find(name);
        if (it == document_.end()) {
            fail(std::string("missing key \"") + name + "\"");
        }
        return *it;
    }

    // The entries of an array member; the last argument only picks the kind of entry.
    template <typename T>
    static std::vector<T> array(const json& values, const char* name, const std::vector<T>&) {
        if (!values.is_array()) {
            fail(std::string(name) + ": expected an array or null");
        }
        std::vector<T> result;
        result.reserve(values.size());
        for (std::size_t i = 0; i < values.size(); ++i) {
            // T{} is a tag that selects the convert() overload, since a return type alone cannot.
            // The built path, such as name[3], tells the user which entry is wrong.
            result.push_back(convert(values[i], std::string(name) + "[" + std::to_string(i) + "]", T{}));
        }
        return result;
    }
    static float convert(const json& value, const std::string& where, float) { return single(value, where); }
    static std::int32_t convert(const json& value, const std::string& where, std::int32_t) { return int32(value, where); }
    static bool convert(const json& value, const std::string& where, bool) { return boolean(value, where); }
    static std::optional<std::string> convert(const json& value, const std::string& where, std::optional<std::string>) {
        return nullableString(value, where);
    }
    static nrbf::serializationInfo convert(const json& value, const std::string& where, nrbf::serializationInfo) {
        return link(value, where);
    }

    static float single(const json& value, const std::string& where) {
        if (value.is_number_float()) {
            return static_cast<float>(value.get<double>());  // exact: the builder stored a float
        }
        // Whole numbers are accepted for floats, so 3 reads as 3.0f. is_number_integer() is true
        // for unsigned values as well, hence the second test: values above the signed 64-bit
        // maximum must be read as unsigned.
        if (value.is_number_integer()) {
            return value.is_number_unsigned() ? static_cast<float>(value.get<std::uint64_t>())
                                              : static_cast<float>(value.get<std::int64_t>());
        }
        if (value.is_string()) {
            const auto& text = value.get_ref<const std::string&>();
            // The bits are set explicitly because this pattern has the sign bit set, which the
            // usual quiet NaN does not.
            if (text == "NaN") return std::bit_cast<float>(kFormatterNaN);
            if (text == "Infinity") return std::numeric_limits<float>::infinity();
            if (text == "-Infinity") return -std::numeric_limits<float>::infinity();
        }
        fail(where + ": expected a number, \"NaN\", \"Infinity\" or \"-Infinity\"");
    }

    // The parser stores non-negative integers as unsigned and negative ones as signed, so each
    // kind has its own range test. 2147483647 and -2147483648 pass, 2147483648 falls through to
    // the range message, and 1.0 is a float in the tree and so not an integer.
    static std::int32_t int32(const json& value, const std::string& where) {
        if (value.is_number_unsigned()) {
            if (value.get<std::uint64_t>() <= static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max())) {
                return static_cast<std::int32_t>(value.get<std::uint64_t>());
            }
        } else if (value.is_number_integer()) {
            const auto number = value.get<std::int64_t>();
            if (number >= std::numeric_limits<std::int32_t>::min() && number <= std::numeric_limits<std::int32_t>::max()) {
                return static_cast<std::int32_t>(number);
            }
        } else {
            fail(where + ": expected an integer");
        }
        fail(where + ": outside the 32-bit integer range");
    }

    static bool boolean(const json& value, const std::string& where) {
        if (!value.is_boolean()) {
            fail(where + ": expected true or false");
        }
        return value.get<bool>();
    }

    static std::optional<std::string> nullableString(const json& value, const std::string& where) {
        if (value.is_null()) {
            return std::nullopt;
        }
        if (!value.is_string()) {
            fail(where + ": expected a string or null");
        }
        return value.get<std::string>();
    }

    static nrbf::serializationInfo link(const json& value, const std::string& where) {
        // Exactly two entries with both names present leaves no room for a third key.
        if (!value.is_object() || value.size() != 2 || !value.contains("childIndex") || !value.contains("parentIndex")) {
            fail(where + ": expected an object with exactly \"childIndex\" and \"parentIndex\"");
        }
        return nrbf::serializationInfo{int32(value["childIndex"], where + ".childIndex"),
                                       int32(value["parentIndex"], where + ".parentIndex")};
    }

    const json& document_;
};

}  // namespace

std::string recordToJson(const MyLevelData& record) {
    std::string out = "{\n";
    nrbf::forEachArray(record, [&](nrbf::MyLevelDataMember member, const auto& values) {
        appendArray(out, record, member, values);
    });
    out += "  \"";
    out += nrbf::memberName(nrbf::MyLevelDataMember::CameraX);
    out += "\": ";
    appendFloat(out, record.CameraX);
    out += "\n}\n";
    return out;
}

// Only Error is caught here; others, such as std::bad_alloc, pass through to the caller.
nrbf::Result<MyLevelData> recordFromJson(std::string_view text) {
    json document;
    ExactFloatBuilder builder(document);
    if (!json::sax_parse(text.begin(), text.end(), &builder)) {
        return Error{"invalid JSON: " + builder.error(), std::nullopt};
    }
    try {
        return RecordBuilder(document).build();
    } catch (const Error& error) {
        return error;
    }
}

}  // namespace playhouse_save
