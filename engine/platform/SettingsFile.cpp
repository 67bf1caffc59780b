/*
 * Converts settings between a map and JSON text, and reads that text from disk under a size limit.
 * Reading and parsing are separate steps: readSettingsFile hands over the raw bytes without
 * judging them, and parseSettingsText checks them and fills the map. Both return false with a
 * reason on failure and leave their output empty; no state is kept between calls.
 */
#include "engine/platform/SettingsFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <limits>
#include <nlohmann/json.hpp>

namespace engine {

bool parseSettingsText(std::string_view text, SettingsValues& out, std::string& reason) {
    out.clear();
    // The JSON reader takes a zero byte for the end of the text, so what follows it would go unseen.
    if (text.find('\0') != std::string_view::npos) {
        reason = "a zero byte in the text";
        return false;
    }
    nlohmann::json doc = nlohmann::json::parse(text.begin(), text.end(), nullptr, /*allow_exceptions=*/false);
    if (doc.is_discarded()) {
        reason = "not valid JSON";
        return false;
    }
    if (!doc.is_object()) {
        reason = "not a JSON object";
        return false;
    }
    // Collected apart from `out`, so a bad value after several good ones still leaves `out` empty.
    SettingsValues values;
    for (const auto& [key, value] : doc.items()) {
        bool fits = false;
        // The parser stores 1 as unsigned and -1 as signed, so each is compared in its own type:
        // 2147483648 is refused here without wrapping. 1.0, true and "1" match neither branch and
        // are refused too.
        if (value.is_number_unsigned())
            fits = value.get<unsigned long long>() <= static_cast<unsigned long long>(std::numeric_limits<int>::max());
        else if (value.is_number_integer())
            fits = value.get<long long>() >= std::numeric_limits<int>::min() &&
                   value.get<long long>() <= std::numeric_limits<int>::max();
        if (!fits) {
            reason = "the value of \"" + key + "\" is not an integer";
            return false;
        }
        values[key] = static_cast<int>(value.get<long long>());
    }
    out = std::move(values);
    return true;
}

std::string formatSettingsText(const SettingsValues& values) {
    // Starting from an object makes an empty map come out as {} and not null, which
    // parseSettingsText would refuse.
    nlohmann::json doc = nlohmann::json::object();
    for (const auto& [key, value] : values) doc[key] = value;
    return doc.dump(2) + "\n";
}

bool readSettingsFile(const std::filesystem::path& path, std::string& text, std::string& reason) {
    text.clear();
    // Non-blocking, so that a FIFO is refused below instead of waiting for a writer.
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        reason = std::string("cannot open it: ") + std::strerror(errno);
        return false;
    }
    struct stat info {};
    // Checks the open descriptor, not the path, so the file examined is the one read even if the
    // path is replaced meanwhile.
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        reason = "it is not a regular file";
        return false;
    }
    if (static_cast<unsigned long long>(info.st_size) > kMaxSettingsFileBytes) {
        ::close(fd);
        reason = "it is larger than " + std::to_string(kMaxSettingsFileBytes) + " bytes";
        return false;
    }
    char chunk[4096];
    for (;;) {
        ssize_t n = ::read(fd, chunk, sizeof chunk);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            // The message is built before close, which may overwrite errno.
            reason = std::string("cannot read it: ") + std::strerror(errno);
            ::close(fd);
            text.clear();
            return false;
        }
        if (n == 0) break;
        // The file may grow while it is read.
        if (text.size() + static_cast<size_t>(n) > kMaxSettingsFileBytes) {
            reason = "it is larger than " + std::to_string(kMaxSettingsFileBytes) + " bytes";
            ::close(fd);
            text.clear();
            return false;
        }
        text.append(chunk, static_cast<size_t>(n));
    }
    ::close(fd);
    return true;
}

}  // namespace engine
