// The grown-up gate played by recorded input (tests/app/replays/grown-up-gate.input, recorded with
// --record in the real window): on the first run's privacy popup a child taps the globe and then a
// wrong key; later a grown-up taps the globe and the three numbers the gate asks for. The built
// program replays it headless, stopping at moments along the way, and the dump's "openedLinks"
// says what left the game by then.

#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "tests/app/ProgramRunner.h"
#include "tests/support/EngineFixture.h"

namespace playhouse::testing {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

const fs::path kSource = PLAYHOUSE_SOURCE_DIR;

class GrownUpGateReplay : public EngineFixture {};

TEST_F(GrownUpGateReplay, TheDumpListsALinkOnlyOnceAGrownUpPassedTheGate) {
    struct Moment {
        const char* name;
        const char* frames;  // "" = to the end of the recording
        json links;
        bool gateShown;
    };
    const std::vector<Moment> moments{
        {"the gate shows after the globe's tap", "200", json::array(), true},
        {"a child's wrong key closed it", "340", json::array(), false},
        {"two of the three numbers tapped", "560", json::array(), true},
        {"all three tapped", "", json::array({"https://playhouse.example/privacy-policy"}), false},
    };
    for (const Moment& m : moments) {
        SCOPED_TRACE(m.name);
        fs::path dumpFile = tempDir() / "dump.json";
        std::vector<std::string> args{"--content",
                                      (kSource / "content").string(),
                                      "--headless",
                                      "--data-dir",
                                      (tempDir() / m.name).string(),
                                      "--replay",
                                      (kSource / "tests/app/replays/grown-up-gate.input").string(),
                                      "--dump",
                                      dumpFile.string()};
        if (*m.frames) args.insert(args.end(), {"--frames", m.frames});
        ProgramRun run = runProgram(args, {"SDL_VIDEODRIVER=dummy", "SDL_AUDIODRIVER=dummy"});
        ASSERT_EQ(run.exitCode, 0) << run.output;
        std::ifstream in(dumpFile);
        std::ostringstream text;
        text << in.rdbuf();
        json dump = json::parse(text.str());
        EXPECT_EQ(dump["scene"], "MainMenu");
        EXPECT_EQ(dump["openedLinks"], m.links);
        bool gate = false;
        for (const json& o : dump["objects"]) gate = gate || o["path"] == "Grown-up Gate";
        EXPECT_EQ(gate, m.gateShown);
    }
}

}  // namespace
}  // namespace playhouse::testing
