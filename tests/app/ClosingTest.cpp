// The program asked to close in the middle of play (its input's close, as the window's close
// button records it, or a stop signal): the place is saved first and the next start finds it as
// left. And one copy of the game per data folder.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <thread>

#include "app/DataFolderLock.h"
#include "tests/app/ProgramRunner.h"
#include "tests/support/EngineFixture.h"

namespace playhouse::testing {
namespace {

using nlohmann::json;
namespace fs = std::filesystem;

const std::string kGameContent = std::string(PLAYHOUSE_SOURCE_DIR) + "/content";
// The carrot taken off the kitchen's table and let go on the floor.
const char* kCarrotDrag = "5 down 0 712 440\n6 move 0 658 460\n7 move 0 608 470\n8 move 0 458 480\n9 up 0 458 480\n";

std::string readText(const fs::path& file) {
    std::ifstream in(file);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The carrot in a dump: where it hangs and lies.
json carrotIn(const fs::path& dump) {
    json state = json::parse(readText(dump));
    for (const json& o : state["objects"])
        if (o["name"] == "Carrot") return {{"parent", o["parent"]}, {"localPosition", o["localPosition"]}};
    return nullptr;
}

class Closing : public EngineFixture {
protected:
    std::vector<std::string> kitchen(std::vector<std::string> args) {
        std::vector<std::string> all{"--content", kGameContent,       "--headless",
                                     "--scene",   "Kitchen Interior", "--size",
                                     "1600x900",  "--data-dir",       (tempDir() / "data").string()};
        all.insert(all.end(), args.begin(), args.end());
        return all;
    }
    fs::path file(const std::string& name) { return tempDir() / name; }
    // The next start: after its restore, the carrot as the dump shows it.
    json carrotAtTheNextStart() {
        auto next = runProgram(kitchen({"--frames", "90", "--dump", file("next.json").string()}));
        EXPECT_EQ(next.exitCode, 0) << next.output;
        return carrotIn(file("next.json"));
    }
};

TEST_F(Closing, ClosedByItsInputThePlaceIsSavedAndTheNextStartFindsItAsLeft) {
    std::ofstream(file("play.input")) << kCarrotDrag << "100 app close\n";
    auto run = runProgram(kitchen({"--replay", file("play.input").string(), "--frames", "100000", "--dump",
                                   file("closed.json").string(), "--record", file("again.input").string()}));
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(readText(file("data/playhouse.log")).find("session: ended after frame 100"), std::string::npos)
        << "the session ends where it was closed";
    EXPECT_NE(readText(file("again.input")).find("\n100 app close\n"), std::string::npos) << "and records the close";
    ASSERT_TRUE(fs::exists(file("data/Kitchen Interior.dat")));
    const json left = carrotIn(file("closed.json"));
    ASSERT_FALSE(left.is_null());
    EXPECT_NE(left["parent"], "Table Top/Point 1") << "the carrot was taken off the table";
    EXPECT_EQ(carrotAtTheNextStart(), left);
}

TEST_F(Closing, AStopSignalSavesThePlaceBeforeTheProgramEnds) {
    std::ofstream(file("play.input")) << kCarrotDrag;
    const std::vector<std::string> args = kitchen(
        {"--replay", file("play.input").string(), "--frames", "100000000", "--dump", file("closed.json").string()});
    std::vector<std::string> command{PLAYHOUSE_PROGRAM};
    command.insert(command.end(), args.begin(), args.end());
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        std::vector<char*> argv;
        for (std::string& a : command) argv.push_back(a.data());
        argv.push_back(nullptr);
        ::execv(argv[0], argv.data());
        ::_exit(127);
    }
    // Well past the drag and the first second of the visit.
    const fs::path log = file("data/playhouse.log");
    for (int i = 0; i < 200 && readText(log).find("session: the scene") == std::string::npos; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    std::this_thread::sleep_for(std::chrono::milliseconds(1500));
    ::kill(child, SIGTERM);
    int status = 0;
    ::waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status)) << "ended by the signal instead of closing";
    EXPECT_EQ(WEXITSTATUS(status), 0);
    const std::string text = readText(log);
    EXPECT_NE(text.find("app: asked to close"), std::string::npos) << text.substr(0, 2000);
    ASSERT_TRUE(fs::exists(file("data/Kitchen Interior.dat")));
    const json left = carrotIn(file("closed.json"));
    ASSERT_FALSE(left.is_null());
    EXPECT_NE(left["parent"], "Table Top/Point 1");
    EXPECT_EQ(carrotAtTheNextStart(), left);
}

// Runs `command` in a child process; its output goes to `output`.
pid_t spawn(std::vector<std::string> command, const std::vector<std::string>& environment, const fs::path& output) {
    const pid_t child = ::fork();
    if (child != 0) return child;
    for (const std::string& e : environment) ::putenv(const_cast<char*>(e.c_str()));
    if (FILE* out = std::fopen(output.c_str(), "w")) {
        ::dup2(fileno(out), 1);
        ::dup2(fileno(out), 2);
    }
    std::vector<char*> argv;
    for (std::string& a : command) argv.push_back(a.data());
    argv.push_back(nullptr);
    ::execvp(argv[0], argv.data());
    ::_exit(127);
}

// Waits until `text` shows in `file` (at most `seconds`).
bool waitFor(const fs::path& file, const std::string& text, float seconds) {
    for (int i = 0; i < static_cast<int>(seconds * 20); ++i) {
        if (readText(file).find(text) != std::string::npos) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return false;
}

TEST_F(Closing, TheDesktopWindowClosedOrTheProgramStoppedSavesThePlaceToo) {
#ifndef PLAYHOUSE_CLOSE_WINDOW
    GTEST_SKIP() << "no X library to close a window with";
#else
    if (std::system("command -v Xvfb > /dev/null 2>&1") != 0) GTEST_SKIP() << "no Xvfb to open a window on";
    for (const bool byWindow : {true, false}) {
        SCOPED_TRACE(byWindow ? "the window's close button" : "a stop signal");
        fs::remove_all(file("data"));
        // A display of our own, so that no other test or program sees the window.
        const int display = 300 + static_cast<int>(::getpid() % 500);
        const pid_t server =
            spawn({"Xvfb", ":" + std::to_string(display), "-screen", "0", "1600x1200x24", "-nolisten", "tcp"}, {},
                  file("xvfb.out"));
        ASSERT_GT(server, 0);
        const fs::path socket = "/tmp/.X11-unix/X" + std::to_string(display);
        for (int i = 0; i < 100 && !fs::exists(socket); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(50));
        const fs::path log = file("data/playhouse.log");
        std::vector<std::string> command{PLAYHOUSE_PROGRAM,
                                         "--content",
                                         kGameContent,
                                         "--scene",
                                         "Kitchen Interior",
                                         "--data-dir",
                                         (tempDir() / "data").string()};
        const pid_t game = spawn(command,
                                 // The suite runs with the dummy video driver; this one window goes to our display.
                                 // What the X and driver libraries keep until the end is not ours to report.
                                 {"DISPLAY=:" + std::to_string(display), "SDL_VIDEODRIVER=x11",
                                  "SDL_RENDER_DRIVER=software", "SDL_AUDIODRIVER=dummy", "ASAN_OPTIONS=detect_leaks=0"},
                                 file("game.out"));
        const bool started = waitFor(log, "session: the scene", 20);
        // Past the first second of the visit, when a save counts.
        if (started) std::this_thread::sleep_for(std::chrono::milliseconds(1500));
        if (byWindow) {
            const pid_t closer = spawn({PLAYHOUSE_CLOSE_WINDOW, "Playhouse"}, {"DISPLAY=:" + std::to_string(display)},
                                       file("close.out"));
            int closed = 0;
            ::waitpid(closer, &closed, 0);
            EXPECT_TRUE(WIFEXITED(closed) && WEXITSTATUS(closed) == 0) << readText(file("close.out"));
        } else {
            ::kill(game, SIGTERM);
        }
        // A game that does not hear the close would run on: it gets 15 seconds.
        int status = 0;
        bool ended = false;
        for (int i = 0; i < 300 && !ended; ++i) {
            ended = ::waitpid(game, &status, WNOHANG) == game;
            if (!ended) std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        if (!ended) {
            ::kill(game, SIGKILL);
            ::waitpid(game, &status, 0);
        }
        EXPECT_TRUE(ended) << "the game went on after it was asked to close";
        ::kill(server, SIGTERM);
        ::waitpid(server, nullptr, 0);
        ASSERT_TRUE(started) << readText(file("game.out"));
        ASSERT_TRUE(WIFEXITED(status)) << readText(file("game.out"));
        EXPECT_EQ(WEXITSTATUS(status), 0) << readText(file("game.out"));
        const std::string text = readText(log);
        EXPECT_NE(text.find("app: asked to close"), std::string::npos) << text;
        EXPECT_NE(text.find("State is Saving,..."), std::string::npos) << text;
        EXPECT_TRUE(fs::exists(file("data/Kitchen Interior.dat")));
        EXPECT_TRUE(fs::exists(file("data/Kitchen Interior.looks")));
    }
#endif
}

TEST_F(Closing, ASecondCopyOnTheSameDataFolderSaysSoInOneLineAndStops) {
    const fs::path data = file("data");
    fs::create_directories(data);
    {
        std::string why;
        std::optional<app::DataFolderLock> first = app::DataFolderLock::take(data, why);
        ASSERT_TRUE(first) << why;
        auto second = runProgram(kitchen({"--frames", "3"}));
        EXPECT_EQ(second.exitCode, 1);
        EXPECT_EQ(second.output, "playhouse: the data folder " + data.string() +
                                     " is in use by another copy of the game (process " + std::to_string(::getpid()) +
                                     "); only one copy plays in a data folder at a time: close the other one, or "
                                     "give another folder with --data-dir\n");
        EXPECT_FALSE(fs::exists(data / "playhouse.log")) << "the second copy wrote nothing there";
    }
    // A copy that is killed leaves no lock behind. The holder says through a pipe when it holds it.
    int held[2];
    ASSERT_EQ(::pipe(held), 0);
    const pid_t holder = ::fork();
    ASSERT_GE(holder, 0);
    if (holder == 0) {
        ::close(held[0]);
        std::string why;
        auto lock = app::DataFolderLock::take(data, why);
        const char taken = lock ? 'y' : 'n';
        if (::write(held[1], &taken, 1) != 1) ::_exit(2);
        ::pause();
        ::_exit(lock ? 0 : 1);
    }
    ::close(held[1]);
    char taken = 0;
    ASSERT_EQ(::read(held[0], &taken, 1), 1);
    ::close(held[0]);
    ASSERT_EQ(taken, 'y') << "the holder took the lock";
    EXPECT_EQ(runProgram(kitchen({"--frames", "3"})).exitCode, 1) << "held by the other process";
    ::kill(holder, SIGKILL);
    ::waitpid(holder, nullptr, 0);
    auto after = runProgram(kitchen({"--frames", "3"}));
    EXPECT_EQ(after.exitCode, 0) << after.output;
}

}  // namespace
}  // namespace playhouse::testing
