// The kitchen's state file written by a process that is killed at random moments: whatever
// moment the kill comes, the file that stays is the old record or the new one, whole, and what
// an interrupted save left behind is gone after the next save.

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <random>
#include <thread>

#include "engine/platform/Platform.h"
#include "game/persistence/StateSaverAndLoader.h"
#include "nrbf/SceneStateFile.h"
#include "tests/game/ShellFixture.h"

namespace playhouse::testing {
namespace {

namespace fs = std::filesystem;

std::string bytesOf(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::vector<std::string> unfinishedSaves(const fs::path& folder) {
    std::vector<std::string> out;
    for (const auto& e : fs::directory_iterator(folder))
        if (e.path().filename().string().find(".tmp-") != std::string::npos) out.push_back(e.path().filename().string());
    return out;
}

class KillDuringSave : public ShellFixture {};

TEST_F(KillDuringSave, TheKitchensFileIsAlwaysTheOldOrTheNewRecordAndLeftoversGoAtTheNextSave) {
    startAt("Kitchen Interior");
    stepSeconds(1.2f);  // the first visit's settling is over
    StateSaverAndLoader& saver = *StateSaverAndLoader::instance;
    ASSERT_TRUE(saver.restoreDone());
    saver.SaveTheState();
    const fs::path file = saver.statePath();
    const std::string oldBytes = bytesOf(file);
    ASSERT_FALSE(oldBytes.empty()) << logText();

    // The new record: a thing moved across the room.
    ASSERT_FALSE(saver.arrayOfObjectStateToSave.empty());
    engine::SceneObject& thing = saver.arrayOfObjectStateToSave.front()->sceneObject();
    thing.setLocalPosition(thing.localPosition() + engine::Vec3{1.5f, 0.25f, 0});
    const nrbf::MyLevelData moved = saver.recordScene();
    const fs::path aside = tempDir() / "aside.dat";
    ASSERT_TRUE(nrbf::writeMyLevelDataFile(aside, moved).ok());
    const std::string newBytes = bytesOf(aside);
    const nrbf::MyLevelData original = *nrbf::readMyLevelDataFile(file);
    ASSERT_NE(oldBytes, newBytes);

    std::mt19937 random(19);
    int sawOld = 0, sawNew = 0;
    int killsLeavingATemporaryFile = 0;
    for (int round = 0; round < 40; ++round) {
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            for (int i = 0;; ++i) (void)nrbf::writeMyLevelDataFile(file, i % 2 == 0 ? moved : original);
        }
        std::this_thread::sleep_for(std::chrono::microseconds(random() % 20000));
        ::kill(child, SIGKILL);
        ::waitpid(child, nullptr, 0);
        const std::string now = bytesOf(file);
        ASSERT_TRUE(now == oldBytes || now == newBytes) << "round " << round << ": " << now.size() << " bytes";
        ASSERT_TRUE(nrbf::readMyLevelDataFile(file).ok()) << "round " << round;
        (now == oldBytes ? sawOld : sawNew)++;
        if (!unfinishedSaves(file.parent_path()).empty()) ++killsLeavingATemporaryFile;
    }
    std::printf("kills: %d left the old record, %d the new one, %d a temporary file\n", sawOld, sawNew,
                killsLeavingATemporaryFile);
    // Make sure there is a leftover to clean, should the last kill not have come between create and rename.
    if (unfinishedSaves(file.parent_path()).empty()) std::ofstream(file.parent_path() / ("." + file.filename().string() + ".tmp-Ab12Cd")) << "half";

    // The next visit and save: the leftovers are gone and the file is the kitchen's record.
    ASSERT_FALSE(unfinishedSaves(file.parent_path()).empty());
    startAt("Kitchen Interior");
    stepSeconds(1.2f);
    StateSaverAndLoader::instance->SaveTheState();
    EXPECT_EQ(unfinishedSaves(file.parent_path()), std::vector<std::string>{});
    EXPECT_TRUE(nrbf::readMyLevelDataFile(file).ok());
    EXPECT_TRUE(loggedProblems().empty()) << logText();
}

}  // namespace
}  // namespace playhouse::testing
