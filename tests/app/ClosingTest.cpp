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
    // A copy that is killed leaves no lock behind.
    const pid_t holder = ::fork();
    ASSERT_GE(holder, 0);
    if (holder == 0) {
        std::string why;
        auto lock = app::DataFolderLock::take(data, why);
        ::pause();
        ::_exit(lock ? 0 : 1);
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    EXPECT_EQ(runProgram(kitchen({"--frames", "3"})).exitCode, 1) << "held by the other process";
    ::kill(holder, SIGKILL);
    ::waitpid(holder, nullptr, 0);
    auto after = runProgram(kitchen({"--frames", "3"}));
    EXPECT_EQ(after.exitCode, 0) << after.output;
}

}  // namespace
}  // namespace playhouse::testing
