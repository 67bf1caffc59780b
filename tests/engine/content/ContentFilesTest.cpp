// The content folder and its packed archive answer alike: the game cannot tell which it reads.

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <random>

#include "engine/content/ContentFiles.h"

namespace {

namespace fs = std::filesystem;
using engine::ContentFiles;

// The folder variant opens this directory itself, the archive variant a zip of its art and scenes
// entries. The tests spell out its names and some contents, so a file added, renamed or edited
// here changes what they must expect, and a third top entry must also be named in packSample.
const fs::path kSample = fs::path(PLAYHOUSE_SOURCE_DIR) / "tests/engine/content/sample";

class ContentFilesTest : public ::testing::TestWithParam<ContentFiles::Kind> {
protected:
    void SetUp() override {
        std::random_device rd;
        // Two random numbers in the name keep tests that run at the same time out of each other's
        // folder.
        temp_ = fs::temp_directory_path() / ("playhouse-content-" + std::to_string(rd()) + std::to_string(rd()));
        fs::create_directories(temp_);
    }
    void TearDown() override {
        // With an error code, a file that cannot be deleted leaves litter behind instead of
        // throwing out of the teardown.
        std::error_code ec;
        fs::remove_all(temp_, ec);
    }

    // The sample folder packed the way the build packs content/: its top entries, zipped.
    fs::path packSample() {
        fs::path zip = temp_ / "sample.zip";
        // The cd comes first so that entries are stored as "art/dot.svg", the spelling the tests
        // ask for, and not under the path of the source tree. CMake's own tar command writes the
        // zip, so no separate zip tool has to be installed.
        std::string command = "cd \"" + kSample.string() + "\" && \"" PLAYHOUSE_CMAKE_COMMAND "\" -E tar cf \"" +
                              zip.string() + "\" --format=zip -- art scenes";
        // An ASSERT would not compile here, because it returns without a value and this function
        // returns a path.
        EXPECT_EQ(std::system(command.c_str()), 0);
        return zip;
    }

    std::shared_ptr<const ContentFiles> sample() {
        std::string why;
        auto content = ContentFiles::open(GetParam() == ContentFiles::Kind::Folder ? kSample : packSample(), &why);
        EXPECT_TRUE(content) << why;
        // EXPECT_TRUE lets the function run on after a failed open, so the null pointer has to be
        // kept from kind(). Callers assert on the result again for the same reason.
        if (content) {
            EXPECT_EQ(content->kind(), GetParam());
        }
        return content;
    }

    fs::path temp_;
};

TEST_P(ContentFilesTest, FindsListsAndReadsTheSameFiles) {
    auto content = sample();
    ASSERT_TRUE(content);
    EXPECT_TRUE(content->isFile("scenes/Sample.json"));
    EXPECT_FALSE(content->isFile("scenes"));
    EXPECT_TRUE(content->isFolder("art/deep"));
    EXPECT_TRUE(content->isFolder(""));
    EXPECT_FALSE(content->isFile("scenes/Missing.json"));
    EXPECT_EQ(content->list(""), (std::vector<std::string>{"art", "scenes"}));
    // list gives the bare names directly inside a folder, files and folders together in sorted
    // order, so leaf.json is absent here. filesBelow goes down into subfolders and gives paths
    // from the content root.
    EXPECT_EQ(content->list("art"), (std::vector<std::string>{"deep", "dot.svg", "dot.svg.json"}));
    EXPECT_TRUE(content->list("nowhere").empty());
    EXPECT_EQ(content->filesBelow("art", ".json"),
              (std::vector<std::string>{"art/deep/leaf.json", "art/dot.svg.json"}));

    // Binary mode keeps line ends as they are on disk, so the comparison is byte for byte.
    std::ifstream on(kSample / "art/dot.svg", std::ios::binary);
    std::string expected((std::istreambuf_iterator<char>(on)), std::istreambuf_iterator<char>());
    EXPECT_EQ(content->read("art/dot.svg").value_or(""), expected);
    EXPECT_EQ(content->read("art/deep/leaf.json").value_or(""), "{ \"deep\": true }\n");
}

TEST_P(ContentFilesTest, RefusesPathsThatLeaveTheContentAndSaysWhatIsMissing) {
    auto content = sample();
    ASSERT_TRUE(content);
    // Paths are refused for their spelling, not for where they end up:
    // "scenes/../scenes/Sample.json" would lead back to a file that exists. The empty path names
    // the root folder, which is no file.
    for (const char* path : {"../sample/scenes/Sample.json", "scenes/../scenes/Sample.json", "./scenes/Sample.json",
                             "/etc/passwd", "scenes//Sample.json", "scenes\\Sample.json", "c:scenes/Sample.json", ""}) {
        EXPECT_FALSE(content->isFile(path)) << path;
        EXPECT_FALSE(content->read(path)) << path;
        EXPECT_FALSE(content->openStream(path)) << path;
    }
    std::string why;
    EXPECT_FALSE(content->read("scenes/Missing.json", &why));
    EXPECT_NE(why.find("scenes/Missing.json"), std::string::npos) << why;
    EXPECT_FALSE(content->read("art", &why)) << "a folder is not a file";
    // A file over the caller's limit is refused, not cut short.
    EXPECT_FALSE(content->read("art/dot.svg", &why, 10));
    EXPECT_NE(why.find("larger than"), std::string::npos) << why;
}

TEST_P(ContentFilesTest, StreamsAFileToSdlPieceByPiece) {
    auto content = sample();
    ASSERT_TRUE(content);
    const std::string whole = content->read("art/dot.svg").value_or("");
    SDL_RWops* rw = content->openStream("art/dot.svg");
    ASSERT_NE(rw, nullptr);
    content.reset();  // the open stream keeps its archive readable
    EXPECT_EQ(SDL_RWsize(rw), static_cast<Sint64>(whole.size()));
    char head[4] = {};
    ASSERT_EQ(SDL_RWread(rw, head, 1, 4), 4u);
    EXPECT_EQ(std::string(head, 4), whole.substr(0, 4));
    // Seeking to 3 bytes before the end returns the new offset from the start, size - 3. The read
    // below asks for 8 items of one byte and gets the 3 that are left.
    EXPECT_EQ(SDL_RWseek(rw, -3, RW_SEEK_END), static_cast<Sint64>(whole.size() - 3));
    char tail[8] = {};
    EXPECT_EQ(SDL_RWread(rw, tail, 1, 8), 3u) << "reads stop at the end";
    EXPECT_EQ(std::string(tail, 3), whole.substr(whole.size() - 3));
    EXPECT_EQ(SDL_RWwrite(rw, "x", 1, 1), 0u) << "content is read-only";
    EXPECT_EQ(SDL_RWclose(rw), 0);
}

INSTANTIATE_TEST_SUITE_P(Backends, ContentFilesTest,
                         ::testing::Values(ContentFiles::Kind::Folder, ContentFiles::Kind::Archive),
                         [](const auto& info) {
                             return info.param == ContentFiles::Kind::Folder ? "Folder" : "Archive";
                         });

// GoogleTest does not allow TEST_F and TEST_P in one suite, so the archive-only test has its own.
// It has no parameter: use packSample and temp_ here, not sample(), which calls GetParam.
class ContentArchiveTest : public ContentFilesTest {};

TEST_F(ContentArchiveTest, AnArchiveOpenTwiceIsSharedAndADamagedOneIsRefusedByName) {
    fs::path zip = packSample();
    auto first = ContentFiles::open(zip), again = ContentFiles::open(zip);
    ASSERT_TRUE(first);
    // Compares the pointers, so both opens must give the very same object.
    EXPECT_EQ(first, again);
    // Both owners have to let go before the next open; with one left, that open could be answered
    // by the archive still held.
    first.reset();
    again.reset();
    ASSERT_TRUE(ContentFiles::open(zip)) << "opens again once let go of";

    // Cut in half, the zip loses its table of files; garbage never had one.
    auto size = fs::file_size(zip);
    fs::path half = temp_ / "half.zip", garbage = temp_ / "garbage.zip";
    fs::copy_file(zip, half);
    fs::resize_file(half, size / 2);
    // The unnamed stream closes at the end of this statement, so the text is on disk before the
    // loop opens the file.
    std::ofstream(garbage) << "not an archive at all";
    for (const fs::path& bad : {half, garbage, temp_ / "missing.zip"}) {
        std::string why;
        EXPECT_FALSE(ContentFiles::open(bad, &why)) << bad;
        EXPECT_NE(why.find(bad.string()), std::string::npos) << why;
    }
}

}  // namespace
