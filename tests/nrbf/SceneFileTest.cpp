// The scene state file on disk: its name, its atomic replacement, reading it back.

#include <gtest/gtest.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <random>
#include <thread>

#include "nrbf/AtomicFile.h"
#include "nrbf/SceneFilePath.h"
#include "nrbf/SceneStateFile.h"
#include "tests/nrbf/TestSupport.h"

namespace nrbf_test {
namespace {

using nrbf::MyLevelData;

// Lists files and folders alike, including names that start with a dot, so leftover temporary
// files show up. Directory iteration has no fixed order; sorting makes the result comparable with
// a written list.
std::vector<std::string> entries(const std::filesystem::path& directory) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(directory)) {
        names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

// The scene name is taken over unchanged, spaces and non-ASCII letters included. A dot at the
// start or a single one at the end is allowed.
TEST(SceneFilePath, IsTheDataDirectoryWithTheSceneNameAndDat) {
    for (const char* scene : {"Market", "Bedroom Interior", "Küche", "Wait.", ".hidden"}) {
        auto path = nrbf::sceneFilePath("/data/app", scene);
        ASSERT_TRUE(path.ok()) << scene;
        // The extension is appended as text: "Wait." gives "Wait..dat", whereas replace_extension
        // would give "Wait.dat".
        EXPECT_EQ(*path, std::filesystem::path("/data/app") / (std::string(scene) + ".dat"));
    }
}

// The backslash is refused as well, although it is an ordinary character in a POSIX file name. The
// name with a NUL is built with its length, 7, because construction from the bare literal would
// stop at the NUL and leave "Mar".
TEST(SceneFilePath, RefusesNamesThatCouldLeaveTheDirectory) {
    const std::pair<std::string, const char*> cases[] = {
        {"", "it is empty"},
        {"../Market", "path separator"},
        {"Rooms/Market", "path separator"},
        {"Rooms\\Market", "path separator"},
        {"..", "\"..\""},
        {"Market..", "\"..\""},
        {"Mar\nket", "control character"},
        {std::string("Mar\0ket", 7), "control character"},
        {"Mar\x7fket", "control character"},
    };
    for (const auto& [scene, reason] : cases) {
        auto path = nrbf::sceneFilePath("/data/app", scene);
        ASSERT_FALSE(path.ok()) << scene;
        EXPECT_NE(path.error().message.find(reason), std::string::npos) << path.error().message;
        // Holds for "Mar\nket" too, so the message must not repeat the name's line break as it is.
        EXPECT_EQ(path.error().message.find('\n'), std::string::npos) << "one log line";
    }
}

TEST(SceneStateFile, WritesReadsAndReplacesWhole) {
    const auto directory = freshDirectory();
    const auto path = *nrbf::sceneFilePath(directory, "Market");
    // The larger record goes first: if the second write left the tail of the old content in place,
    // the comparison of bytes below would show it.
    ASSERT_TRUE(nrbf::writeMyLevelDataFile(path, largeRecord(500, 700)).ok());
    ASSERT_TRUE(nrbf::writeMyLevelDataFile(path, sampleRecord()).ok());
    auto read = nrbf::readMyLevelDataFile(path);
    ASSERT_TRUE(read.ok()) << read.error().describe();
    EXPECT_TRUE(nrbf::sameBits(*read, sampleRecord()));
    EXPECT_EQ(readBytes(path), encode(sampleRecord()));
    EXPECT_EQ(entries(directory), std::vector<std::string>{"Market.dat"}) << "no temporary file stays behind";
}

TEST(SceneStateFile, ReadingReportsTheFault) {
    const auto directory = freshDirectory();
    auto missing = nrbf::readMyLevelDataFile(directory / "Nowhere.dat");
    ASSERT_FALSE(missing.ok());
    // The file could not be opened, so there is no byte to point at.
    EXPECT_FALSE(missing.error().offset.has_value());

    auto bytes = encode(sampleRecord());
    bytes.pop_back();  // no end record
    writeBytes(directory / "Cut.dat", bytes);
    auto cut = nrbf::readMyLevelDataFile(directory / "Cut.dat");
    ASSERT_FALSE(cut.ok());
    // The fault is at the end of the data, where the next record should have started.
    EXPECT_EQ(cut.error().offset, bytes.size());

    // 5000 bytes against a limit of 4999 and then of 5000: the limit itself is still allowed.
    writeBytes(directory / "Big.dat", std::vector<std::uint8_t>(5000, 0));
    auto big = nrbf::readWholeFile(directory / "Big.dat", 4999);
    ASSERT_FALSE(big.ok());
    EXPECT_NE(big.error().message.find("larger than 4999 bytes"), std::string::npos);
    EXPECT_TRUE(nrbf::readWholeFile(directory / "Big.dat", 5000).ok());
}

// A file past the cap is refused before it is read; one just under it is decoded.
TEST(SceneStateFile, RefusesAFileLargerThanTheCapUnread) {
    const auto directory = freshDirectory();
    auto bytes = encode(largeRecord(10000, 15000));  // thousands of times a real place's record
    // Checks the premise of the next step: if the record outgrew the limit, the read below would
    // fail for a reason that has nothing to do with decoding.
    ASSERT_LT(bytes.size(), nrbf::kMaxStateFileBytes);
    writeBytes(directory / "Large.dat", bytes);
    EXPECT_TRUE(nrbf::readMyLevelDataFile(directory / "Large.dat").ok());

    // Pads a valid record to one byte past the limit. The message has to be about the size, and
    // not about the extra bytes after the end record.
    bytes.resize(nrbf::kMaxStateFileBytes + 1, 0);
    writeBytes(directory / "Huge.dat", bytes);
    auto huge = nrbf::readMyLevelDataFile(directory / "Huge.dat");
    ASSERT_FALSE(huge.ok());
    EXPECT_NE(huge.error().message.find("is larger than"), std::string::npos) << huge.error().describe();
}

TEST(AtomicFile, KeepsTheOldFileWhenTheReplacementFails) {
    const auto directory = freshDirectory();
    const auto bytes = encode(sampleRecord());

    // With the folder missing, the replacement already fails at its temporary file, before there
    // is anything to rename.
    auto noFolder = nrbf::replaceFileAtomically(directory / "missing" / "Market.dat", bytes);
    ASSERT_FALSE(noFolder.ok());
    EXPECT_NE(noFolder.error().message.find("temporary file"), std::string::npos);

    // The target is a folder: the rename fails, the folder stays, the temporary file goes.
    std::filesystem::create_directory(directory / "Market.dat");
    writeBytes(directory / "Market.dat" / "inside", bytes);
    auto overFolder = nrbf::replaceFileAtomically(directory / "Market.dat", bytes);
    ASSERT_FALSE(overFolder.ok());
    EXPECT_TRUE(std::filesystem::is_directory(directory / "Market.dat"));
    EXPECT_EQ(entries(directory), std::vector<std::string>{"Market.dat"});
}

TEST(AtomicFile, KeepsThePermissionsOfTheFileItReplaces) {
    const auto directory = freshDirectory();
    const auto path = directory / "Market.dat";
    ASSERT_TRUE(nrbf::replaceFileAtomically(path, encode(sampleRecord())).ok());
    struct stat info {};
    ASSERT_EQ(::stat(path.c_str(), &info), 0);
    // The mask 0777 drops the file type from st_mode and keeps the permission bits. A file that
    // did not exist before gets 0644.
    EXPECT_EQ(info.st_mode & 0777, 0644u);
    // Uses a mode other than the default. A replacement is a new file under the old name, so 0600
    // survives just if it is copied over on purpose.
    ASSERT_EQ(::chmod(path.c_str(), 0600), 0);
    ASSERT_TRUE(nrbf::replaceFileAtomically(path, encode(edgeRecord())).ok());
    ASSERT_EQ(::stat(path.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u);
}

// A process killed at random moments while it replaces the file over and over must always
// leave one of the two whole files.
TEST(AtomicFile, AKilledWriterLeavesTheOldOrTheNewFile) {
    const auto directory = freshDirectory();
    const auto path = directory / "Market.dat";
    // The two contents differ greatly in size. The large one makes a write take longer, which
    // gives the kill a better chance to land in the middle of it.
    const auto first = encode(largeRecord(20000, 30000));
    const auto second = encode(sampleRecord());
    ASSERT_TRUE(nrbf::replaceFileAtomically(path, first).ok());

    // The fixed seed repeats the same waiting times from run to run; where the child is at that
    // moment still depends on the scheduler.
    std::mt19937 random(12345);
    for (int round = 0; round < 20; ++round) {
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // The child must not leave this loop, or it would go on running the tests as a second
            // process. SIGKILL cannot be caught, so it ends the child without any cleanup.
            for (int i = 0;; ++i) {
                (void)nrbf::replaceFileAtomically(path, i % 2 == 0 ? second : first);
            }
        }
        // Waits between 500 and 20499 microseconds, so that the kills fall at different stages of
        // the writing.
        std::this_thread::sleep_for(std::chrono::microseconds(500 + random() % 20000));
        ::kill(child, SIGKILL);
        ::waitpid(child, nullptr, 0);
        // waitpid has returned by now, so the child is gone and the file can no longer change
        // during the read.
        const auto content = readBytes(path);
        ASSERT_TRUE(content == first || content == second) << "round " << round << ": " << content.size() << " bytes";
    }
    // Whatever temporary files the kills left, the next replacement removes them.
    ASSERT_TRUE(nrbf::replaceFileAtomically(path, second).ok());
    EXPECT_EQ(entries(directory), std::vector<std::string>{"Market.dat"});
}

// What an interrupted save leaves is removed at the next save of that file; a temporary file
// that a writer still holds, and files that only look similar, stay.
TEST(AtomicFile, RemovesTheTemporaryFilesOfInterruptedSaves) {
    const auto directory = freshDirectory();
    const auto path = directory / "Market.dat";
    const auto bytes = encode(sampleRecord());
    // A temporary name is a dot, the file name, ".tmp-" and six characters. The first two fit and
    // must go; the third fits too but is locked below. The others differ in one point: seven
    // characters at the end, another file's name, or no leading dot.
    for (const char* name : {".Market.dat.tmp-a1B2c3", ".Market.dat.tmp-zzzzzz", ".Market.dat.tmp-held00",
                             ".Market.dat.tmp-toolong", ".Kitchen.dat.tmp-a1B2c3", "Market.dat.tmp-a1B2c3"}) {
        writeBytes(directory / name, bytes);
    }
    const int held = ::open((directory / ".Market.dat.tmp-held00").c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(held, 0);
    // Plays the part of a writer that is still busy. An flock lock belongs to the open file and
    // not to the process, so it also blocks a second open of the same file from within this test.
    ASSERT_EQ(::flock(held, LOCK_EX), 0);

    ASSERT_TRUE(nrbf::replaceFileAtomically(path, bytes).ok());
    EXPECT_EQ(entries(directory), (std::vector<std::string>{".Kitchen.dat.tmp-a1B2c3", ".Market.dat.tmp-held00",
                                                             ".Market.dat.tmp-toolong", "Market.dat",
                                                             "Market.dat.tmp-a1B2c3"}));
    ::close(held);
    // Closing the descriptor released the lock, so the held file counts as stale now. The one with
    // seven characters is still not touched, hence 1.
    EXPECT_EQ(nrbf::removeStaleTemporaryFiles(path), 1u) << "once its writer is gone";
    // Works for a file that has not been saved here: there is no Kitchen.dat, just its leftover
    // temporary file.
    EXPECT_EQ(nrbf::removeStaleTemporaryFiles(directory / "Kitchen.dat"), 1u);
    EXPECT_EQ(readBytes(path), bytes);
}

}  // namespace
}  // namespace nrbf_test
