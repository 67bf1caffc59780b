// The touch list (phases, finger ids, index 0 the first finger), the primary pointer, the
// multi-touch switch and the back key, as the engine hands them to the game frame by frame.

#include <gtest/gtest.h>

#include <string>

#include "engine/core/Input.h"
#include "tests/support/EngineFixture.h"

namespace playhouse::testing {
namespace {

using engine::TouchPhase;
using engine::Vec2;

class InputTest : public EngineFixture {
protected:
    // Const, so the checks can only read; events go in through engine().input() or the fixture's
    // helpers and show up after the next step().
    const engine::Input& in() { return engine().input(); }
    std::vector<int> fingerIds() {
        std::vector<int> ids;
        for (const auto& t : in().touches()) ids.push_back(t.fingerId);
        return ids;
    }
};

TEST_F(InputTest, OneFingerGoesThroughItsPhasesFrameByFrame) {
    // One row is one step, and the finger's state carries over from row to row, so the order
    // matters.
    struct Frame {
        const char* what;
        void (*act)(engine::Input&);  // what the finger does before the frame
        int count;
        TouchPhase phase;
        bool pressed, held, released;
    };
    const Frame frames[] = {
        {"down",
         [](engine::Input& i) {
             i.pressFinger(0, {10, 20});
         },
         1, TouchPhase::Began, true, true, false},
        {"still", [](engine::Input&) {}, 1, TouchPhase::Stationary, false, true, false},
        {"moved",
         [](engine::Input& i) {
             i.moveFinger(0, {15, 25});
         },
         1, TouchPhase::Moved, false, true, false},
        {"moved to the same place",
         [](engine::Input& i) {
             // The place is the same as in the row before, yet the phase is Moved: the event
             // decides, not the distance.
             i.moveFinger(0, {15, 25});
         },
         1, TouchPhase::Moved, false, true, false},
        {"still again", [](engine::Input&) {}, 1, TouchPhase::Stationary, false, true, false},
        {"up",
         [](engine::Input& i) {
             // The release has a place of its own, and the pointer takes it over, as the checks
             // after the loop show.
             i.releaseFinger(0, {16, 26});
         },
         1, TouchPhase::Ended, false, false, true},
        {"gone", [](engine::Input&) {}, 0, TouchPhase::Ended, false, false, false},
    };
    for (const auto& f : frames) {
        SCOPED_TRACE(f.what);
        f.act(engine().input());
        step();
        // Stops the test on a mismatch, because touch(0) below needs an entry to read.
        ASSERT_EQ(in().touchCount(), f.count);
        // With no touches there is no phase to compare; the one in the last row is just a filler.
        if (f.count) {
            EXPECT_EQ(in().touch(0).phase, f.phase);
        }
        EXPECT_EQ(in().pointerPressedThisFrame(), f.pressed);
        EXPECT_EQ(in().pointerHeld(), f.held);
        EXPECT_EQ(in().pointerReleasedThisFrame(), f.released);
    }
    EXPECT_FLOAT_EQ(in().pointerPosition().x, 16) << "the pointer keeps the last place";
    EXPECT_FLOAT_EQ(in().pointerPosition().y, 26);
    EXPECT_FLOAT_EQ(in().pointerPosition().z, 0);
}

TEST_F(InputTest, ATapWithinOneFrameStillBeginsBeforeItEnds) {
    press({5, 5});
    // Both events come before a single step, so the release has to be held back for a frame or the
    // game would never see the press.
    release({5, 5});
    step();
    ASSERT_EQ(in().touchCount(), 1);
    EXPECT_EQ(in().touch(0).phase, TouchPhase::Began);
    EXPECT_TRUE(in().pointerPressedThisFrame());
    step();
    ASSERT_EQ(in().touchCount(), 1);
    EXPECT_EQ(in().touch(0).phase, TouchPhase::Ended);
    EXPECT_TRUE(in().pointerReleasedThisFrame());
}

TEST_F(InputTest, APressOntoAFingerThatLiftsInTheSameFrameWaitsForTheNextFrame) {
    // Each frame's touches as "finger phase x", then the primary pointer's flags.
    auto listed = [this] {
        // Indexed by the numeric value of TouchPhase, so the order here has to match the enum's.
        const char* names[] = {"began", "moved", "stationary", "ended", "cancelled"};
        std::string text;
        for (const auto& t : in().touches())
            text += (text.empty() ? "" : ", ") + std::to_string(t.fingerId) + " " + names[static_cast<int>(t.phase)] +
                    " " + std::to_string(static_cast<int>(t.position.x));
        return text;
    };
    struct Frame {
        const char* touches;
        bool pressed, released;
    };
    struct Case {
        const char* what;
        bool multiTouch;
        void (*held)(engine::Input&);    // stepped for a frame before the events
        void (*events)(engine::Input&);  // all before the same frame
        // One entry per step after the events; an empty touches string stands for a frame without
        // fingers.
        std::vector<Frame> frames;
    };
    // Captures nothing, which lets it convert to the plain function pointer that Case stores.
    auto holdFinger0 = [](engine::Input& i) { i.pressFinger(0, {10, 10}); };
    const Case cases[] = {
        {"a second tap while the first finger lifts",
         true,
         holdFinger0,
         [](engine::Input& i) {
             i.releaseFinger(0, {10, 10});
             // Finger 0 is still down when the frame begins, and it can show only one phase per
             // frame. The lift takes the first frame, the new press the second and its release the
             // third.
             i.pressFinger(0, {30, 30});
             i.releaseFinger(0, {30, 30});
         },
         {{"0 ended 10", false, true}, {"0 began 30", true, false}, {"0 ended 30", false, true}, {"", false, false}}},
        {"two whole taps in one long frame",
         true,
         [](engine::Input&) {},
         [](engine::Input& i) {
             i.pressFinger(0, {10, 10});
             i.releaseFinger(0, {10, 10});
             i.pressFinger(0, {50, 50});
             // This move joins the press before it, so the finger begins at 55 rather than 50. The
             // release at 60 still waits a frame of its own.
             i.moveFinger(0, {55, 50});
             i.releaseFinger(0, {60, 50});
         },
         {{"0 began 10", true, false},
          {"0 ended 10", false, true},
          {"0 began 55", true, false},
          {"0 ended 60", false, true},
          {"", false, false}}},
        {"a cancelled finger pressed again",
         true,
         holdFinger0,
         [](engine::Input& i) {
             // A cancel counts as a release for the pointer and makes the next press wait just as
             // a lift does.
             i.cancelFinger(0);
             i.pressFinger(0, {20, 20});
         },
         {{"0 cancelled 10", false, true}, {"0 began 20", true, false}, {"0 stationary 20", false, false}}},
        {"the events after the waiting press wait with it",
         true,
         holdFinger0,
         [](engine::Input& i) {
             i.releaseFinger(0, {10, 10});
             i.pressFinger(0, {20, 20});
             // Finger 1 is free and could begin at once, but events keep their order, so it begins
             // together with finger 0 one frame later.
             i.pressFinger(1, {40, 40});
         },
         {{"0 ended 10", false, true}, {"0 began 20, 1 began 40", true, false}}},
        {"with multi-touch off, a new finger while the only one lifts",
         false,
         holdFinger0,
         [](engine::Input& i) {
             i.releaseFinger(0, {10, 10});
             // The only allowed finger is lifting in this same frame, so the new one is put off
             // rather than dropped. A press while the first finger stays down is ignored instead.
             i.pressFinger(1, {20, 20});
         },
         {{"0 ended 10", false, true}, {"1 began 20", true, false}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Some rows end with fingers still down, which would otherwise carry over into the next
        // row.
        engine().input().clear();
        engine().input().setMultiTouchEnabled(c.multiTouch);
        c.held(engine().input());
        // Gives the held finger its Began frame, so that the events below meet a finger that is
        // already down.
        step();
        c.events(engine().input());
        for (const auto& f : c.frames) {
            step();
            EXPECT_EQ(listed(), f.touches);
            EXPECT_EQ(in().pointerPressedThisFrame(), f.pressed) << f.touches;
            EXPECT_EQ(in().pointerReleasedThisFrame(), f.released) << f.touches;
        }
    }
}

TEST_F(InputTest, FingersAreListedInTheOrderTheyWentDown) {
    // Ids 3 and 7 differ from the list positions 0 and 1, so mixing up an id and an index would
    // show.
    press({100, 100}, 3);
    step();
    press({200, 200}, 7);
    move({110, 100}, 3);
    step();
    EXPECT_EQ(fingerIds(), (std::vector<int>{3, 7}));
    EXPECT_EQ(in().touch(0).phase, TouchPhase::Moved);
    EXPECT_EQ(in().touch(1).phase, TouchPhase::Began);
    // The finger went from 100 to 110 since the last frame.
    EXPECT_FLOAT_EQ(in().touch(0).deltaPosition.x, 10);
    EXPECT_FALSE(in().pointerPressedThisFrame()) << "a second finger is not a new press";
    EXPECT_FLOAT_EQ(in().pointerPosition().x, 110) << "the pointer follows the first finger";

    // The first finger lifts: it is listed as ended for a frame, then the second is index 0.
    release({110, 100}, 3);
    step();
    EXPECT_EQ(fingerIds(), (std::vector<int>{3, 7}));
    EXPECT_EQ(in().touch(0).phase, TouchPhase::Ended);
    // The pointer is released with the first finger although finger 7 is still down; it does not
    // pass to that finger as a new press.
    EXPECT_TRUE(in().pointerReleasedThisFrame());
    move({220, 200}, 7);
    step();
    EXPECT_EQ(fingerIds(), (std::vector<int>{7}));
    EXPECT_EQ(in().touch(0).phase, TouchPhase::Moved);
    EXPECT_FALSE(in().pointerPressedThisFrame()) << "the remaining finger does not begin a press";
}

TEST_F(InputTest, ACancelledTouchEndsThePointerWithoutAnEnd) {
    press({1, 1});
    step();
    cancel();
    step();
    ASSERT_EQ(in().touchCount(), 1);
    EXPECT_EQ(in().touch(0).phase, TouchPhase::Cancelled);
    // For the pointer a cancel looks like a release, so code that must tell them apart has to look
    // at the touch's phase.
    EXPECT_TRUE(in().pointerReleasedThisFrame());
    EXPECT_FALSE(in().pointerHeld());
    step();
    EXPECT_EQ(in().touchCount(), 0);
}

TEST_F(InputTest, WithMultiTouchOffFurtherFingersAreIgnored) {
    engine().input().setMultiTouchEnabled(false);
    press({1, 1}, 0);
    step();
    press({2, 2}, 1);
    step();
    EXPECT_EQ(fingerIds(), (std::vector<int>{0}));
    move({3, 3}, 1);
    // Later events of an ignored finger must not add an entry or disturb finger 0, which therefore
    // stays Stationary.
    release({3, 3}, 1);
    step();
    EXPECT_EQ(fingerIds(), (std::vector<int>{0}));
    EXPECT_EQ(in().touch(0).phase, TouchPhase::Stationary);

    release({1, 1}, 0);
    // The first step lists finger 0 as ended and the second empties the list, so the next press
    // finds the screen free.
    step(2);
    press({4, 4}, 1);
    step();
    EXPECT_EQ(fingerIds(), (std::vector<int>{1})) << "once the screen is free a new finger counts";
    EXPECT_TRUE(in().pointerPressedThisFrame());
}

TEST_F(InputTest, TheBackKeyIsDownForOneFrame) {
    EXPECT_FALSE(in().backKeyPressedThisFrame());
    backKey();
    step();
    EXPECT_TRUE(in().backKeyPressedThisFrame());
    // No key-up event is sent; the flag clears by itself with the next frame.
    step();
    EXPECT_FALSE(in().backKeyPressedThisFrame());
}

}  // namespace
}  // namespace playhouse::testing
