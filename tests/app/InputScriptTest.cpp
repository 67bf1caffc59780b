// The text form of a session's input: reading, writing and handing events to the engine.

#include <gtest/gtest.h>

#include "app/InputScript.h"
#include "engine/core/Log.h"

namespace playhouse::app {
namespace {

using Kind = InputEvent::Kind;

TEST(InputScript, ReadsEveryKindOfLineAndSkipsCommentsAndBlanks) {
    auto events = parseInputScript("# a session\n"
                                   "\n"
                                   "1 down 0 10 20\n"
                                   "  2   move 0 11.5 20.25   # trailing comment\n"
                                   "3 up 0 12 -4\n"
                                   "3 down 2 1e2 0\n"
                                   "4 key back\n",
                                   "s.input");
    std::vector<InputEvent> expected{{1, Kind::Down, 0, {10, 20}}, {2, Kind::Move, 0, {11.5f, 20.25f}},
                                     {3, Kind::Up, 0, {12, -4}},   {3, Kind::Down, 2, {100, 0}},
                                     {4, Kind::Back, 0, {}}};
    EXPECT_EQ(events, expected);
}

TEST(InputScript, BadLinesAreLoggedWithTheirLineAndSkipped) {
    engine::Log::startCapture();
    const char* badLines[] = {"0 down 0 1 1", "x down 0 1 1", "5 press 0 1 1", "5 down 0 1", "5 down -1 1 1",
                              "5 down 0 one 1", "5 key", "5 key home", "5 up 0 1 1 1", "5"};
    std::string text = "1 down 0 1 1\n";
    for (const char* line : badLines) text += std::string(line) + "\n";
    auto events = parseInputScript(text, "bad.input");
    EXPECT_EQ(events.size(), 1u);
    for (int line = 2; line <= 11; ++line)
        EXPECT_TRUE(engine::Log::capturedContains("bad.input:" + std::to_string(line) + ": ")) << line;
    engine::Log::stopCapture();
}

TEST(InputScript, LinesOutOfOrderAreMovedToTheirFrame) {
    engine::Log::startCapture();
    auto events = parseInputScript("5 down 0 1 1\n2 down 1 2 2\n5 up 0 1 1\n2 up 1 2 2\n", "o.input");
    ASSERT_EQ(events.size(), 4u);
    EXPECT_EQ(events[0], (InputEvent{2, Kind::Down, 1, {2, 2}}));
    EXPECT_EQ(events[1], (InputEvent{2, Kind::Up, 1, {2, 2}}));
    EXPECT_EQ(events[2], (InputEvent{5, Kind::Down, 0, {1, 1}}));
    EXPECT_TRUE(engine::Log::capturedContains("o.input:2: frame 2 comes after frame 5"));
    engine::Log::stopCapture();
}

TEST(InputScript, WrittenLinesReadBackExactly) {
    std::vector<InputEvent> events{{7, Kind::Down, 3, {0.1f, 1023.999f}}, {8, Kind::Move, 3, {1e-7f, 333.333333f}},
                                   {9, Kind::Up, 3, {-0.0f, 5}}, {12, Kind::Back, 0, {}}};
    std::string text;
    for (const auto& e : events) text += formatInputEvent(e) + "\n";
    EXPECT_EQ(parseInputScript(text, "round trip"), events);
    EXPECT_EQ(formatInputEvent(events[0]), "7 down 3 0.1 1023.999");
    EXPECT_EQ(formatInputEvent(events[3]), "12 key back");
}

TEST(InputReplay, HandsOutEachFramesEventsOnce) {
    InputReplay replay;
    replay.setEvents({{2, Kind::Down, 0, {}}, {2, Kind::Move, 0, {}}, {4, Kind::Up, 0, {}}});
    EXPECT_EQ(replay.lastFrame(), 4);
    EXPECT_TRUE(replay.eventsUpTo(1).empty());
    EXPECT_EQ(replay.eventsUpTo(2).size(), 2u);
    EXPECT_TRUE(replay.eventsUpTo(2).empty());
    EXPECT_FALSE(replay.finished());
    EXPECT_EQ(replay.eventsUpTo(9).size(), 1u);
    EXPECT_TRUE(replay.finished());
}

TEST(InputEvents, ReachTheEnginesInputAsFingersAndTheBackKey) {
    engine::Input input;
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
