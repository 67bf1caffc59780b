// The text form of a session's input: reading, writing and handing events to the engine.

#include <gtest/gtest.h>

#include "app/InputScript.h"
#include "engine/core/Log.h"

namespace playhouse::app {
namespace {

using Kind = InputEvent::Kind;

// Drives the text form of recorded input both ways: text is parsed into events, events are
// formatted back into lines, a replay hands events out frame by frame, and single events are
// applied to an engine Input. parsed() is the shared way in for text that must be accepted; a
// refusal becomes a test failure carrying the parser's message, and an empty script is returned so
// the test can go on. Scripts that must be refused go to parseInputScript directly, because those
// tests judge the error text or the refusal itself.
InputScript parsed(const std::string& text) {
    std::string error;
    auto script = parseInputScript(text, "s.input", &error);
    EXPECT_TRUE(script) << error;
    return script ? *script : InputScript{};
}

TEST(InputScript, ReadsEveryKindOfLineAndSkipsCommentsAndBlanks) {
    // The spacing varies on purpose: leading blanks, runs of blanks and a trailing comment must
    // not change what is read. The number 1e2 must come out as 100, and the two events of frame 3
    // must keep the order in which they are written.
    InputScript script = parsed("# a session\n"
                                "\n"
                                "1 window 800 600\n"
                                "1 down 0 10 20\n"
                                "  2   move 0 11.5 20.25   # trailing comment\n"
                                "3 up 0 12 -4\n"
                                "3 down 2 1e2 0\n"
                                "4 key back\n"
                                "5 app background\n"
                                "7 app foreground\n"
                                "9 app close\n"
                                "9 end\n");
    // The values are given in the order frame, kind, finger, position, window size, app change.
    // Trailing ones left out keep their defaults, so a parser that filled in a field the line does
    // not have would fail the comparison.
    std::vector<InputEvent> expected{{1, Kind::Window, 0, {}, {800, 600}},
                                     {1, Kind::Down, 0, {10, 20}},
                                     {2, Kind::Move, 0, {11.5f, 20.25f}},
                                     {3, Kind::Up, 0, {12, -4}},
                                     {3, Kind::Down, 2, {100, 0}},
                                     {4, Kind::Back, 0, {}},
                                     {5, Kind::App, 0, {}, {}, AppChange::Background},
                                     {7, Kind::App, 0, {}, {}, AppChange::Foreground},
                                     {9, Kind::App, 0, {}, {}, AppChange::Close}};
    EXPECT_EQ(script.events, expected);
    // The end is kept beside the events, not among them. It may share its frame with the last
    // event, here 9.
    EXPECT_EQ(script.endFrame, 9);
    EXPECT_FALSE(parsed("1 down 0 1 1\n").endFrame) << "a recording cut short has no end";
}

TEST(InputScript, TheFirstBadLineRefusesTheScriptNamingItInOneLine) {
    struct Case {
        const char* line;
        // A piece of the message, not the whole of it. In the last row the literal is split after
        // \x7f because a hex escape takes in all hex digits that follow, and the E would become
        // part of it.
        const char* says;
    } cases[] = {
        {"0 down 0 1 1", "frame number from 1"},
        {"x down 0 1 1", "found \"x\""},
        {"5 press 0 1 1", "found \"press\""},
        {"5 down 0 1", "FINGER X Y"},
        {"5 down -1 1 1", "FINGER X Y"},
        {"5 down 0 one 1", "FINGER X Y"},
        {"5 down 0 nan 1", "finite"},
        {"5 move 0 1 inf", "finite"},
        {"5 up 0 -inf 1", "finite"},
        {"5 key", "key back"},
        {"5 key home", "key back"},
        {"5 up 0 1 1 1", "FINGER X Y"},
        {"5 window 0 600", "window W H"},
        {"5 window 9000 600", "window W H"},
        {"5 end now", "FRAME end"},
        {"5 app", "FRAME app close"},
        {"5 app sleep", "FRAME app close"},
        {"1 end", "before its events"},
        {"5", "found \"\""},
        {"5 down 0 1 1\x01", "not a line of text"},
        {"\x7f" "ELF\x02\x01\x01", "not a line of text"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        // The tested line comes third, between good ones, so the reported number shows that lines
        // are counted from 1. The row "1 end" also needs the event of frame 2 above it: that is
        // what makes its end too early.
        std::string text = "1 down 0 1 1\n2 up 0 1 1\n" + std::string(c.line) + "\n3 key back\n";
        std::string error;
        EXPECT_FALSE(parseInputScript(text, "bad.input", &error));
        // rfind with position 0 can match at the very start alone, so this asks whether the
        // message begins with the file name and line.
        EXPECT_EQ(error.rfind("bad.input:3: ", 0), 0u) << error;
        EXPECT_NE(error.find(c.says), std::string::npos) << error;
        EXPECT_EQ(error.find('\n'), std::string::npos) << error;
    }
    std::string error;
    // The third line would be good on its own, and its frame is later than the end; its place
    // after the end line is what refuses it.
    EXPECT_FALSE(parseInputScript("1 down 0 1 1\n4 end\n5 up 0 1 1\n", "late.input", &error));
    EXPECT_EQ(error, "late.input:3: a line after the \"FRAME end\" line");
}

TEST(InputScript, LinesOutOfOrderAreMovedToTheirFrame) {
    // The warning is logged while the text is parsed, so the capture has to be running before that
    // and must not stop until the check has looked at it.
    engine::Log::startCapture();
    auto events = parsed("5 down 0 1 1\n2 down 1 2 2\n5 up 0 1 1\n2 up 1 2 2\n").events;
    ASSERT_EQ(events.size(), 4u);
    // Frames 5, 2, 5, 2 become 2, 2, 5, 5. Within a frame the written order has to survive, or
    // finger 1 would be lifted before it was put down.
    EXPECT_EQ(events[0], (InputEvent{2, Kind::Down, 1, {2, 2}}));
    EXPECT_EQ(events[1], (InputEvent{2, Kind::Up, 1, {2, 2}}));
    EXPECT_EQ(events[2], (InputEvent{5, Kind::Down, 0, {1, 1}}));
    EXPECT_TRUE(engine::Log::capturedContains("s.input:2: frame 2 comes after frame 5"));
    engine::Log::stopCapture();
    std::string error;
    EXPECT_FALSE(parseInputScript("7 down 0 1 1\n3 up 0 1 1\n5 end\n", "o.input", &error))
        << "the end comes after every event, not only the last line's";
}

TEST(InputScript, WrittenLinesReadBackExactly) {
    std::vector<InputEvent> events{{7, Kind::Down, 3, {0.1f, 1023.999f}}, {8, Kind::Move, 3, {1e-7f, 333.333333f}},
                                   {9, Kind::Up, 3, {-0.0f, 5}}, {12, Kind::Back, 0, {}},
                                   {12, Kind::Window, 0, {}, {1920, 1080}},
                                   {13, Kind::App, 0, {}, {}, AppChange::Background}};
    std::string text;
    // formatInputEvent gives a line without its newline, so the loop adds one to make a script
    // that can be parsed.
    for (const auto& e : events) text += formatInputEvent(e) + "\n";
    EXPECT_EQ(parsed(text).events, events);
    // 0.1f has no exact binary value; it is written with the few digits that identify it, not as
    // 0.100000001.
    EXPECT_EQ(formatInputEvent(events[0]), "7 down 3 0.1 1023.999");
    EXPECT_EQ(formatInputEvent(events[3]), "12 key back");
    EXPECT_EQ(formatInputEvent(events[4]), "12 window 1920 1080");
    EXPECT_EQ(formatInputEvent(events[5]), "13 app background");
}

TEST(InputReplay, HandsOutEachFramesEventsOnceAndEndsWhereTheSessionDid) {
    InputReplay replay;
    replay.setScript({{{2, Kind::Down, 0, {}}, {2, Kind::Move, 0, {}}, {4, Kind::Up, 0, {}}}, std::nullopt});
    EXPECT_EQ(replay.lastFrame(), 4);
    // Asking for a frame hands out what is due up to it and uses it up: nothing at 1, two events
    // at 2, none when 2 is asked again. The jump to 9 still delivers the event of frame 4, so
    // skipped frames lose no input.
    EXPECT_TRUE(replay.eventsUpTo(1).empty());
    EXPECT_EQ(replay.eventsUpTo(2).size(), 2u);
    EXPECT_TRUE(replay.eventsUpTo(2).empty());
    EXPECT_FALSE(replay.finished());
    EXPECT_EQ(replay.eventsUpTo(9).size(), 1u);
    EXPECT_TRUE(replay.finished());

    // A second script replaces the first and starts afresh. Its end line wins over its last event,
    // so the replay lasts to frame 30 and not to frame 2.
    replay.setScript({{{2, Kind::Down, 0, {}}}, 30});
    EXPECT_EQ(replay.lastFrame(), 30);
    EXPECT_TRUE(replay.endsRecordedSession());
}

TEST(InputEvents, ReachTheEnginesInputAsFingersAndTheBackKey) {
    engine::Input input;
    // Both events arrive before beginFrame, which opens the frame whose checks must report them.
    // The release further down is likewise applied before the second beginFrame.
    applyInputEvent({1, Kind::Down, 0, {10, 20}}, input);
    applyInputEvent({1, Kind::Back, 0, {}}, input);
    input.beginFrame();
    ASSERT_EQ(input.touchCount(), 1);
    EXPECT_EQ(input.touch(0).position, (engine::Vec2{10, 20}));
    EXPECT_TRUE(input.pointerPressedThisFrame());
    EXPECT_TRUE(input.backKeyPressedThisFrame());
    applyInputEvent({2, Kind::Up, 0, {12, 20}}, input);
    input.beginFrame();
    EXPECT_TRUE(input.pointerReleasedThisFrame());
}

}  // namespace
}  // namespace playhouse::app
