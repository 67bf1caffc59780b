// A session in this process: input replayed and recorded frame by frame, the frames a run
// lasts, and the dump that records what the input did.

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "app/Session.h"
#include "app/StateDump.h"
#include "engine/core/Reflection.h"
#include "engine/render/Bone2D.h"
#include "engine/render/IkCCD2D.h"
#include "engine/platform/Platform.h"
#include "tests/support/EngineFixture.h"

namespace playhouse::testing {

// Remembers what the pointer and the back key did, in reflected fields the dump shows.
class PointerTrail : public engine::Component {
public:
    // Counts presses rather than held frames, so a press, a drag and a release add one.
    int presses = 0;
    int firstPressFrame = 0;
    int backKeys = 0;
    // Stays at the last position seen while the pointer was down, and at zero if it was not held
    // at all.
    engine::Vec3 lastHeld;

    static void reflect(engine::ClassBuilder<PointerTrail>& c) {
        c.field("presses", &PointerTrail::presses);
        c.field("firstPressFrame", &PointerTrail::firstPressFrame);
        c.field("backKeys", &PointerTrail::backKeys);
        c.field("lastHeld", &PointerTrail::lastHeld);
    }
    void frameStep() override {
        const auto& input = engine().input();
        // The increment sits after the &&, so each press is counted but only the one that makes
        // the count 1 stores its frame. With a press in frames 2 and 4, presses ends at 2 and
        // firstPressFrame stays 2.
        if (input.pointerPressedThisFrame() && ++presses == 1) firstPressFrame = static_cast<int>(engine().time().frameCount);
        if (input.pointerHeld()) lastHeld = input.pointerPosition();
        if (input.backKeyPressedThisFrame()) ++backKeys;
    }
};
PLAYHOUSE_REGISTER_COMPONENT(PointerTrail)

// Hears the app's life: what a save service answers, and the game time it heard it at.
class LifeListener : public engine::Component {
public:
    int quits = 0;
    std::vector<std::pair<bool, double>> pauses;  // (gone to the background, scaled time)
    int quitAtFrame = 0;                          // asks the app to quit in that frame, as a quit button does

    void frameStep() override {
        // Zero means no quit is asked for, so a listener left at its default only listens.
        if (quitAtFrame && engine().time().frameCount == quitAtFrame) engine::Platform::quit();
    }
    void onApplicationQuit() override { ++quits; }
    void onApplicationPause(bool paused) override { pauses.emplace_back(paused, engine().time().time); }
};

namespace {

using app::InputEvent;
using Kind = InputEvent::Kind;

// Each test fills in options, calls begin(), steps frames by hand if it needs to, then calls
// runToEnd() and checks the returned dump, the trail or the recorded file.
class SessionRun : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        useContentDir(std::filesystem::path(PLAYHOUSE_SOURCE_DIR) / "tests/app");
        options.scene = "Test Room";
        options.headless = true;
    }
    // Starts the session on a fresh engine and puts a PointerTrail in the scene.
    app::Session& begin() {
        useContentDir(std::filesystem::path(PLAYHOUSE_SOURCE_DIR) / "tests/app");
        session = std::make_unique<app::Session>(engine(), options);
        std::string error;
        // These are EXPECT and not ASSERT because a gtest ASSERT returns without a value, which a
        // function returning a reference cannot do.
        EXPECT_TRUE(session->prepare(error)) << error;
        EXPECT_TRUE(session->loadStartScene(error)) << error;
        // Made after the start scene is loaded. Each begin() points trail at a new component, so a
        // pointer kept from an earlier run must not be used.
        trail = &make("Trail").addComponent<PointerTrail>();
        return *session;
    }
    // Steps whatever frames are left, so it also completes a run whose first frames a test stepped
    // itself. The state is dumped after finish(), as text, so two runs can be compared with one
    // string comparison.
    std::string runToEnd() {
        while (!session->finished()) session->stepFrame();
        std::string error;
        EXPECT_TRUE(session->finish(nullptr, error)) << error;
        return app::dumpState(engine()).dump();
    }
    std::filesystem::path writeScript(const std::string& text) {
        auto file = tempDir() / "script.input";
        // The temporary stream is closed at the end of this statement, so the text is in the file
        // before a session opens it. A second call overwrites the first script.
        std::ofstream(file) << text;
        return file;
    }

    // Handed to the session inside begin(), so a test changes them before that call. They carry
    // over from one begin() to the next within a test.
    app::AppOptions options;
    std::unique_ptr<app::Session> session;
    PointerTrail* trail = nullptr;
};

// Each line starts with the frame it belongs to: pressed in frame 2, moved in 4, released in 5,
// back key in 6.
const char* kScript = "2 down 0 100 200\n4 move 0 150 220\n5 up 0 150 220\n6 key back\n";

TEST_F(SessionRun, ReplayAppliesEachFramesEventsBeforeThatFrameAndRepeatsExactly) {
    options.replay = writeScript(kScript);
    begin();
    std::string first = runToEnd();
    EXPECT_EQ(session->framesStepped(), 6) << "a headless replay lasts up to its last event's frame";
    EXPECT_EQ(trail->firstPressFrame, 2);
    EXPECT_EQ(trail->lastHeld, (engine::Vec3{150, 220, 0}));
    EXPECT_EQ(trail->backKeys, 1);

    begin();
    EXPECT_EQ(runToEnd(), first) << "the same replay gives the same dump";

    // Only y differs, 221 instead of 220. It reaches the dump through the reflected lastHeld.
    options.replay = writeScript("2 down 0 100 200\n4 move 0 150 221\n5 up 0 150 221\n6 key back\n");
    begin();
    EXPECT_NE(runToEnd(), first) << "the dump shows what the input did";
}

TEST_F(SessionRun, RecordingWritesLiveInputForTheNextFrameAndReplaysToTheSameState) {
    options.record = tempDir() / "live.input";
    options.frames = 5;
    begin();
    session->stepFrame();
    // One frame has been stepped, so the event is recorded under frame 2 and the trail sees the
    // press there.
    session->liveInput(Kind::Down, 0, {30, 40});  // arrives before frame 2
    session->stepFrame();
    session->liveInput(Kind::Move, 0, {31.5f, 40});
    session->stepFrame();
    session->liveInput(Kind::Up, 0, {31.5f, 40});
    // Three frames are done already, so this steps the last two of the five.
    std::string live = runToEnd();
    EXPECT_EQ(trail->firstPressFrame, 2);

    std::ifstream in(options.record);
    std::ostringstream text;
    text << in.rdbuf();
    EXPECT_NE(text.str().find("# playhouse input of the scene \"Test Room\""), std::string::npos);
    EXPECT_NE(text.str().find("2 down 0 30 40\n3 move 0 31.5 40\n4 up 0 31.5 40\n"), std::string::npos) << text.str();

    options.replay = options.record;
    // The second run reads this file, so recording is turned off. Clearing frames as well leaves
    // the recording alone to say how long the run is: 5 frames, though its last event is in frame
    // 4.
    options.record.clear();
    options.frames.reset();
    begin();
    EXPECT_EQ(runToEnd(), live) << "the recording replays the session exactly";
    EXPECT_EQ(session->framesStepped(), 5) << "as long as it ran, past its last event";
}

TEST_F(SessionRun, LiveInputWaitsWhileAReplayStillHasEvents) {
    options.replay = writeScript("3 key back\n");
    // Keeps the run going past the replay's only event in frame 3, so there are frames left for
    // live input.
    options.frames = 6;
    begin();
    session->liveInput(Kind::Down, 0, {1, 1});  // ignored: the replay is not done
    session->stepFrame();
    session->stepFrame();
    session->stepFrame();
    session->liveInput(Kind::Down, 0, {5, 5});  // the replay is done: taken
    runToEnd();
    // Had the early press been taken too, the first press would have been in frame 1 and not in
    // frame 4.
    EXPECT_EQ(trail->presses, 1);
    EXPECT_EQ(trail->firstPressFrame, 4);
    EXPECT_EQ(trail->backKeys, 1);
}

TEST_F(SessionRun, TheAppsLifeReachesTheGameAfterItsFrameAndACloseEndsTheRun) {
    struct Case {
        const char* what;
        const char* script;
        int quitAtFrame;
        long stepped;
        int quits;
        size_t pauses;
    } cases[] = {
        {"closed by the window", "4 app close\n9 key back\n", 0, 4, 1, 0},
        {"its own quit button", "9 key back\n", 3, 3, 1, 0},
        {"to the background and back", "3 app background\n6 app foreground\n9 key back\n", 0, 9, 0, 2},
        {"a run that only ends", "9 key back\n", 0, 9, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The quit is asked for through a static function and not through the session, so each
        // case starts from a reset platform.
        engine::Platform::resetForTests();
        options.replay = writeScript(c.script);
        options.record = tempDir() / "again.input";
        begin();
        // Added after begin(), which loads the scene, and before the first frame is stepped, so
        // that quitAtFrame is set in time.
        LifeListener& life = make("Life").addComponent<LifeListener>();
        life.quitAtFrame = c.quitAtFrame;
        runToEnd();
        EXPECT_EQ(session->framesStepped(), c.stepped);
        EXPECT_EQ(life.quits, c.quits);
        // An ASSERT because the lines below index into pauses.
        ASSERT_EQ(life.pauses.size(), c.pauses);
        if (c.pauses == 2) {
            EXPECT_TRUE(life.pauses[0].first);
            EXPECT_FALSE(life.pauses[1].first);
            EXPECT_EQ(life.pauses[0].second, life.pauses[1].second) << "no game time passes in the background";
            // The pause is heard after frame 3 and the return after frame 6, so of 9 frames
            // stepped only 1 to 3 and 7 to 9 move the clock: 6 / 60 = 0.1 seconds.
            EXPECT_NEAR(engine().time().time, 6 / 60.0, 1e-6) << "frames 4 to 6 stood still";
        }
        std::ifstream recorded(options.record);
        std::string text((std::istreambuf_iterator<char>(recorded)), std::istreambuf_iterator<char>());
        // The game's own quit in frame 3 must not appear as an app event in the recording; only
        // cases whose script holds one expect it.
        const bool recordsItsApp = std::string(c.script).find(" app ") != std::string::npos;
        EXPECT_EQ(text.find(" app ") != std::string::npos, recordsItsApp) << text;
    }
}

TEST_F(SessionRun, HowLongARunLasts) {
    struct Case {
        bool headless;
        std::optional<long> frames;
        const char* script;
        long stepped;
    } cases[] = {
        {true, std::nullopt, nullptr, 1},   // headless alone: one frame
        {true, 4, nullptr, 4},
        {true, std::nullopt, "9 key back\n", 9},
        {true, 3, "9 key back\n", 3},       // --frames wins over the replay
    };
    for (const auto& c : cases) {
        options.headless = c.headless;
        options.frames = c.frames;
        // An empty path stands for no replay. All three options are set in each case because they
        // outlive the loop's turn.
        options.replay = c.script ? writeScript(c.script) : std::filesystem::path();
        begin();
        runToEnd();
        EXPECT_EQ(session->framesStepped(), c.stepped);
    }
}

TEST_F(SessionRun, TheScreenTakesTheWindowsShapeAndTheRecordingReplaysItsChanges) {
    options.record = tempDir() / "window.input";
    options.headless = false;
    options.frames = 4;
    // Stops before the scene is loaded, unlike begin(), so a window size can arrive between
    // prepare() and loadStartScene(). It makes no PointerTrail, so trail must not be used in this
    // test.
    auto start = [&] {
        useContentDir(std::filesystem::path(PLAYHOUSE_SOURCE_DIR) / "tests/app");
        session = std::make_unique<app::Session>(engine(), options);
        std::string error;
        ASSERT_TRUE(session->prepare(error)) << error;
    };
    // Asks engine() anew on each call, so it reads the engine of the latest start().
    auto screen = [&] { return app::ScreenSize{engine().screen().width, engine().screen().height}; };
    start();
    session->windowResized({1600, 900});
    EXPECT_EQ(screen(), (app::ScreenSize{1600, 900})) << "before the scene is built";
    std::string error;
    ASSERT_TRUE(session->loadStartScene(error)) << error;
    session->stepFrame();
    // Arrives between frames 1 and 2: the screen keeps 1600 by 900 until the next step takes the
    // new size.
    session->windowResized({800, 1000});
    EXPECT_EQ(screen(), (app::ScreenSize{1600, 900})) << "a frame is stepped at one size";
    session->stepFrame();
    EXPECT_EQ(screen(), (app::ScreenSize{800, 599})) << "a portrait window shows the whole scene, letterboxed";
    std::string live = runToEnd();

    options.replay = options.record;
    options.record.clear();
    start();
    session->windowResized({300, 300});  // the replay's sizes win over the window's
    ASSERT_TRUE(session->loadStartScene(error)) << error;
    session->stepFrame();
    EXPECT_EQ(screen(), (app::ScreenSize{1600, 900}));
    EXPECT_EQ(runToEnd(), live);

    options.replay.clear();
    options.width = 640;
    options.height = 480;
    start();
    session->windowResized({1600, 900});
    ASSERT_TRUE(session->loadStartScene(error)) << error;
    runToEnd();
    EXPECT_EQ(screen(), (app::ScreenSize{640, 480})) << "--size fixes the screen, whatever the window";
}

TEST_F(SessionRun, DumpWritesReferencesAsPathsAndEmptyOnesAsNull) {
    begin();
    auto& bone = make("Bone", &make("Arm")).addComponent<engine::Bone2D>();
    auto& reaching = make("Goal").addComponent<engine::IkCCD2D>();
    reaching.target = &bone;
    make("Idle Goal").addComponent<engine::IkCCD2D>();
    nlohmann::ordered_json dump = app::dumpState(engine());
    // Captures dump by reference, so after dump is assigned again below the same lambda searches
    // the new one. A missing path fails the test and yields null.
    auto entry = [&](const std::string& path) -> nlohmann::ordered_json {
        for (const auto& o : dump["objects"])
            if (o["path"] == path) return o;
        ADD_FAILURE() << "no object " << path;
        return {};
    };
    EXPECT_EQ(entry("Arm/Bone")["parent"], "Arm");
    EXPECT_EQ(entry("Goal")["components"][0]["fields"]["target"], "Arm/Bone");
    EXPECT_EQ(entry("Idle Goal")["components"][0]["fields"]["target"], nullptr);
    EXPECT_EQ(entry("Trail")["components"][0]["class"], "PointerTrail");
    EXPECT_EQ(entry("Trail")["components"][0]["fields"]["lastHeld"], nlohmann::ordered_json::parse("[0, 0, 0]"));

    // Destroyed at once, with no frame stepped in between, while the goal's target has not been
    // cleared by the test.
    engine().destroyNow(bone.sceneObject());
    dump = app::dumpState(engine());
    EXPECT_EQ(entry("Goal")["components"][0]["fields"]["target"], nullptr) << "a destroyed target reads as empty";
}

}  // namespace
}  // namespace playhouse::testing
