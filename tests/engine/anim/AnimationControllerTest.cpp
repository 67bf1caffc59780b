/*
 * Drives AnimationController through frames of a sixtieth of a second and checks the values,
 * states and event calls that come out. Most cases build the "Figure" object with figure(), which
 * enables the controller only once its clips are set, so the default state is already playing
 * before the first step. From there a case steps a known number of frames, turns it into seconds
 * (15 frames are 0.25 s) and compares with the keys of the clip. Objects are looked at between
 * steps, and the probe's list tells which events were called and in which frame.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/render/SpriteRenderer.h"
#include "tests/engine/anim/AnimTestSupport.h"

namespace playhouse::testing {
namespace {

using engine::Vec3;

class AnimationControllerTest : public AnimFixture {};

// One curve for each way of getting from key to key: linear when nothing is named, smooth, and
// constant. Its length of 1 s is 60 frames, which the frame counts in the cases below rely on.
constexpr const char* kSlide = R"({ "name": "Slide", "length": 1.0,
    "curves": [
      { "property": "localPosition", "keys": [[0, [0, 0, 0]], [1, [6, -3, 0]]] },
      { "path": "Hand", "property": "rotation", "interpolation": "smooth", "keys": [[0, 0], [1, 90]] },
      { "path": "Hand", "property": "localScale.y", "interpolation": "constant", "keys": [[0, 1], [0.5, 2]] } ] })";

// Samples Slide at its quarters and once after its end. At frame 15, u = 0.25: x is 6 * 0.25 =
// 1.5, and the smooth angle is 90 * (3 * 0.0625 - 2 * 0.015625) = 90 * 0.15625, about 14.06. The
// scale jumps from 1 to 2 exactly at its key at 0.5 s, frame 30.
TEST_F(AnimationControllerTest, KeyframeValuesAtChosenFrames) {
    auto& c = figure({clipFromText(kSlide)});
    auto& root = c.sceneObject();
    struct Case {
        int frame;  // frames stepped since the state began (it began before frame 1)
        float x, y, angle, scaleY;
    };
    // Linear x and y; smooth rotation (3u² - 2u³ of 90); the scale holds each key.
    const Case cases[] = {
        {15, 1.5f, -0.75f, 90 * 0.15625f, 1},
        {30, 3.0f, -1.5f, 45, 2},
        {45, 4.5f, -2.25f, 90 * 0.84375f, 2},
        {60, 6.0f, -3.0f, 90, 2},
        {90, 6.0f, -3.0f, 90, 2},  // held after the end
    };
    int stepped = 0;
    for (const Case& k : cases) {
        SCOPED_TRACE(k.frame);
        // The frames in the table count from the start of the state, so only the difference is
        // stepped: 15 more to get from row 15 to row 30.
        step(k.frame - stepped);
        stepped = k.frame;
        EXPECT_NEAR(root.localPosition().x, k.x, 1e-4f);
        EXPECT_NEAR(root.localPosition().y, k.y, 1e-4f);
        EXPECT_NEAR(hand().localEulerAngles().z, k.angle, 1e-2f);
        EXPECT_FLOAT_EQ(hand().localScale().y, k.scaleY);
    }
    EXPECT_TRUE(c.isFinished());
}

TEST_F(AnimationControllerTest, AStatePlayedInAFrameIsAtItsStartThatFrame) {
    auto& c = figure({clipFromText(R"({ "name": "Idle", "curves": [] })"), clipFromText(kSlide)});
    // Played inside frame 1 (by a frame step), Slide is at time 0 in frame 1 and ends 60 frames later.
    struct Player : engine::Component {
        engine::AnimationController* target = nullptr;
        void frameStep() override {
            // Plays in the first frame only, from inside the frame rather than between two steps,
            // which is the timing this case is about.
            if (engine().time().frameCount == 1) target->play("Slide");
        }
    };
    c.sceneObject().addComponent<Player>().target = &c;
    step();
    EXPECT_EQ(c.currentState(), "Slide");
    EXPECT_EQ(c.stateTime(), 0.0f);
    // Frame 1 was time 0, so 59 more frames end one short of the full second, and the next one
    // finishes the state.
    step(59);
    EXPECT_FALSE(c.isFinished());
    step();
    EXPECT_TRUE(c.isFinished());
}

// play() on the state already running leaves its time alone, finished or not; only playFromStart()
// rewinds it. The second half of the clip takes just 30 frames because the play() in the middle
// did not start it over.
TEST_F(AnimationControllerTest, PlayingTheCurrentStateContinuesIt) {
    auto& c = figure({clipFromText(R"({ "name": "Idle", "curves": [] })"), clipFromText(kSlide)});
    c.play("Slide");
    step(30);
    c.play("Slide");
    EXPECT_NEAR(c.stateTime(), 0.5f, 1e-5f);
    step(30);
    EXPECT_TRUE(c.isFinished());
    c.play("Slide");  // a finished state stays finished
    EXPECT_TRUE(c.isFinished());
    c.playFromStart("Slide");
    EXPECT_EQ(c.stateTime(), 0.0f);
    EXPECT_FALSE(c.isFinished());
}

// The controller stays usable after a wrong name, and a caller that repeats the mistake does not
// flood the log: three calls leave one line.
TEST_F(AnimationControllerTest, UnknownStateWarnsOnceAndChangesNothing) {
    auto& c = figure({clipFromText(kSlide)});
    step(10);
    for (int i = 0; i < 3; ++i) c.play("Dance");
    EXPECT_EQ(c.currentState(), "Slide");
    int warnings = 0;
    for (const auto& line : logLines())
        if (line.find("no state \"Dance\"") != std::string::npos) ++warnings;
    EXPECT_EQ(warnings, 1) << logText();
}

TEST_F(AnimationControllerTest, DefaultStateAndClipList) {
    auto idle = clipFromText(R"({ "name": "Idle", "curves": [] })");
    auto slide = clipFromText(kSlide);
    auto& c = figure({idle, slide}, "Slide");
    // The state is there without a step, since enabling the controller enters it. The named
    // default wins over the first clip of the list.
    EXPECT_EQ(c.currentState(), "Slide");
    ASSERT_EQ(c.clips().size(), 2u);
    EXPECT_EQ(c.clips().front()->name(), "Idle");
    EXPECT_TRUE(c.hasState("Idle"));
    // State names match as a whole; beginning with the name of a state is not enough.
    EXPECT_FALSE(c.hasState("Slide Down"));
}

// The events are listed out of time order and must be called by their time: the one at 0 in the
// first frame, the one at 0.5 s in frame 30, and the one on the very end in frame 60.
TEST_F(AnimationControllerTest, EventsCallMethodsByNameWhenTheirTimeIsReached) {
    auto clip = clipFromText(R"({ "name": "Pour", "length": 1.0, "curves": [],
        "events": [ { "time": 0.5, "method": "Ping" }, { "time": 0, "method": "Count", "argument": 7 },
                    { "time": 1.0, "method": "Count", "argument": 2 } ] })");
    figure({clip});
    // A reference to the probe's own list, so it shows the calls added by later steps.
    auto& calls = probe().calls;
    step();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].method, "Count");
    EXPECT_EQ(calls[0].argument, 7);
    // Frame 29 is at 0.483 s, the last one before the event at 0.5 s.
    step(28);
    EXPECT_EQ(calls.size(), 1u);
    step();  // frame 30: t = 0.5
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[1].method, "Ping");
    EXPECT_EQ(calls[1].frame, 30);
    step(30);  // frame 60: the end, and nothing more after it
    ASSERT_EQ(calls.size(), 3u);
    EXPECT_EQ(calls[2].argument, 2);
    EXPECT_EQ(calls[2].frame, 60);
    step(60);
    EXPECT_EQ(calls.size(), 3u);
}

TEST_F(AnimationControllerTest, LoopingClipCallsItsEventsEveryLoop) {
    engine::LoadContext ctx;
    ctx.content = engine().sharedContent();
    auto wave = engine::AnimationClip::loadAsset("clips/wave.json", ctx);
    ASSERT_TRUE(wave);
    figure({wave});
    step(60);  // 1 s = two loops of 0.5 s; the event at 0.25 s of each loop
    auto& calls = probe().calls;
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0].frame, 15);
    EXPECT_EQ(calls[1].frame, 45);
    // After 60 frames the time has wrapped to the start of a loop, so the hand is back at its
    // first key. A quarter second later it is halfway through the loop, at 30 degrees.
    EXPECT_NEAR(hand().localEulerAngles().z, 0, 1e-3f);
    step(15);
    EXPECT_NEAR(hand().localEulerAngles().z, 30, 1e-3f);
}

// A clip much shorter than a frame passes countless loops each frame: their events are called
// for a bounded number of loops, and no count leaves the range of its integer.
TEST_F(AnimationControllerTest, AClipFarShorterThanAFrameCallsABoundedNumberOfLoops) {
    // A sixtieth of a second holds about 1.7e28 loops of 1e-30 s, far more than a 64-bit integer
    // can count. The length is still a normal float above zero, so the clip is a real loop and not
    // an empty one.
    auto blink = clipFromText(R"({ "name": "Blink", "loop": true,
        "curves": [ { "property": "localPosition.x", "keys": [[0, 0], [1e-30, 1]] } ],
        "events": [ { "time": 0, "method": "Ping" } ] })");
    ASSERT_GT(blink->length(), 0.0f);
    figure({blink});
    step(3);
    size_t calls = probe().calls.size();
    EXPECT_GT(calls, 0u);
    EXPECT_LE(calls, 3u * 66u) << "events of at most 64 loops a frame, and the rest of the frame's loop";
    // The Figure's x is animated between two keys 1e-30 s apart, where a careless division would
    // give infinity or no number at all.
    EXPECT_TRUE(std::isfinite(hand().parent()->localPosition().x));
}

// An event can pull the ground from under the loop that calls it. Both events are due in the same
// frame, and once the first has changed the state, the second belongs to a state that has been
// left and is dropped.
TEST_F(AnimationControllerTest, EventsMayChangeStateOrDestroyTheObject) {
    auto pour = clipFromText(R"({ "name": "Pour", "length": 1.0, "curves": [],
        "events": [ { "time": 0.5, "method": "Act" }, { "time": 0.5, "method": "Ping" } ] })");
    auto idle = clipFromText(R"({ "name": "Idle", "curves": [] })");
    auto& c = figure({pour, idle});
    probe().action = [&c] { c.play("Idle"); };
    step(30);
    EXPECT_EQ(c.currentState(), "Idle");
    ASSERT_EQ(probe().calls.size(), 1u);  // the Ping of the old state is not called

    c.play("Pour");
    probe().action = [this] { engine().destroyNow(*engine().find("Figure")); };
    // The event comes in the thirtieth frame, and one more frame runs after the Figure is gone.
    // `c` and the probe went with it, so only a search by name is left to check.
    step(31);
    EXPECT_EQ(engine().find("Figure"), nullptr);
}

TEST_F(AnimationControllerTest, AnEventWithoutAMethodIsLoggedOnce) {
    auto clip = clipFromText(R"({ "name": "Loop", "loop": true, "length": 0.1, "curves": [],
        "events": [ { "time": 0.05, "method": "NoSuchMethod" } ] })");
    figure({clip});
    // Half a second is five loops of 0.1 s, so the event comes due five times, but the log may
    // name it once.
    step(30);
    int errors = 0;
    for (const auto& line : logLines())
        if (line.find("NoSuchMethod") != std::string::npos) ++errors;
    EXPECT_EQ(errors, 1) << logText();
}

TEST_F(AnimationControllerTest, ResetRestoresTheInitialValuesAndTheDefaultState) {
    auto idle = clipFromText(R"({ "name": "Idle", "curves": [] })");
    auto& c = figure({idle, clipFromText(kSlide)});
    auto& root = c.sceneObject();
    // Values at the first enabling are the initial ones, whatever happens to them later.
    root.setLocalPosition({1, 1, 0});
    c.play("Slide");
    step(40);
    EXPECT_NE(root.localPosition(), Vec3(1, 1, 0));
    c.reset();
    // The position goes back to what it was when figure() enabled the controller, not to the (1,
    // 1, 0) set afterwards.
    EXPECT_EQ(root.localPosition(), Vec3(0, 0, 0));
    EXPECT_NEAR(hand().localEulerAngles().z, 0, 1e-4f);
    EXPECT_FLOAT_EQ(hand().localScale().y, 1);
    EXPECT_EQ(c.currentState(), "Idle");
    EXPECT_EQ(c.stateTime(), 0.0f);
    // Reset, then play: the state starts from its beginning.
    c.play("Slide");
    step(15);
    EXPECT_NEAR(root.localPosition().x, 1.5f, 1e-4f);
}

TEST_F(AnimationControllerTest, EnteringAStateRestoresWhatItDoesNotAnimate) {
    auto lift = clipFromText(R"({ "name": "Lift", "curves": [
        { "path": "Hand", "property": "localPosition.y", "keys": [[0, 0], [0.5, 2]] } ] })");
    auto turn = clipFromText(R"({ "name": "Turn", "curves": [
        { "path": "Hand", "property": "rotation", "keys": [[0, 0], [0.5, 45]] } ] })");
    auto& c = figure({lift, turn});
    // Lift names no length, so it ends at its last key, after 30 frames; at 40 it is holding that
    // key's value.
    step(40);
    EXPECT_FLOAT_EQ(hand().localPosition().y, 2);
    c.play("Turn");
    // Checked without a step: play() itself puts back what Lift moved and Turn does not touch.
    EXPECT_FLOAT_EQ(hand().localPosition().y, 0);  // back at once
    step(30);
    EXPECT_NEAR(hand().localEulerAngles().z, 45, 1e-3f);
}

// Disabling freezes the pose where it is, here at half of 6. Enabling again does not pick up the
// old time of 0.5 s but enters the default state from zero.
TEST_F(AnimationControllerTest, DisabledControllerHoldsAndReEnablingStartsTheDefaultState) {
    auto& c = figure({clipFromText(kSlide)});
    step(30);
    c.setEnabled(false);
    step(30);
    EXPECT_NEAR(c.sceneObject().localPosition().x, 3.0f, 1e-4f);
    c.play("Slide");  // ignored while disabled
    c.setEnabled(true);
    EXPECT_EQ(c.stateTime(), 0.0f);
    step(15);
    EXPECT_NEAR(c.sceneObject().localPosition().x, 1.5f, 1e-4f);
}

TEST_F(AnimationControllerTest, TimeScaleZeroFreezesUnlessOnRealTime) {
    auto& c = figure({clipFromText(kSlide)});
    engine().setTimeScale(0);
    step(30);
    EXPECT_EQ(c.stateTime(), 0.0f);
    c.unscaledTime = true;
    step(30);
    // Only the 30 frames after the switch count. The time that passed while frozen is not made up,
    // or this would be 1 s.
    EXPECT_NEAR(c.stateTime(), 0.5f, 1e-5f);
}

TEST_F(AnimationControllerTest, SpriteAndActiveKeysHoldUntilTheNextKey) {
    engine::LoadContext ctx;
    ctx.content = engine().sharedContent();
    auto sit = engine::AnimationClip::loadAsset("clips/sit.json", ctx);
    auto blink = clipFromText(R"({ "name": "Blink", "curves": [
        { "path": "Hand/Finger", "property": "active", "keys": [[0, true], [0.25, false], [0.5, true]] },
        { "path": "Hand", "property": "color", "keys": [[0, "#ffffff"], [0.5, [1, 0, 0, 0.5]]] } ] })");
    ASSERT_TRUE(sit);
    // Built by hand instead of by figure(), because the hand needs its SpriteRenderer before the
    // controller is first enabled and takes the initial values.
    auto& root = make("Figure");
    auto& h = make("Hand", &root);
    auto& finger = make("Finger", &h);
    auto& sprite = h.addComponent<engine::SpriteRenderer>();
    root.setActive(false);
    auto& c = root.addComponent<engine::AnimationController>();
    c.setClips({sit, blink});
    root.setActive(true);

    // Frame 14 is at 0.233 s, just before the key at 0.25 s, so the first picture must still be
    // there; the next frame changes it.
    step(14);
    EXPECT_EQ(sprite.sprite->path, "art/red.svg");
    step(1);
    EXPECT_EQ(sprite.sprite->path, "art/blue.svg");
    EXPECT_NEAR(root.localScale().y, 0.9f, 1e-4f);

    c.play("Blink");
    EXPECT_FALSE(sprite.sprite);  // not animated by Blink: back to the initial (no picture)
    step(14);
    EXPECT_TRUE(finger.activeSelf());
    step(1);
    EXPECT_FALSE(finger.activeSelf());
    step(15);
    EXPECT_TRUE(finger.activeSelf());
    EXPECT_FLOAT_EQ(sprite.color.g, 0);
    EXPECT_FLOAT_EQ(sprite.color.a, 0.5f);
}

// The same controller set up from scene text, where clips are given by path and the start by name.
// "Wave" plays although "Sit Down" is first in the list, and after 15 frames its event at 0.25 s
// has reached the probe once.
TEST_F(AnimationControllerTest, FromASceneFile) {
    ASSERT_TRUE(loadSceneText(R"({ "scene": "S", "objects": [
        { "name": "Waver", "components": [
            { "class": "EventProbe" },
            { "class": "AnimationController", "clips": ["clips/sit.json", "clips/wave.json"], "defaultState": "Wave" } ],
          "children": [ { "name": "Hand", "components": [ { "class": "SpriteRenderer" } ] } ] } ] })"));
    auto* c = engine().find("Waver")->getComponent<engine::AnimationController>();
    ASSERT_TRUE(c);
    EXPECT_EQ(c->currentState(), "Wave");
    EXPECT_EQ(c->clips().front()->name(), "Sit Down");
    step(15);
    EXPECT_EQ(engine().find("Waver")->getComponent<EventProbe>()->calls.size(), 1u);
}

}  // namespace
}  // namespace playhouse::testing
