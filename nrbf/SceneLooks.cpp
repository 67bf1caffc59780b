/*
 * Keeps the looks of a scene's characters and clothes in a text file beside the state file, tied
 * to it by a fingerprint of the record's bytes. writeStatePair encodes the record, replaces the
 * looks file and then the state file; the looks file also carries the looks of the record being
 * replaced. readLooksFor hashes the record bytes it is given and returns whichever of the two
 * sections matches.
 */
#include "nrbf/SceneLooks.h"

#include <charconv>
#include <sstream>

#include "nrbf/AtomicFile.h"
#include "nrbf/SceneStateFile.h"

namespace nrbf {

namespace {

// The end of the one message that is no damage: a looks file of another record.
constexpr const char* kAnotherRecord = " belongs with another record";

// Compared as a whole line, so a file that starts with "playhouse looks 2" is refused.
constexpr const char* kFirstLine = "playhouse looks 1";
// More entries than any place has: a file with more is damaged.
constexpr std::size_t kMaxEntries = 10000;

// Nine digits at most, so the largest value, 999,999,999, fits an Int32. The end check refuses
// "12x" and the sign check "-5". `out` may have been changed even when the result is false.
bool readIndex(const std::string& word, std::int32_t& out) {
    if (word.empty() || word.size() > 9) return false;
    auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), out);
    return error == std::errc() && end == word.data() + word.size() && out >= 0;
}

// A name as a line can hold it: no line breaks.
bool fitsOnALine(const std::string& name) { return !name.empty() && name.find_first_of("\r\n") == std::string::npos; }

// An entry whose name is empty or has a line break is left out, as it would break the
// one-line-per-entry layout. The name comes last because it may contain spaces.
void appendLooks(std::string& text, const SceneLooks& looks) {
    for (const CharacterLooks& c : looks.characters)
        if (fitsOnALine(c.name))
            text += "character " + std::to_string(c.shirt) + " " + std::to_string(c.pent) + " " +
                    std::to_string(c.shoes) + " " + c.name + "\n";
    for (const ClothLook& c : looks.clothes)
        if (fitsOnALine(c.name)) text += "cloth " + std::to_string(c.holding) + " " + c.name + "\n";
}

// The words of a line after its first `count` ones, as one name.
std::string nameAfter(const std::string& line, int count) {
    // Counts single spaces: for "cloth 3 Red Hat" and a count of 2, `at` goes from 0 to 6 to 8,
    // which leaves "Red Hat". A line with too few words gives "", which the callers refuse.
    std::size_t at = 0;
    for (int i = 0; i < count; ++i) {
        at = line.find(' ', at);
        if (at == std::string::npos) return "";
        ++at;
    }
    return line.substr(at);
}

}  // namespace

// Market.dat gets Market.looks in the same directory.
std::filesystem::path looksFilePath(const std::filesystem::path& stateFile) {
    std::filesystem::path looks = stateFile;
    looks.replace_extension(".looks");
    return looks;
}

// A 64-bit FNV-1a hash; the multiplication wraps modulo 2^64. A change to either constant or to
// the order of the two steps would leave existing looks files matching no record.
std::string recordFingerprint(std::span<const std::uint8_t> recordBytes) {
    std::uint64_t hash = 0xcbf29ce484222325ull;
    for (std::uint8_t b : recordBytes) {
        hash ^= b;
        hash *= 0x100000001b3ull;
    }
    static const char* digits = "0123456789abcdef";
    std::string text(16, '0');
    // Filled from the last digit backwards, keeping leading zeros: 0x2f gives fourteen zeros and
    // "2f". parseLooksFile insists on all 16 characters.
    for (int i = 15; i >= 0; --i, hash >>= 4) text[static_cast<std::size_t>(i)] = digits[hash & 0xf];
    return text;
}

// Entries belong to the nearest "record" or "previous" line above them, so each of those lines has
// to be written before its looks.
std::string formatLooksFile(const std::string& fingerprint, const SceneLooks& looks,
                            const std::optional<std::pair<std::string, SceneLooks>>& previous) {
    std::string text = std::string(kFirstLine) + "\nrecord " + fingerprint + "\n";
    appendLooks(text, looks);
    if (previous) {
        text += "previous " + previous->first + "\n";
        appendLooks(text, previous->second);
    }
    return text;
}

Result<LooksFile> parseLooksFile(const std::string& text) {
    std::istringstream in(text);
    std::string line;
    if (!std::getline(in, line) || line != kFirstLine)
        return Error{"not a looks file of this version (its first line is not \"" + std::string(kFirstLine) + "\")",
                     std::nullopt};
    LooksFile file;
    // The section that entries go to now, or null before the record line. It points into `file`,
    // which stays in place until the return, and `previous` is filled only once.
    SceneLooks* filling = nullptr;
    std::size_t entries = 0;
    int lineNumber = 1;
    while (std::getline(in, line)) {
        ++lineNumber;
        // Every line after the first counts, even blank or unknown ones: 10,000 pass and the next
        // is refused.
        if (++entries > kMaxEntries) return Error{"more than " + std::to_string(kMaxEntries) + " lines", std::nullopt};
        std::istringstream words(line);
        std::string kind;
        words >> kind;
        if (kind == "record" || kind == "previous") {
            std::string fingerprint;
            words >> fingerprint;
            if (fingerprint.size() != 16)
                return Error{"line " + std::to_string(lineNumber) + ": no fingerprint", std::nullopt};
            if (kind == "record") {
                if (!file.fingerprint.empty()) return Error{"two record lines", std::nullopt};
                file.fingerprint = fingerprint;
                filling = &file.looks;
            } else {
                // An empty fingerprint means that no record line has been seen, which works
                // because an accepted one has 16 characters.
                if (file.fingerprint.empty() || file.previous)
                    return Error{"a previous line out of place", std::nullopt};
                file.previous.emplace(fingerprint, SceneLooks{});
                filling = &file.previous->second;
            }
            continue;
        }
        if (kind != "character" && kind != "cloth") continue;  // a later version's entry
        if (!filling)
            return Error{"line " + std::to_string(lineNumber) + " comes before the record line", std::nullopt};
        std::string a, b, c;
        if (kind == "character") {
            CharacterLooks looks;
            words >> a >> b >> c;
            // Taken from the raw line, since reading it with >> would stop at the first space in
            // the name.
            looks.name = nameAfter(line, 4);
            // A missing number leaves its word empty, which readIndex refuses, so the stream's
            // state needs no test.
            if (!readIndex(a, looks.shirt) || !readIndex(b, looks.pent) || !readIndex(c, looks.shoes) ||
                looks.name.empty())
                return Error{"line " + std::to_string(lineNumber) + ": expected \"character SHIRT PENT SHOES NAME\"",
                             std::nullopt};
            filling->characters.push_back(std::move(looks));
        } else {
            ClothLook look;
            words >> a;
            look.name = nameAfter(line, 2);
            if (!readIndex(a, look.holding) || look.name.empty())
                return Error{"line " + std::to_string(lineNumber) + ": expected \"cloth INDEX NAME\"", std::nullopt};
            filling->clothes.push_back(std::move(look));
        }
    }
    if (file.fingerprint.empty()) return Error{"no record line", std::nullopt};
    return file;
}

Result<void> writeStatePair(const std::filesystem::path& stateFile, const MyLevelData& record, const SceneLooks& looks,
                            const WriteOptions& options) {
    Result<std::vector<std::uint8_t>> bytes = writeMyLevelData(record, options);
    // Encoding comes first, so a record that cannot be written leaves both files untouched.
    if (!bytes) return bytes.error();
    // The looks of the record on disk now go along as "previous", so that a save cut short
    // between the two replacements leaves that record with its own looks.
    std::optional<std::pair<std::string, SceneLooks>> previous;
    std::error_code error;
    if (std::filesystem::exists(stateFile, error)) {
        // Failure to read the old record or its looks does not stop the save; it only goes without
        // a "previous" section. After a save of B over A was cut short, A's looks are found under
        // "previous", and saving C carries them on.
        if (auto old = readWholeFile(stateFile, kMaxStateFileBytes))
            if (auto oldLooks = readLooksFor(stateFile, *old)) previous.emplace(recordFingerprint(*old), *oldLooks);
    }
    const std::filesystem::path looksFile = looksFilePath(stateFile);
    if (Result<void> written =
            replaceFileAtomically(looksFile, formatLooksFile(recordFingerprint(*bytes), looks, previous));
        !written)
        return written;
    // Must stay last: with the state file replaced first, an interruption would leave a new record
    // whose fingerprint the looks file does not know.
    return replaceFileAtomically(stateFile, *bytes);
}

// `recordBytes` must be the exact bytes of the state file; `stateFile` serves only to find the
// looks file and is not read.
Result<SceneLooks> readLooksFor(const std::filesystem::path& stateFile, std::span<const std::uint8_t> recordBytes) {
    const std::filesystem::path looksFile = looksFilePath(stateFile);
    std::error_code error;
    if (!std::filesystem::exists(looksFile, error)) return Error{"there is no " + looksFile.string(), std::nullopt};
    auto bytes = readWholeFile(looksFile, kMaxLooksFileBytes);
    if (!bytes) return bytes.error();
    auto file = parseLooksFile(std::string(bytes->begin(), bytes->end()));
    if (!file) return Error{looksFile.string() + ": " + file.error().message, std::nullopt};
    const std::string fingerprint = recordFingerprint(recordBytes);
    // The current section is tried first, so when an unchanged record is saved with new looks and
    // both fingerprints are equal, the new looks win.
    if (file->fingerprint == fingerprint) return file->looks;
    if (file->previous && file->previous->first == fingerprint) return file->previous->second;
    return Error{looksFile.string() + kAnotherRecord, std::nullopt};
}

// Recognizes the error by the end of its message, so readLooksFor must not add anything after
// kAnotherRecord.
bool belongsWithAnotherRecord(const Error& error) { return error.message.ends_with(kAnotherRecord); }

}  // namespace nrbf
