// The looks file beside a place's state record (the garments worn and held): a damaged, missing
// or foreign one gives the designed garments and one log line while the record still restores,
// and a save killed between the two files' replacement leaves a pair that belongs together.

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <random>
#include <thread>

#include "game/characters/CharacterManager.h"
#include "game/persistence/PlaceLooks.h"
#include "game/persistence/StateSaverAndLoader.h"
#include "nrbf/AtomicFile.h"
#include "nrbf/SceneLooks.h"
#include "nrbf/SceneStateFile.h"
#include "tests/game/RealSceneFixture.h"

namespace playhouse::testing {
namespace {

namespace fs = std::filesystem;
using engine::Vec2;

// Each test here starts from a bedroom record with its looks file beside it, spoils or rewrites
// the looks, or kills a process that is writing both, and then reads the result back. The damage
// tests read it back by entering the scene again, the kill test straight from the files.
class LooksFile : public RealSceneFixture {
protected:
    StateSaverAndLoader& saver() { return *StateSaverAndLoader::instance; }
    CharacterManager& leo() { return *object("Leo").getComponent<CharacterManager>(); }
    // The bedroom with Leo out of the bar and dressed in shirt 2, saved.
    void dressLeoAndSave() {
        enter("Bedroom Interior");
        stepSeconds(1.1f);
        lookAt(-2);
        carryCharacter("Leo", {-2, -3.0f});
        step(30);
        // Shirt 2 is not the designed one, so a later visit that shows shirt 1 can only have
        // fallen back to the design. The number alone changes what recordLooks returns, as the
        // kill test below relies on.
        leo().currentShirtNumber = 2;
        leo().ChangeMyShirtTo(2);
        saver().SaveTheState();
        ASSERT_TRUE(fs::exists(nrbf::looksFilePath(saver().statePath()))) << logText();
    }
    void comeBack() {
        enter("Bedroom Interior");
        stepSeconds(1.1f);
    }
};

TEST_F(LooksFile, ABadLooksFileGivesTheDesignedGarmentsAndOneLineWhileTheRecordRestores) {
    struct Case {
        const char* what;
        std::function<void(const fs::path&)> spoil;  // given the looks file
        const char* says;
        bool warning;  // else an ordinary line: no file, or one of an earlier record
    };
    const Case cases[] = {
        {"missing", [](const fs::path& f) { fs::remove(f); }, "there is no", false},
        {"damaged", [](const fs::path& f) { std::ofstream(f) << "\x01\x02 not looks at all"; }, "not a looks file",
         true},
        {"cut short", [](const fs::path& f) { std::ofstream(f) << "playhouse looks 1\ncharacter 2 0 0 Leo\n"; },
         "before the record line", true},
        {"of another record",
         [](const fs::path& f) {
             // This file is well formed, but its record line carries another fingerprint than the
             // saved record's, so it is turned down as a stranger and not as damage.
             std::ofstream(f) << "playhouse looks 1\nrecord 0123456789abcdef\ncharacter 2 0 0 Leo\n";
         },
         "belongs with another record", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        dressLeoAndSave();
        c.spoil(nrbf::looksFilePath(saver().statePath()));
        comeBack();
        EXPECT_EQ(leo().currentShirtNumber, 1) << "Leo's designed shirt";
        EXPECT_TRUE(object("Leo").find("Shirts/Shirt 1")->activeSelf());
        // The x of -2 comes from the drop in dressLeoAndSave, so it shows that the place record
        // was used even though its looks were refused.
        EXPECT_NEAR(object("Leo").worldPosition().x, -2, 1e-3) << "the record restores all the same";
        int lines = 0;
        for (const std::string& line : engine::Log::captured())
            if (line.find("The garments of \"Bedroom Interior\" come back as designed: ") != std::string::npos) {
                ++lines;
                EXPECT_NE(line.find(c.says), std::string::npos) << line;
            }
        EXPECT_EQ(lines, 1) << logText();
        // A damaged file counts as one problem, while a missing or foreign one writes its line
        // without counting as a problem.
        EXPECT_EQ(loggedProblems().size(), c.warning ? 1u : 0u) << logText();
        // Both files have to go, or the next case would enter a bedroom restored from this one
        // instead of the designed one.
        fs::remove(saver().statePath());
        fs::remove(nrbf::looksFilePath(saver().statePath()));
    }
}

TEST_F(LooksFile, AGarmentACharacterDoesNotHaveIsLeftAsDesigned) {
    dressLeoAndSave();
    const fs::path looks = nrbf::looksFilePath(saver().statePath());
    // The looks must carry the fingerprint of exactly these bytes. With any other they would be
    // refused as a whole, and the single garment entries would never be looked at.
    auto record = nrbf::readWholeFile(saver().statePath(), nrbf::kMaxStateFileBytes);
    ASSERT_TRUE(record.ok());
    nrbf::SceneLooks strange = recordLooks(engine());
    for (auto& c : strange.characters)
        if (c.name == "Leo") c.shirt = 99;
    // With Leo's shirt 99 this makes the two bad entries that the log line counts: one garment he
    // lacks and one name nobody has.
    strange.characters.push_back({"Nobody", 0, 0, 0});
    std::ofstream(looks) << nrbf::formatLooksFile(nrbf::recordFingerprint(*record), strange, std::nullopt);
    comeBack();
    EXPECT_EQ(leo().currentShirtNumber, 1);
    EXPECT_TRUE(logContains("2 garment entries name nobody here or a garment they do not have; left as designed"))
        << logText();
}

TEST_F(LooksFile, ASaveKilledBetweenTheTwoFilesLeavesARecordWithItsOwnLooks) {
    enter("Bedroom Interior");
    stepSeconds(1.1f);
    const fs::path file = saver().statePath();
    // Two states of the bedroom: as designed, and Leo moved and dressed in shirt 2.
    const nrbf::MyLevelData recordA = saver().recordScene();
    const nrbf::SceneLooks looksA = recordLooks(engine());
    object("Leo").setWorldPosition({-2, -3, 0});
    leo().currentShirtNumber = 2;
    const nrbf::MyLevelData recordB = saver().recordScene();
    const nrbf::SceneLooks looksB = recordLooks(engine());
    ASSERT_NE(looksA, looksB);
    const auto bytesA = nrbf::writeMyLevelData(recordA), bytesB = nrbf::writeMyLevelData(recordB);
    // Pair A is on disk before the first child starts, so a kill that comes before any write still
    // finds a complete pair.
    ASSERT_TRUE(nrbf::writeStatePair(file, recordA, looksA).ok());

    // The fixed seed repeats the same delays in each run, but where a kill lands in the writing
    // still depends on the machine.
    std::mt19937 random(24);
    int sawA = 0, sawB = 0;
    for (int round = 0; round < 40; ++round) {
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // The child never leaves this loop, so it cannot run on into the rest of the test;
            // only the kill ends it. It starts with pair B, then alternates.
            for (int i = 0;; ++i)
                (void)(i % 2 == 0 ? nrbf::writeStatePair(file, recordB, looksB)
                                  : nrbf::writeStatePair(file, recordA, looksA));
        }
        // The delay runs from 0 to 19,999 microseconds, which spreads the kills over different
        // moments of the writing.
        std::this_thread::sleep_for(std::chrono::microseconds(random() % 20000));
        ::kill(child, SIGKILL);
        ::waitpid(child, nullptr, 0);
        // The child has been waited for by now, so nobody is still writing when the files are
        // read.
        auto bytes = nrbf::readWholeFile(file, nrbf::kMaxStateFileBytes);
        ASSERT_TRUE(bytes.ok()) << "round " << round;
        const bool isA = *bytes == *bytesA;
        ASSERT_TRUE(isA || *bytes == *bytesB) << "round " << round;
        // The lookup is given the record's bytes, so it can only succeed with looks that belong to
        // the record the kill left behind.
        auto looks = nrbf::readLooksFor(file, *bytes);
        ASSERT_TRUE(looks.ok()) << "round " << round << ": " << looks.error().describe();
        EXPECT_EQ(*looks, isA ? looksA : looksB) << "round " << round;
        (isA ? sawA : sawB)++;
    }
    // The counts are printed and not checked, because how the kills divide between the pairs is a
    // matter of timing.
    std::printf("kills: %d left the first pair, %d the second\n", sawA, sawB);
}

}  // namespace
}  // namespace playhouse::testing
