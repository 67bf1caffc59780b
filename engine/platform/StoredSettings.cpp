/*
 * Holds the settings in a map loaded once at construction and writes the whole map out after a
 * change. The dirty_ flag means the map holds changes that are not yet on disk: a change sets it
 * before calling save, and only a successful write clears it. After a failed write the new values
 * still serve reads, and the next set or delete tries the file again.
 */
#include "engine/platform/StoredSettings.h"

#include <system_error>

#include "engine/core/Log.h"
#include "engine/platform/AtomicFile.h"

namespace engine {

// file_ is built from folder_, so folder_ must stay declared first in the class.
StoredSettings::StoredSettings(std::filesystem::path folder)
    : folder_(std::move(folder)), file_(folder_ / kFileName) {
    load();
}

void StoredSettings::load() {
    values_.clear();
    std::error_code ec;
    // A first run: no settings yet. (A dangling link counts as none too.) A name that cannot be
    // looked at (a link that leads back to itself) is no first run: it is said, and the defaults used.
    if (!std::filesystem::exists(file_, ec)) {
        if (ec)
            Log::warning("Stored settings file " + file_.string() + " cannot be read (" + ec.message() +
                         "); using defaults");
        return;
    }

    std::string text, error;
    if (!readSettingsFile(file_, text, error)) {
        Log::warning("Stored settings file " + file_.string() + " cannot be read (" + error + "); using defaults");
        return;
    }
    std::string reason;
    // A failed parse leaves values_ empty, so getInt then returns the caller's defaults.
    if (!parseSettingsText(text, values_, reason))
        Log::warning("Stored settings file " + file_.string() + " is corrupted (" + reason + "); using defaults");
}

int StoredSettings::getInt(const std::string& key, int defaultValue) const {
    auto it = values_.find(key);
    return it == values_.end() ? defaultValue : it->second;
}

bool StoredSettings::hasKey(const std::string& key) const { return values_.count(key) != 0; }

void StoredSettings::setInt(const std::string& key, int value) {
    auto it = values_.find(key);
    // Setting 1 over a stored 1 returns here, unless an earlier write failed: then the same call
    // goes on to retry it.
    if (it != values_.end() && it->second == value && !dirty_) return;
    values_[key] = value;
    dirty_ = true;
    save();
}

void StoredSettings::deleteKey(const std::string& key) {
    if (values_.erase(key) == 0 && !dirty_) return;
    dirty_ = true;
    save();
}

void StoredSettings::deleteAll() {
    if (values_.empty() && !dirty_) return;
    values_.clear();
    dirty_ = true;
    save();
}

bool StoredSettings::save() {
    if (!dirty_) return true;
    std::error_code ec;
    // The error code is not looked at: without the folder the write below fails, and that is
    // logged.
    std::filesystem::create_directories(folder_, ec);
    std::string error;
    if (!writeFileAtomically(file_, formatSettingsText(values_), &error)) {
        Log::warning("Stored settings file " + file_.string() + " was not written (" + error + ")");
        return false;
    }
    dirty_ = false;
    return true;
}

}  // namespace engine
