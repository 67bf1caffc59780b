/*
 * Checks how StoredSettings keeps integers in one file inside a folder, and what it does when that
 * file is missing, damaged, of the wrong kind or cannot be written. Most tests prepare the folder,
 * open a StoredSettings on it and then open a second one, which has to read from disk and so plays
 * the part of a restart. Log lines are captured throughout, because a bad file must not stop the
 * caller: it yields defaults and exactly one line in the log. Tests that count lines clear the
 * capture first.
 */
#include "engine/platform/StoredSettings.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <fstream>

#include "TempFolder.h"
#include "engine/core/Log.h"
#include <functional>

using engine::Log;
using engine::StoredSettings;

namespace {

class StoredSettingsTest : public ::testing::Test {
protected:
    void SetUp() override { Log::startCapture(); }
    void TearDown() override { Log::stopCapture(); }

    void writeSettingsFile(const std::string& text) {
        // The temporary stream closes at the end of the statement, so the text is on disk before a
        // test opens the settings. Binary mode writes the bytes unchanged.
        std::ofstream(folder.path() / StoredSettings::kFileName, std::ios::binary) << text;
    }
    std::vector<std::string> filesInFolder() const {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(folder.path()))
            names.push_back(entry.path().filename().string());
        return names;
    }

    TempFolder folder;
};

TEST_F(StoredSettingsTest, ValuesSurviveARestart) {
    {
        StoredSettings first(folder.path());
        first.setInt("FirstTimeGamePlay", 1);
        first.setInt("ConsentSet", 0);
        first.setInt("Doomed", 7);
        first.deleteKey("Doomed");
    }
    StoredSettings second(folder.path());
    EXPECT_EQ(second.getInt("FirstTimeGamePlay"), 1);
    EXPECT_TRUE(second.hasKey("ConsentSet"));
    // The default of 5 differs from the stored 0, so this tells a stored zero from a missing key.
    EXPECT_EQ(second.getInt("ConsentSet", 5), 0);
    EXPECT_FALSE(second.hasKey("Doomed"));
    EXPECT_EQ(second.getInt("Doomed", -3), -3);
    EXPECT_TRUE(Log::captured().empty());
    // Only the settings file is left behind: no temporary files.
    EXPECT_EQ(filesInFolder(), std::vector<std::string>{StoredSettings::kFileName});
}

TEST_F(StoredSettingsTest, AFirstRunHasNoKeysAndWritesNothingUntilAValueIsSet) {
    // A missing folder is the normal first run, not an error: reading neither creates it nor logs
    // a line.
    StoredSettings settings(folder.path() / "not yet made");
    EXPECT_FALSE(settings.hasKey("FirstTimeGamePlay"));
    EXPECT_EQ(settings.getInt("FirstTimeGamePlay"), 0);
    EXPECT_FALSE(std::filesystem::exists(folder.path() / "not yet made"));
    EXPECT_TRUE(Log::captured().empty());

    settings.setInt("ConsentSet", 1);  // the folder is created on demand
    // A new object is used because the first one could answer from memory.
    EXPECT_EQ(StoredSettings(folder.path() / "not yet made").getInt("ConsentSet"), 1);
}

TEST_F(StoredSettingsTest, ACorruptedFileGivesDefaultsAndOneLogLineNamingTheFile) {
    const char* corrupted[] = {
        "",                                   // emptied by a crash
        "{\"FirstTimeGamePlay\": 1",          // cut off
        "[1, 2]",                             // not an object
        "{\"FirstTimeGamePlay\": \"yes\"}",   // not a number
        "{\"FirstTimeGamePlay\": 1.5}",       // not an integer
        "{\"FirstTimeGamePlay\": 4294967296}",  // too large for an int
        "\x01\x02garbage",
        "{\"FirstTimeGamePlay\": 1} {\"Music\": 0}",  // two texts in one file
    };
    std::vector<std::string> texts(std::begin(corrupted), std::end(corrupted));
    const char afterAZeroByte[] = "{\"FirstTimeGamePlay\": 1}\0\0garbage";
    // The length is passed explicitly, less the array's own terminator. Built from the pointer
    // alone, the string would end at the first zero byte and leave a valid file.
    texts.push_back(std::string(afterAZeroByte, sizeof afterAZeroByte - 1));
    for (const std::string& text : texts) {
        SCOPED_TRACE(text);
        writeSettingsFile(text);
        Log::clearCaptured();
        StoredSettings settings(folder.path());
        // This catches what the default of 0 below could hide: 4294967296 is 2^32 and would become
        // 0 if cut down to 32 bits.
        EXPECT_FALSE(settings.hasKey("FirstTimeGamePlay"));
        EXPECT_EQ(settings.getInt("FirstTimeGamePlay", 0), 0);
        // An ASSERT, because the next line indexes the first entry.
        ASSERT_EQ(Log::captured().size(), 1u);
        EXPECT_NE(Log::captured()[0].find((folder.path() / StoredSettings::kFileName).string()), std::string::npos)
            << Log::captured()[0];
    }
}

// Each of these would block the reader forever or read without end if it were simply opened.
TEST_F(StoredSettingsTest, ASettingsFileThatIsNotARegularFileOrIsHugeIsRefusedAtOnce) {
    const auto file = folder.path() / StoredSettings::kFileName;
    struct Case {
        const char* what;
        std::function<void()> make;
        const char* reason;
    };
    // Every case sits at the same path, so each is built by its function just before use. The huge
    // file is well-formed JSON padded with as many spaces as the limit allows bytes; its other
    // characters take it over, so size is the only reason to refuse it.
    const Case cases[] = {
        {"a FIFO with no writer", [&] { ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0); }, "not a regular file"},
        {"a link to an endless device", [&] { std::filesystem::create_symlink("/dev/zero", file); },
         "not a regular file"},
        {"a folder", [&] { std::filesystem::create_directory(file); }, "not a regular file"},
        {"a link that leads back to itself", [&] { std::filesystem::create_symlink(file.filename(), file); },
         "Too many levels of symbolic links"},
        {"a file larger than any real one",
         [&] { writeSettingsFile("{\"FirstTimeGamePlay\": 1" + std::string(engine::kMaxSettingsFileBytes, ' ') + "}"); },
         "larger than"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Clears away the previous case, whatever its kind. It removes a link itself and not its
        // target, and a missing path is no error.
        std::filesystem::remove_all(file);
        c.make();
        Log::clearCaptured();
        StoredSettings settings(folder.path());
        EXPECT_FALSE(settings.hasKey("FirstTimeGamePlay"));
        ASSERT_EQ(Log::captured().size(), 1u);
        EXPECT_NE(Log::captured()[0].find(file.string()), std::string::npos) << Log::captured()[0];
        EXPECT_NE(Log::captured()[0].find(c.reason), std::string::npos) << Log::captured()[0];
    }
    // The next change puts a real file in place of a FIFO or a link.
    std::filesystem::remove_all(file);
    ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0);
    // Opening a FIFO for writing waits for a reader, so this returns only if neither the load nor
    // the write opens it that way.
    StoredSettings(folder.path()).setInt("ConsentSet", 1);
    EXPECT_TRUE(std::filesystem::is_regular_file(file));
    EXPECT_EQ(StoredSettings(folder.path()).getInt("ConsentSet"), 1);
}

TEST_F(StoredSettingsTest, TheNextChangeReplacesACorruptedFile) {
    writeSettingsFile("{ broken");
    StoredSettings(folder.path()).setInt("ConsentSet", 1);
    // Drops what loading the broken file logged, so the final check speaks for the reopened file
    // alone.
    Log::clearCaptured();
    StoredSettings reopened(folder.path());
    EXPECT_EQ(reopened.getInt("ConsentSet"), 1);
    EXPECT_TRUE(Log::captured().empty());
}

TEST_F(StoredSettingsTest, AFailedWriteIsLoggedKeepsTheValueAndSaveRetries) {
    // A plain file where the settings folder should be makes every write fail.
    const auto blocked = folder.path() / "blocked";
    // With a plain file in this place, neither the folder nor anything inside it can be created.
    std::ofstream(blocked) << "in the way";
    StoredSettings settings(blocked);
    settings.setInt("FirstTimeGamePlay", 1);
    EXPECT_TRUE(Log::capturedContains("was not written"));
    EXPECT_EQ(settings.getInt("FirstTimeGamePlay"), 1);
    // The obstacle is still there, so an explicit save fails too and reports it through its
    // result.
    EXPECT_FALSE(settings.save());

    std::filesystem::remove(blocked);
    // No value is set again: save() creates the folder and writes the 1 that was kept in memory.
    EXPECT_TRUE(settings.save());
    EXPECT_EQ(StoredSettings(blocked).getInt("FirstTimeGamePlay"), 1);
}

}  // namespace
