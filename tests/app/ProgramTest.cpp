// The built program, run the way tools and bug reports run it: headless, with screenshots,
// dumps, recorded and replayed input, and its answers to bad command lines.

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/render/Sprite.h"
#include "tests/app/ProgramRunner.h"
#include "tests/support/EngineFixture.h"

namespace playhouse::testing {
namespace {

using nlohmann::json;
namespace fs = std::filesystem;

// Runs the built program as a subprocess and judges it by its exit code, its printed text and the
// files it leaves in the test's temporary folder. Most runs go through headless(), which adds the
// test content and a data folder, and their files are read back with readText. Several tests feed
// one run into the next: rectangles in a dump become taps, a recording becomes a replay, and a
// suggested command is handed to a shell. There the first run's exit code is checked before its
// results are used.
const std::string kContent = std::string(PLAYHOUSE_SOURCE_DIR) + "/tests/app";

// A file that cannot be opened gives an empty string and no failure of its own. Callers that
// compare or search the text must therefore make sure that empty does not count as success.
std::string readText(const fs::path& file) {
    std::ifstream in(file);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

class Program : public EngineFixture {
protected:
    // A headless run of the test content, in a data folder of the test's unless one is given.
    ProgramRun headless(std::vector<std::string> args) {
        std::vector<std::string> all{"--content", kContent, "--headless"};
        // The default is added only when the caller has not named a folder, because an option
        // given twice can be refused, as --frames is. Without a folder of their own, the runs of
        // one test share "data".
        if (std::find(args.begin(), args.end(), "--data-dir") == args.end())
            all.insert(all.end(), {"--data-dir", (tempDir() / "data").string()});
        all.insert(all.end(), args.begin(), args.end());
        return runProgram(all);
    }
    fs::path file(const std::string& name) { return tempDir() / name; }
    // Counts the kitchen runs of a test, so that each gets a new folder: data0, data1, data2.
    int runs_ = 0;
};

TEST_F(Program, HeadlessRunWritesAScreenshotAndADumpOfTheScene) {
    auto run = headless({"--scene", "Test Room", "--frames", "3", "--screenshot", file("shot.png").string(), "--dump",
                         file("dump.json").string()});
    // An ASSERT, since everything below reads files that a failed run may not have written.
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(run.output, "") << "the terminal shows only warnings and errors";
    EXPECT_NE(readText(file("data/playhouse.log")).find("session: the scene \"Test Room\" on a screen of 1368x1024"),
              std::string::npos)
        << "the log file in the data folder has every line";
    // The pictures rasterised are in the picture cache's folder, written whole, by the time the
    // program has ended.
    std::vector<std::string> cached;
    // Throws when the folder does not exist, which also fails the test.
    for (const auto& entry : fs::directory_iterator(file("data/cache/pictures")))
        cached.push_back(entry.path().extension());
    EXPECT_GE(cached.size(), 2u) << "the cup and the ball at least";
    // Every name has to end in .raster, so a half-written file left under another ending would be
    // noticed. The cast matches the signed type that count returns.
    EXPECT_EQ(std::count(cached.begin(), cached.end(), ".raster"), static_cast<long>(cached.size()));
    // With neither --frames nor a replay a headless run lasts one frame. --verbose brings to the
    // terminal the kind of session lines the first run kept in its log file.
    auto verbose = headless({"--scene", "Test Room", "--verbose"});
    EXPECT_NE(verbose.output.find("session: ended after frame 1"), std::string::npos) << verbose.output;

    // The sprite loader serves here as a PNG reader; its pixel size is the size of the picture
    // file.
    auto picture = engine::Sprite::load({}, file("shot.png").string());
    ASSERT_TRUE(picture) << "the screenshot is a PNG";
    EXPECT_EQ(picture->pixelSize(), (engine::Vec2{1368, 1024})) << "the scene's reference resolution";

    json dump = json::parse(readText(file("dump.json")));
    EXPECT_EQ(dump["scene"], "Test Room");
    EXPECT_EQ(dump["screen"], json::parse("[1368, 1024]"));
    EXPECT_EQ(dump["camera"]["position"], json::parse("[0, 0, -10]"));
    // The comparison is made in double. A float 5.12 widened to double would be about 5.1199999,
    // so this holds only if the dump writes the short digits.
    EXPECT_EQ(dump["camera"]["orthographicSize"], 5.12) << "floats written with their own short digits";

    std::vector<std::string> paths;
    for (const auto& o : dump["objects"]) paths.push_back(o["path"]);
    EXPECT_EQ(paths, (std::vector<std::string>{"Main Camera", "Floor", "Floor/Shelf", "Floor/Shelf/Point 1",
                                               "Floor/Shelf/Point 2", "Cup", "Ball"}))
        << "every object in hierarchy order, inactive ones too";

    // The fixed indexes from here on rest on the order just checked: 4 is Point 2, 5 is the Cup
    // and 6 is the Ball. A new object in the scene file shifts them.
    const json& point2 = dump["objects"][4];
    for (const char* key : {"path", "name", "tag", "activeSelf", "activeInHierarchy", "parent", "position",
                            "localPosition", "localScale", "renderers", "components"})
        EXPECT_TRUE(point2.contains(key)) << key;
    EXPECT_EQ(point2["name"], "Point 2");
    EXPECT_EQ(point2["parent"], "Floor/Shelf");
    EXPECT_EQ(point2["activeSelf"], false);
    // The first is the place in the world, the second is relative to the parent; they differ here
    // by (2, -2, 0), which comes from the objects above. Both are given although the object is
    // inactive.
    EXPECT_EQ(point2["position"], json::parse("[2.5, -1.8, 0]"));
    EXPECT_EQ(point2["localPosition"], json::parse("[0.5, 0.2, 0]"));
    // An object at the top has null as its parent, not an empty path.
    EXPECT_EQ(dump["objects"][0]["parent"], nullptr);

    const json& cup = dump["objects"][5];
    EXPECT_EQ(cup["localScale"], json::parse("[1.5, 1.5, 1]"));
    EXPECT_EQ(cup["renderers"], json::parse(R"([{"layer": "Default", "order": 3}])"));
    const json& ball = dump["objects"][6];
    ASSERT_EQ(ball["components"].size(), 2u);
    EXPECT_EQ(ball["components"][0]["class"], "SpriteRenderer");
    EXPECT_EQ(ball["components"][0]["fields"]["sprite"], "art/ball.svg");
    EXPECT_EQ(ball["components"][0]["fields"]["sortingLayerName"], "Drag_Layer");
    EXPECT_EQ(ball["components"][1]["class"], "IkCCD2D");
    EXPECT_EQ(ball["components"][1]["fields"]["target"], nullptr) << "an empty reference is null";
}

TEST_F(Program, TheDumpGivesUiRectanglesThatAReplayCanTap) {
    // A screen half the reference: the canvas scales, and the dump says where.
    auto first = headless(
        {"--scene", "Button Room", "--size", "684x512", "--frames", "2", "--dump", file("before.json").string()});
    ASSERT_EQ(first.exitCode, 0) << first.output;
    json dump = json::parse(readText(file("before.json")));
    // Returns a copy of the object's entry. A missing one is reported with ADD_FAILURE because the
    // ASSERT macros return without a value, which a lambda returning json does not allow.
    auto entry = [](const json& d, const std::string& path) {
        for (const json& o : d["objects"])
            if (o["path"] == path) return o;
        ADD_FAILURE() << "no " << path << " in the dump";
        return json();
    };
    const json grow = entry(dump, "Canvas/Grow"), asleep = entry(dump, "Canvas/Asleep");
    // 160 x 100 canvas units at (250, -150) from the middle, at half size.
    EXPECT_EQ(grow["screenRect"], json::parse("[427, 156, 80, 50]"));
    EXPECT_EQ(grow["drawn"], true);
    EXPECT_EQ(grow["interactable"], true);
    EXPECT_EQ(asleep["interactable"], false);
    EXPECT_EQ(entry(dump, "Canvas/Group")["drawn"], false) << "no graphic there: where it would be";
    EXPECT_FALSE(entry(dump, "Main Camera").contains("screenRect")) << "only objects under a canvas";
    EXPECT_FALSE(entry(dump, "Canvas/Picture").contains("interactable")) << "only buttons";

    // Taps in the middle of each button's rectangle: the one that takes taps sizes the picture.
    auto tapScript = [&](const json& button, const std::string& name) {
        // Corner plus half the size is the point to tap, (467, 181) for Grow. It is valid only on
        // a screen of the size the dump was made with, which is why the replay is given the same
        // --size.
        const json& r = button["screenRect"];
        float x = r[0].get<float>() + r[2].get<float>() / 2, y = r[1].get<float>() + r[3].get<float>() / 2;
        // Down and up are on different frames, so the button sees a press and then a release. The
        // unnamed stream is closed at the end of the statement, before the program opens the file.
        // With no end line the run lasts to the last event, frame 3.
        std::ofstream(file(name)) << "2 down 0 " << x << " " << y << "\n3 up 0 " << x << " " << y << "\n";
        auto run = headless({"--scene", "Button Room", "--size", "684x512", "--replay", file(name).string(), "--dump",
                             file(name + ".json").string()});
        EXPECT_EQ(run.exitCode, 0) << run.output;
        return entry(json::parse(readText(file(name + ".json"))), "Canvas/Picture");
    };
    // Each tap is played in a new process from the scene's starting state, so the first tap cannot
    // affect the second result.
    const json sleeping = tapScript(asleep, "asleep.input");
    const json grown = tapScript(grow, "grow.input");
    auto sizeOf = [](const json& picture) { return picture["components"][0]["fields"]["sizeDelta"]; };
    EXPECT_EQ(sizeOf(sleeping), json::parse("[40, 40]")) << "a button that takes no taps";
    EXPECT_EQ(sizeOf(grown), json::parse("[120, 100]")) << "the picture's own size, after the tap";
    EXPECT_EQ(grown["screenRect"][2], 60) << "and drawn at it: 120 canvas units at half size";
}

TEST_F(Program, ScreenFollowsSizeFlagAndPortraitScenes) {
    struct Case {
        std::vector<std::string> args;
        json screen;
    } cases[] = {
        {{"--scene", "Test Room", "--size", "320x200"}, json::parse("[320, 200]")},
        {{"--scene", "Tall Game"}, json::parse("[1024, 1368]")},
    };
    // The loop variable is not const because the output options are added to the row's own
    // arguments. Both rows write the same two files, and the ASSERT on the exit code stops a
    // failed second run from being judged by the first one's output.
    for (auto& c : cases) {
        c.args.insert(c.args.end(), {"--dump", file("d.json").string(), "--screenshot", file("s.png").string()});
        auto run = headless(c.args);
        ASSERT_EQ(run.exitCode, 0) << run.output;
        json dump = json::parse(readText(file("d.json")));
        EXPECT_EQ(dump["screen"], c.screen);
        auto picture = engine::Sprite::load({}, file("s.png").string());
        ASSERT_TRUE(picture);
        EXPECT_EQ(picture->pixelSize().x, c.screen[0].get<float>());
        EXPECT_EQ(picture->pixelSize().y, c.screen[1].get<float>());
    }
}

TEST_F(Program, ReplayedSessionGivesTheSameDumpTwiceAndRecordsTheSameEvents) {
    const std::string script = kContent + "/session.input";
    std::string dumps[2];
    // The second run uses the same data folder as the first, so whatever the first kept there must
    // not change the dump either.
    for (int i = 0; i < 2; ++i) {
        auto dump = file("replay" + std::to_string(i) + ".json");
        auto run = headless({"--scene", "Test Room", "--replay", script, "--record", file("again.input").string(),
                             "--dump", dump.string()});
        ASSERT_EQ(run.exitCode, 0) << run.output;
        dumps[i] = readText(dump);
    }
    // Needed before the comparison: two dumps that could not be read would both be empty, and
    // equal.
    EXPECT_FALSE(dumps[0].empty());
    EXPECT_EQ(dumps[0], dumps[1]);

    // Recording the replay gives the same events, without the comments.
    std::istringstream recorded(readText(file("again.input")));
    std::vector<std::string> events;
    for (std::string line; std::getline(recorded, line);)
        if (!line.empty() && line[0] != '#') events.push_back(line);
    EXPECT_EQ(events, (std::vector<std::string>{"2 down 0 420.5 380", "3 up 0 420.5 380", "5 down 1 100 100",
                                                "6 move 1 150 120.25", "7 move 1 200 140", "8 up 1 200 140",
                                                "9 key back", "9 end"}));
}

TEST_F(Program, ARecordedKitchenSessionReplaysAsLongAsItRanToTheSameDump) {
    // The carrot dragged off the table, then the session goes on well past the last event,
    // while the carrot settles where it was dropped.
    std::ofstream(file("drag.input")) << "5 down 0 1015 445\n6 move 0 950 460\n7 move 0 850 470\n"
                                         "8 move 0 700 480\n9 up 0 700 480\n";
    auto kitchen = [&](std::vector<std::string> args) {
        // Not built on headless(), which is tied to the test content; this session needs the
        // game's own kitchen.
        std::vector<std::string> all{"--content", std::string(PLAYHOUSE_SOURCE_DIR) + "/content", "--headless",
                                     "--scene", "Kitchen Interior"};
        all.insert(all.end(), args.begin(), args.end());
        // Each run starts from an empty data folder of its own, as the first run did.
        all.insert(all.end(), {"--data-dir", file("data" + std::to_string(runs_++)).string()});
        return runProgram(all);
    };
    // The last event is at frame 9 and --frames carries the run on to 75. Both that length and the
    // screen size must end up in the recording, since the replay below is given neither.
    auto live = kitchen({"--replay", file("drag.input").string(), "--frames", "75", "--size", "1600x900", "--record",
                         file("session.input").string(), "--dump", file("live.json").string()});
    ASSERT_EQ(live.exitCode, 0) << live.output;
    std::string recorded = readText(file("session.input"));
    // The newlines on both sides make these matches of whole lines; a bare "75 end" would also be
    // found inside "175 end".
    EXPECT_NE(recorded.find("\n1 window 1600 900\n"), std::string::npos) << recorded;
    EXPECT_NE(recorded.find("\n75 end\n"), std::string::npos) << recorded;

    auto replay = kitchen({"--replay", file("session.input").string(), "--dump", file("replay.json").string()});
    ASSERT_EQ(replay.exitCode, 0) << replay.output;
    std::string liveDump = readText(file("live.json")), replayDump = readText(file("replay.json"));
    EXPECT_EQ(json::parse(replayDump)["screen"], json::parse("[1600, 900]")) << "the recorded screen, without --size";
    EXPECT_EQ(replayDump, liveDump);

    // Cut short before the end line, the same recording stops at its last event: another state.
    std::string cut = recorded.substr(0, recorded.find("75 end"));
    std::ofstream(file("cut.input")) << cut;
    auto shorter = kitchen({"--replay", file("cut.input").string(), "--dump", file("cut.json").string()});
    ASSERT_EQ(shorter.exitCode, 0) << shorter.output;
    // Gives the equality above its meaning: if the dump did not depend on how long the session
    // ran, a replay of the wrong length would pass as well.
    EXPECT_NE(readText(file("cut.json")), liveDump) << "the dump shows how long the session ran";
}

TEST_F(Program, AReplayThatIsNotARecordingIsRefusedInOneLineNamingTheFirstBadLine) {
    std::ofstream(file("nan.input")) << "1 down 0 10 10\n2 move 0 nan 10\n3 up 0 10 10\n";
    fs::create_directories(file("a folder"));
    struct Case {
        std::string replay;
        // What follows "playhouse: " at the start of the output. The third row replays the
        // program's own binary, which has to be refused at its first line without its bytes being
        // printed.
        std::string says;
    } cases[] = {
        {file("nan.input").string(), file("nan.input").string() + ":2: expected \"FRAME move FINGER X Y\""},
        {file("a folder").string(), file("a folder").string() + " is a folder, not a recording"},
        {PLAYHOUSE_PROGRAM, std::string(PLAYHOUSE_PROGRAM) + ":1: not a line of text"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.replay);
        auto run = headless({"--scene", "Test Room", "--replay", c.replay});
        EXPECT_EQ(run.exitCode, 1) << run.output;
        EXPECT_EQ(run.output.rfind("playhouse: " + c.says, 0), 0u) << run.output;
        // Exactly one newline: the message is a finished line with nothing after it.
        EXPECT_EQ(std::count(run.output.begin(), run.output.end(), '\n'), 1) << run.output;
    }
}

TEST_F(Program, WithoutADisplayItSuggestsAHeadlessRunOfTheSameCommandThatWorks) {
    // Holds what a shell still acts on inside double quotes: the quote itself, $, the backquote
    // and the backslash. Unless the suggestion escapes them all, the dump lands under another name
    // or the command does not parse.
    const fs::path awkward = file("a dump \"quoted\" $HOME `x` \\ end.json");
    // This replay lasts to frame 700. A suggestion that put its own short length on it would end
    // the run before the key, and the recording would lack the line looked for.
    std::ofstream(file("long.input")) << "700 key back\n";
    struct Written {
        fs::path file;  // where the suggested run is started, unless absolute
        // Text that must be in the file. An empty string is found in any text, so those rows ask
        // only that the file exists.
        std::string contains;
    };
    struct Case {
        const char* what;
        std::vector<std::string> args;
        std::vector<Written> written;
    } cases[] = {
        {"words a shell would split or expand",
         {"--scene", "Test Room", "--dump", awkward.string()},
         {{awkward, "\"Test Room\""}, {"frame.png", ""}}},
        {"its own length and screenshot",
         {"--scene", "Test Room", "--frames", "2", "--screenshot", "my shot.png"},
         {{"my shot.png", ""}}},
        {"a replay longer than the suggested length",
         {"--scene", "Test Room", "--replay", file("long.input").string(), "--record", file("again.input").string()},
         {{file("again.input"), "700 key back"}}},
    };
    const std::string programDir = fs::path(PLAYHOUSE_PROGRAM).parent_path().string();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<std::string> args{"--content", kContent, "--data-dir", file("data").string()};
        args.insert(args.end(), c.args.begin(), c.args.end());
        // No --headless here, and SDL's dummy video driver counts as having no display, so the
        // program must refuse and print its suggestion.
        auto refused = runProgram(args, {"SDL_VIDEODRIVER=dummy"});
        ASSERT_EQ(refused.exitCode, 1) << refused.output;
        const std::string marker = "run without one: ";
        size_t at = refused.output.find(marker);
        ASSERT_NE(at, std::string::npos) << refused.output;
        // The command is what stands between the marker and the end of that line.
        std::string suggestion = refused.output.substr(at + marker.size());
        suggestion = suggestion.substr(0, suggestion.find('\n'));

        // A folder for each case, so that a relative name such as "my shot.png" cannot be
        // satisfied by a file from another case.
        fs::path where = file(std::string("run ") + c.what);
        fs::create_directories(where);
        // The first argument after the script of sh -c becomes $0. The folder's name has spaces,
        // and this way it reaches cd without being pasted into the script. The program's folder is
        // put at the front of PATH so that the suggestion can name the program alone.
        auto run = runCommand({"/bin/sh", "-c", "cd \"$0\" && " + suggestion, where.string()},
                              {"PATH=" + programDir + ":" + std::getenv("PATH")});
        EXPECT_EQ(run.exitCode, 0) << suggestion << "\n" << run.output;
        for (const auto& w : c.written) {
            // Joining with an absolute path gives that path and drops the folder, so the awkward
            // dump and again.input are looked for where the command named them.
            fs::path written = where / w.file;
            // Existence is checked apart from the content, because readText gives an empty string
            // for a missing file and the rows with empty text would then pass.
            EXPECT_TRUE(fs::exists(written)) << written << " after " << suggestion;
            EXPECT_NE(readText(written).find(w.contains), std::string::npos) << written;
        }
    }
}

TEST_F(Program, BadStartsSayWhatIsWrongAndHowToGoOn) {
    struct Case {
        std::vector<std::string> args;
        // False starts the program without --headless on the dummy video driver, to reach the
        // answer given when there is no display.
        bool headlessRun;
        // 2 is for a command line that cannot be accepted as written, 1 for one that is understood
        // but cannot be carried out. The largest seed, 2^64 - 1, runs and gives 0; one more is
        // refused with 2.
        int exitCode;
        std::string says;
    } cases[] = {
        {{"--scene", "Test Room"}, false, 1, "--headless"},  // the tests run without a display
        {{}, true, 1, "--scene NAME"},                       // no "MainMenu" in this content yet
        {{"--scene", "Attic"}, true, 1, "no scene \"Attic\" in"},
        {{"--scene", "Attic"}, true, 1, "the scenes are \"Button Room\", \"Tall Game\", \"Test Room\""},
        {{"--scene", "Test Room", "--size", "wide"}, true, 2, "--size: expected WxH"},
        {{"--scene", "Test Room", "--size", "9000x100"}, true, 2, "too large: at most 8192 pixels a side"},
        {{"--scene", "Test Room", "--size", "99999999999x1"}, true, 2, "too large"},
        {{"--scene", "Test Room", "--frames", "0"},
         true,
         2,
         "--frames: expected a whole number of frames from 1, found \"0\""},
        {{"--scene", "Test Room", "--frames", "abc"}, true, 2, "found \"abc\""},
        {{"--scene", "Test Room", "--frames", "2.5"}, true, 2, "found \"2.5\""},
        {{"--scene", "Test Room", "--seed", "-1"},
         true,
         2,
         "--seed: expected a whole number from 0 to 18446744073709551615"},
        {{"--scene", "Test Room", "--seed", "18446744073709551616"}, true, 2, "--seed"},
        {{"--scene", "Test Room", "--seed", "18446744073709551615"}, true, 0, ""},
        {{"--scene", "Test Room", "--colour"}, true, 2, "--colour"},
        {{"--scene", "Test Room", "--data-dir", "/proc/1"}, true, 1, "--data-dir \"/proc/1\": nothing can be written"},
        {{"--scene", "Test Room", "--data-dir", PLAYHOUSE_PROGRAM + std::string("/data")},
         true,
         1,
         "cannot be created"},
        {{"--scene", "Test Room", "--replay", "/nonexistent/input"}, true, 1, "cannot read /nonexistent/input"},
        {{"--scene", "Test Room", "--dump", "/nonexistent/dir/d.json"}, true, 1, "the dump cannot be written"},
        {{"--scene", "Test Room", "--data-dir", "/"}, true, 1, "--data-dir \"/\": the root folder cannot hold"},
        {{"--scene", "Test Room", "--data-dir", " "}, true, 1, "a folder name cannot be only blanks"},
        {{"--scene", "Test Room", "--data-dir", "-"}, true, 1, "a folder name cannot start with \"-\""},
        {{"--scene", "Attic\nRoom\x1b[2J"}, true, 1, "no scene \"Attic\\nRoom\\x1b[2J\" in"},
        // A requested output that cannot be written is a failure, whatever is in the way.
        {{"--scene", "Test Room", "--screenshot", "/dev/full"}, true, 1, "the screenshot cannot be written: /dev/full"},
        {{"--scene", "Test Room", "--dump", "/dev/full"}, true, 1, "the dump cannot be written: /dev/full"},
        {{"--scene", "Test Room", "--record", "/dev/full"}, true, 1, "the recording cannot be written"},
    };
    for (const auto& c : cases) {
        // The lambda is called on the spot, so that run gets its value from one expression in both
        // cases.
        auto run = c.headlessRun ? headless(c.args) : [&] {
            std::vector<std::string> all{"--content", kContent};
            all.insert(all.end(), c.args.begin(), c.args.end());
            return runProgram(all, {"SDL_VIDEODRIVER=dummy"});
        }();
        EXPECT_EQ(run.exitCode, c.exitCode) << run.output;
        EXPECT_NE(run.output.find(c.says), std::string::npos) << run.output;
        // A refusal is a single line. The row that succeeds is left out because a good run need
        // not print anything.
        if (c.exitCode != 0) {
            EXPECT_EQ(std::count(run.output.begin(), run.output.end(), '\n'), 1) << run.output;
        }
    }
    auto noDisplay = runProgram({"--content", kContent, "--scene", "Test Room"}, {"SDL_VIDEODRIVER=dummy"});
    EXPECT_EQ(std::count(noDisplay.output.begin(), noDisplay.output.end(), '\n'), 1) << "one line:\n"
                                                                                     << noDisplay.output;

    // Checked after the loop, when three runs have been told to write there. On Linux each write
    // to /dev/full fails for lack of space; a program that wrote a new file and moved it into
    // place would have put an ordinary file here.
    EXPECT_TRUE(fs::is_character_file("/dev/full")) << "a device is written to, never replaced";
    // For the subprocess /dev/stdout is the output being collected, so the dump turns up in it. It
    // is searched, not parsed, because standard error is mixed into the same text.
    auto toTheTerminal = headless({"--scene", "Test Room", "--dump", "/dev/stdout"});
    EXPECT_EQ(toTheTerminal.exitCode, 0);
    EXPECT_NE(toTheTerminal.output.find("\"scene\": \"Test Room\""), std::string::npos) << toTheTerminal.output;

    // Help is asked for with no content or data folder, and has to answer without them.
    auto help = runProgram({"--help"});
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_NE(help.output.find("--replay"), std::string::npos);
}

}  // namespace
}  // namespace playhouse::testing
