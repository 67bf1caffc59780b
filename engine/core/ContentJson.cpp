/*
 * Loads content files as text and turns text into JSON, logging every failure under the caller's
 * source name. Parsing takes two stages: a scan that builds nothing checks nesting and syntax and
 * lets overflowing numbers be replaced in the text, then the real parse builds the value from the
 * repaired text. A file with such numbers therefore still loads, with each one logged.
 */
#include "engine/core/ContentJson.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace engine {

using nlohmann::json;

namespace {

// The read value a number too large for a double stands in for.
constexpr const char* kOverflowStandIn = "1e300";
// A file with more of them than this is not worth reading on.
constexpr int kMaxOverflowsRepaired = 64;

int lineAt(const std::string& text, std::size_t offset) {
    offset = std::min(offset, text.size());
    return 1 + static_cast<int>(std::count(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(offset), '\n'));
}

// Reads through the text without building anything: checks the nesting and finds the first
// syntax error or overflowing number.
class Scan : public json::json_sax_t {
public:
    bool null() override { return true; }
    bool boolean(bool) override { return true; }
    bool number_integer(number_integer_t) override { return true; }
    bool number_unsigned(number_unsigned_t) override { return true; }
    bool number_float(number_float_t, const string_t&) override { return true; }
    bool string(string_t&) override { return true; }
    bool binary(binary_t&) override { return true; }
    bool key(string_t&) override { return true; }
    bool start_object(std::size_t) override { return deeper(); }
    bool start_array(std::size_t) override { return deeper(); }
    bool end_object() override { return --depth, true; }
    bool end_array() override { return --depth, true; }
    bool parse_error(std::size_t position, const std::string& token, const nlohmann::detail::exception& e) override {
        errorPosition = position;
        errorToken = token;
        // 406 is the JSON library's id for a number out of range; other ids are treated as plain
        // syntax errors.
        overflow = e.id == 406;
        message = e.what();
        return false;
    }

    int depth = 0;
    bool tooDeep = false;
    bool overflow = false;
    std::size_t errorPosition = 0;
    std::string errorToken, message;

private:
    // Exactly kMaxJsonNesting levels are allowed. Returning false stops the scan without a call to
    // parse_error, so only tooDeep tells the reason.
    bool deeper() {
        if (++depth <= kMaxJsonNesting) return true;
        tooDeep = true;
        return false;
    }
};

}  // namespace

std::optional<std::string> readContentFile(const ContentFiles& content, const std::string& path,
                                           const std::string& source) {
    if (!content.isFile(path)) {
        Log::error(source + ": cannot read the file");
        return std::nullopt;
    }
    std::string why;
    auto text = content.read(path, &why, kMaxContentFileBytes);
    if (!text) {
        // Size errors are recognised by the words "larger than" in the text from
        // ContentFiles::read, so both backends must keep that wording.
        Log::error(source + (why.find("larger than") != std::string::npos
                                 ? ": the file is larger than " + std::to_string(kMaxContentFileBytes >> 20) +
                                       " MB, the most a content file may be"
                                 : ": cannot read the file"));
        return std::nullopt;
    }
    return text;
}

std::optional<std::string> readContentFile(const std::filesystem::path& file, const std::string& source) {
    // Treats the file's parent as a content folder for this one call, so the file name must itself
    // be a valid content path. A bare "a.json" has an empty parent and is looked up in the working
    // directory.
    return readContentFile(*ContentFiles::folder(file.parent_path()), file.filename().string(), source);
}

std::optional<json> parseContentJson(std::string text, const std::string& source) {
    if (text.size() > kMaxContentFileBytes) {
        Log::error(source + ": the text is larger than " + std::to_string(kMaxContentFileBytes >> 20) +
                   " MB, the most a content file may be");
        return std::nullopt;
    }
    // Each repair changes the text and can shift later positions, so the scan starts again from
    // the beginning. Up to 64 numbers are replaced; one more makes the file invalid.
    for (int repaired = 0;; ++repaired) {
        Scan scan;
        bool ok = json::sax_parse(text, &scan, json::input_format_t::json, /*strict=*/true, /*ignore_comments=*/true);
        if (ok) break;
        // Must come before the other checks, because in this case message and errorPosition were
        // never filled in.
        if (scan.tooDeep) {
            Log::error(source + ": lists and objects nest deeper than " + std::to_string(kMaxJsonNesting) +
                       " levels; the file is not read");
            return std::nullopt;
        }
        // The reported position is just past the bad token: in {"a": 1e999} it is 11 and the token
        // has 5 characters, so the number starts at 6.
        const std::size_t end = scan.errorPosition, length = scan.errorToken.size();
        // The token is compared with the text before anything is overwritten; if the position does
        // not fit, the error is reported instead of replacing the wrong characters.
        if (!scan.overflow || repaired >= kMaxOverflowsRepaired || length > end ||
            text.compare(end - length, length, scan.errorToken) != 0) {
            Log::error(source + ": not valid JSON: " + scan.message);
            return std::nullopt;
        }
        // Logged before the replacement, while the offset still matches the text. Only the first
        // 40 characters of the number are shown, as it may be very long.
        Log::error(source + ": line " + std::to_string(lineAt(text, end)) + ": the number " + scan.errorToken.substr(0, 40) +
                   " is too large for any value");
        text.replace(end - length, length, kOverflowStandIn);
    }
    // The scan has already accepted this text, but building the value can still throw one of the
    // library's exceptions, which becomes a logged failure here.
    try {
        return json::parse(text, nullptr, /*allow_exceptions=*/true, /*ignore_comments=*/true);
    } catch (const json::exception& e) {
        Log::error(source + ": not valid JSON: " + e.what());
        return std::nullopt;
    }
}

}  // namespace engine
