#pragma once
// Stored settings: integer values under string keys ("FirstTimeGamePlay", "ConsentSet") that
// survive a restart of the app.
//
// The values live in the file "settings.json" of a folder (normally the data directory, see
// Platform::dataDirectory). The file is read once when the settings are opened. Every change
// is written at once, atomically (see AtomicFile.h), so a crash never loses a value that was
// set and never leaves a half-written file. A file that cannot be read or parsed gives the
// defaults and one log line naming the file; the next change replaces it. Main thread only.

#include <filesystem>
#include <string>

#include "engine/platform/SettingsFile.h"

namespace engine {

class StoredSettings {
public:
    static constexpr const char* kFileName = "settings.json";

    // Reads `folder`/settings.json if it exists; the folder is created on the first write.
    explicit StoredSettings(std::filesystem::path folder);

    int getInt(const std::string& key, int defaultValue = 0) const;
    // Stores the value and writes the file (nothing is written when the value is unchanged).
    void setInt(const std::string& key, int value);
    bool hasKey(const std::string& key) const;
    // Removes the key and writes the file; unknown keys are ignored.
    void deleteKey(const std::string& key);
    void deleteAll();
    // Writes the file now. Changes are already written as they happen, so this only matters
    // after a write failed (the failure was logged); returns true when the file is up to date.
    bool save();

    const std::filesystem::path& filePath() const { return file_; }
    const SettingsValues& values() const { return values_; }

private:
    void load();

    std::filesystem::path folder_;
    std::filesystem::path file_;
    SettingsValues values_;
    bool dirty_ = false;
};

}  // namespace engine
