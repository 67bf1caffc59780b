// The program's log: every line in the log file, the terminal only warnings and errors, each
// once; and the sound libraries' own start-up lines kept off the terminal.

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "engine/audio/AudioSystem.h"
#include "engine/audio/StderrCapture.h"
#include "engine/core/Log.h"
#include "tests/support/EngineFixture.h"

namespace playhouse::testing {
namespace {

namespace fs = std::filesystem;
using engine::Log;

// Follows log lines to the three places they can go: the log file, the terminal, and the list in
// memory that tests read. A StderrCapture holds what reaches the terminal until finish() hands it
// over as lines, and linesOf splits a log file the same way, giving an empty list when the file
// cannot be read. The log's settings belong to the whole process, so the fixture puts them back
// after a test.
std::vector<std::string> linesOf(const fs::path& file) {
    std::ifstream in(file);
    std::vector<std::string> lines;
    for (std::string l; std::getline(in, l);) lines.push_back(l);
    return lines;
}

class ProgramLog : public EngineFixture {
protected:
    // Runs even when a failed ASSERT has left the test early, so an open log file and a raised
    // terminal level do not carry over into the next test.
    void TearDown() override {
        Log::closeFile();
        Log::setTerminalLevel(engine::LogLevel::Info);
        EngineFixture::TearDown();
    }
};

TEST_F(ProgramLog, TheFileHasEveryLineAndTheTerminalEachWarningAndErrorOnce) {
    const fs::path file = tempDir() / "playhouse.log";
    // The unnamed stream is destroyed at the end of the statement, so the old log is written and
    // closed before openFile takes over its path.
    std::ofstream(file) << "the last run\n";
    ASSERT_TRUE(Log::openFile(file));
    Log::setTerminalLevel(engine::LogLevel::Warning);
    Log::setEchoToStderr(true);
    engine::StderrCapture terminal;
    Log::info("scene loaded");
    for (int frame = 0; frame < 3 * Log::kFileRepeats; ++frame) {
        Log::warning("the pot has no point");  // a fault of every frame
        // Logged in the middle of the repeats, to show that a different line still gets through
        // while the warning is being held back.
        if (frame == 1) Log::error("the bear cannot be found");
    }
    Log::warning("no state kept in /data/a\nb\x1b[2J");  // a name from outside stays on its line
    Log::info("scene loaded");
    std::vector<std::string> shown = terminal.finish();
    Log::setEchoToStderr(false);

    EXPECT_EQ(shown, (std::vector<std::string>{"warning: the pot has no point", "error: the bear cannot be found",
                                               "warning: no state kept in /data/a\\nb\\x1b[2J"}));
    std::vector<std::string> written = linesOf(file);
    // The old run's line is not at the front, so the file was begun anew and not appended to.
    EXPECT_EQ(written.front(), "scene loaded");
    EXPECT_EQ(std::count(written.begin(), written.end(), "warning: the pot has no point"), Log::kFileRepeats);
    EXPECT_EQ(std::count(written.begin(), written.end(), "error: the bear cannot be found"), 1);
    EXPECT_EQ(std::count(written.begin(), written.end(), "scene loaded"), 2);
    EXPECT_NE(std::find(written.begin(), written.end(), "(the line above repeats; it is not written again)"),
              written.end());
    EXPECT_EQ(linesOf(file.string() + ".1"), std::vector<std::string>{"the last run"}) << "the last run's log is kept";
    // The 4 are the two info lines, the error and the warning about the state.
    EXPECT_EQ(Log::captured().size(), 3u * Log::kFileRepeats + 4) << "tests still see every line";
}

TEST_F(ProgramLog, TheSoundLibrariesStartUpLinesGoToTheLogNotTheTerminal) {
    // ALSA, on a machine without a sound card, prints its own lines while SDL looks for one.
    setenv("SDL_AUDIODRIVER", "alsa", 1);
    Log::setEchoToStderr(true);
    Log::setTerminalLevel(engine::LogLevel::Warning);
    engine::StderrCapture terminal;
    bool opened = engine().system<engine::AudioSystem>().useMixer();
    // The capture ends before any check or skip, so that the test's own messages reach the real
    // terminal.
    std::vector<std::string> shown = terminal.finish();
    Log::setEchoToStderr(false);
    // Put back before the skip, because GTEST_SKIP returns from the test at once and later tests
    // would look for a real sound card.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    if (opened) GTEST_SKIP() << "this machine has a sound device";

    std::string all;
    for (const std::string& l : shown) all += l + "\n";
    ASSERT_EQ(shown.size(), 1u) << "only the game's own line:\n" << all;
    EXPECT_NE(shown[0].find("warning: audio: cannot open the audio device"), std::string::npos) << shown[0];
    bool chatterLogged = false;
    for (const std::string& l : Log::captured()) chatterLogged = chatterLogged || l.rfind("audio library: ", 0) == 0;
    EXPECT_TRUE(chatterLogged) << logText();
}

}  // namespace
}  // namespace playhouse::testing
