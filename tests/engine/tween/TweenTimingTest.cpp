// When tweens advance, end, loop and complete, frame by frame at 1/60 s.

#include <cmath>
#include <string>
#include <vector>

#include "TweenFixture.h"

using namespace engine;

namespace {

// The step is 1/60 s, so 0.25 s is 15 frames. The last one must not slip to frame 16 through
// rounding in the summed time.
TEST_F(TweenTest, AQuarterSecondTweenEndsExactlyAtFrame15) {
    SceneObject& linear = engine.createObject("Linear");
    SceneObject& eased = engine.createObject("Eased");
    int completions = 0;
    long completedAt = 0;
    tweenLocalPositionX(linear, 1.0f, 0.25f).setEase(Ease::Linear);
    Tween defaultEase = tweenLocalPositionX(eased, 1.0f, 0.25f).onComplete([&] {
        ++completions;
        completedAt = frame();
    });

    struct Row {
        int frame;
        float linear;
        float outQuad;  // the default ease
        bool active;
    };
    // Both curves follow from the progress p = frame / 15: linear gives p and the default ease 1 -
    // (1 - p)^2. At frame 5 that is 0.333 against 0.556. The row for frame 16 checks that nothing
    // moves after the end.
    const Row table[] = {
        {1, 1 / 15.0f, 1 - (14 / 15.0f) * (14 / 15.0f), true},
        {5, 5 / 15.0f, 1 - (10 / 15.0f) * (10 / 15.0f), true},
        {10, 10 / 15.0f, 1 - (5 / 15.0f) * (5 / 15.0f), true},
        {14, 14 / 15.0f, 1 - (1 / 15.0f) * (1 / 15.0f), true},
        {15, 1, 1, false},
        {16, 1, 1, false},
    };
    for (const Row& row : table) {
        while (frame() < row.frame) stepFrame();
        SCOPED_TRACE("frame " + std::to_string(row.frame));
        EXPECT_NEAR(linear.localPosition().x, row.linear, 1e-5f);
        EXPECT_NEAR(eased.localPosition().x, row.outQuad, 1e-5f);
        EXPECT_EQ(defaultEase.isActive(), row.active);
    }
    // The table allows a tolerance; the final value has to match without one.
    EXPECT_EQ(eased.localPosition().x, 1.0f);  // exactly the end value
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(completedAt, 15);
}

// Starts a tween in its first frame step (frame 1) and records when it completes.
class StartsATweenInItsFrameStep : public Component {
public:
    // Stays 0 until the completion, which lets the test tell "not yet" from a frame number.
    long completedAt = 0;
    void frameStep() override {
        // frameStep runs again in later frames. Without this guard each of them would start
        // another tween of the same y and completedAt would be overwritten.
        if (started_) return;
        started_ = true;
        // The callback captures this, so the component has to be alive when the tween completes.
        tweenLocalPositionY(sceneObject(), 2.0f, 0.25f).onComplete([this] { completedAt = engine().time().frameCount; });
    }

private:
    bool started_ = false;
};

TEST_F(TweenTest, ATweenStartedDuringAFrameEnds15FramesLater) {
    auto& starter = engine.createObject("Starter").addComponent<StartsATweenInItsFrameStep>();
    stepFrame();  // frame 1 starts it: no advance yet in that frame
    EXPECT_EQ(starter.sceneObject().localPosition().y, 0.0f);
    // Frame 15 brings only the 14th advance, because the frame that started the tween did not
    // count. The 15th comes in frame 16.
    stepFrames(14);
    EXPECT_EQ(starter.completedAt, 0);
    stepFrame();
    EXPECT_EQ(starter.completedAt, 16);
    EXPECT_EQ(starter.sceneObject().localPosition().y, 2.0f);
}

TEST_F(TweenTest, ADelayedTweenReadsItsStartValueWhenTheDelayIsOver) {
    SceneObject& o = engine.createObject("Delayed");
    long completedAt = 0;
    // The delay of 0.1 s is 6 frames and the tween itself 15, hence the completion at frame 21.
    tweenLocalPositionX(o, 1.0f, 0.25f).setEase(Ease::Linear).setDelay(0.1f).onComplete([&] { completedAt = frame(); });
    stepFrames(3);
    EXPECT_EQ(o.localPosition().x, 0.0f);
    o.setLocalPosition({0.5f, 0, 0});  // moved by someone else during the delay
    stepFrames(3);                     // frame 6: the delay is over, the tween starts from 0.5
    EXPECT_NEAR(o.localPosition().x, 0.5f, 1e-5f);
    stepFrames(6);  // frame 12: 6 of 15 frames into the tween
    // 0.5 + 0.5 * 6 / 15 = 0.7. A start value read when the tween was created would give 0.4 here.
    EXPECT_NEAR(o.localPosition().x, 0.5f + 0.5f * 6 / 15.0f, 1e-5f);
    stepFrames(9);
    EXPECT_EQ(completedAt, 21);
    EXPECT_EQ(o.localPosition().x, 1.0f);
}

TEST_F(TweenTest, RestartLoopsRunFromTheStartValueEachTime) {
    SceneObject& o = engine.createObject("Looping");
    // A start other than 0 shows that each loop returns to the value read at the start, not to the
    // origin.
    o.setLocalPosition({2, 0, 0});
    std::vector<long> steps;
    long completedAt = 0;
    tweenLocalPositionX(o, 3.0f, 0.25f)
        .setEase(Ease::Linear)
        .setLoops(3, LoopType::Restart)
        .onStepComplete([&] { steps.push_back(frame()); })
        .onComplete([&] { completedAt = frame(); });

    // At frames 15 and 30 a run has just ended and x is already back at 2, so the end value 3 is
    // not seen there. Only the last run, ending at frame 45, stays on it.
    const std::pair<int, float> table[] = {{5, 2 + 5 / 15.0f}, {15, 2}, {20, 2 + 5 / 15.0f}, {30, 2}, {44, 2 + 14 / 15.0f},
                                           {45, 3}, {50, 3}};
    for (auto [f, x] : table) {
        while (frame() < f) stepFrame();
        EXPECT_NEAR(o.localPosition().x, x, 1e-5f) << "frame " << f;
    }
    // The last run reports its step too, in the same frame as the completion.
    EXPECT_EQ(steps, (std::vector<long>{15, 30, 45}));
    EXPECT_EQ(completedAt, 45);
}

TEST_F(TweenTest, YoyoLoopsGoBackAndForth) {
    SceneObject& twice = engine.createObject("Twice");
    SceneObject& forever = engine.createObject("Forever");
    long completedAt = 0;
    tweenLocalPositionX(twice, 1.0f, 0.25f).setEase(Ease::Linear).setLoops(2, LoopType::Yoyo).onComplete([&] {
        completedAt = frame();
    });
    // The default ease plays backwards on the way back: the same values mirrored in time.
    Tween pulse = tweenLocalPositionX(forever, 1.0f, 0.25f).setLoops(-1, LoopType::Yoyo);

    // The first run climbs to 1 at frame 15 and the second comes back, so frame 20 shows 10/15.
    // With an even number of yoyo loops the tween rests at its start value, 0, not at the target.
    const struct {
        int frame;
        float twice;
    } table[] = {{5, 5 / 15.0f}, {15, 1}, {20, 10 / 15.0f}, {29, 1 / 15.0f}, {30, 0}, {31, 0}};
    for (const auto& row : table) {
        while (frame() < row.frame) stepFrame();
        EXPECT_NEAR(twice.localPosition().x, row.twice, 1e-5f) << "frame " << row.frame;
    }
    EXPECT_EQ(completedAt, 30);
    EXPECT_EQ(twice.localPosition().x, 0.0f);

    while (frame() < 15 * 7 + 5) stepFrame();  // five frames into the eighth run: backwards
    // Five frames back from the end is where the forward run stood at frame 10: 1 - (5/15)^2 =
    // 0.889. Easing the way back afresh from 1 to 0 would give 0.444 instead.
    float outQuadAt10 = 1 - (5 / 15.0f) * (5 / 15.0f);
    EXPECT_NEAR(forever.localPosition().x, outQuadAt10, 1e-5f);
    EXPECT_TRUE(pulse.isActive());
}

TEST_F(TweenTest, TweensEndingInTheSameFrameCompleteInTheOrderTheyWereStarted) {
    std::vector<std::string> order;
    SceneObject& o = engine.createObject("Target");
    // A short tween frees its slot first, so the tween started last reuses the lowest slot.
    tweenLocalPositionZ(o, 1.0f, 0.1f);
    // 0.35 s is 21 frames. The third tween starts after frame 6 and takes 15, so all three end in
    // frame 21 although they began at different times.
    tweenScaleX(o, 2.0f, 0.35f).onComplete([&] { order.push_back("first"); });
    tweenLocalPositionY(o, 1.0f, 0.35f).onComplete([&] { order.push_back("second"); });
    stepFrames(6);
    tweenScaleY(o, 2.0f, 0.25f).onComplete([&] { order.push_back("third"); });
    stepFrames(14);
    EXPECT_TRUE(order.empty());
    stepFrame();  // frame 21: all three end
    EXPECT_EQ(order, (std::vector<std::string>{"first", "second", "third"}));
}

TEST_F(TweenTest, TimeScaleZeroFreezesScaledTweensButNotRealTimeOnes) {
    SceneObject& scaled = engine.createObject("Scaled");
    SceneObject& real = engine.createObject("Real");
    long realDoneAt = 0;
    tweenLocalPositionX(scaled, 1.0f, 0.25f).setEase(Ease::Linear);
    tweenLocalPositionX(real, 1.0f, 0.25f).setEase(Ease::Linear).setIndependentOfTimeScale().onComplete([&] {
        realDoneAt = frame();
    });
    stepFrames(5);
    engine.setTimeScale(0);
    // The real-time tween has 10 frames to go when the scale drops to 0 and ends at frame 15, well
    // within these 20. The scaled one must still be at 5/15 after them.
    stepFrames(20);
    EXPECT_NEAR(scaled.localPosition().x, 5 / 15.0f, 1e-5f);
    EXPECT_EQ(realDoneAt, 15);
    EXPECT_EQ(real.localPosition().x, 1.0f);

    engine.setTimeScale(0.5f);
    stepFrames(2);  // half-speed frames: one normal frame's worth
    EXPECT_NEAR(scaled.localPosition().x, 6 / 15.0f, 1e-5f);
    engine.setTimeScale(1);
    // 5 normal frames, 2 at half speed and these 9 add up to the 15 the scaled tween needs.
    stepFrames(9);
    EXPECT_EQ(scaled.localPosition().x, 1.0f);
    EXPECT_EQ(runner().activeCount(), 0);
}

TEST_F(TweenTest, ACompletionMayChainTheNextTween) {
    SceneObject& o = engine.createObject("Logo");
    long secondDoneAt = 0;
    // The completion starts a new tween of the same property while the runner is still in frame
    // 15. It gets its first advance in frame 16 and its 15th in frame 30.
    tweenLocalPositionX(o, 1.0f, 0.25f).onComplete([&] {
        tweenLocalPositionX(o, 0.0f, 0.25f).onComplete([&] { secondDoneAt = frame(); });
    });
    stepFrames(15);
    EXPECT_EQ(o.localPosition().x, 1.0f);  // the chained tween starts moving in the next frame
    stepFrames(15);
    EXPECT_EQ(secondDoneAt, 30);
    EXPECT_EQ(o.localPosition().x, 0.0f);
}

TEST_F(TweenTest, ATweenFarShorterThanAFrameCallsABoundedNumberOfStepsAndEndsOnTime) {
    SceneObject& looping = engine.createObject("Looping");
    SceneObject& limited = engine.createObject("Limited");
    int loopSteps = 0, limitedCompletions = 0;
    // One frame spans about 1.7e28 of these loops, far more than an int can count or a callback
    // loop could work through. The endless tween must therefore cap its step callbacks.
    tweenLocalPositionX(looping, 3.0f, 1e-30f).setLoops(-1).onStepComplete([&] { ++loopSteps; });
    // The loop count is close to the largest 32-bit int, yet still tiny beside the loops that pass
    // in one frame, so this tween has to complete, and only once.
    tweenLocalPositionX(limited, 3.0f, 1e-30f).setLoops(2000000000).onComplete([&] { ++limitedCompletions; });
    stepFrames(2);
    EXPECT_GT(loopSteps, 0);
    EXPECT_LE(loopSteps, 2 * 64) << "the step callbacks of at most 64 loops a frame";
    EXPECT_EQ(limitedCompletions, 1) << "so many loops pass in the first frame that it is over";
    EXPECT_FLOAT_EQ(limited.localPosition().x, 3.0f);
}

TEST_F(TweenTest, AZeroDurationTweenJumpsToItsEndInTheNextFrame) {
    SceneObject& o = engine.createObject("Instant");
    int completions = 0;
    // With no duration, endless loops would never let a frame finish. The expected result is a
    // single jump to the end value and one completion, in spite of setLoops(-1).
    tweenScale(o, 0.0f, 0).setLoops(-1).onComplete([&] { ++completions; });
    stepFrame();
    EXPECT_EQ(o.localScale(), Vec3(0, 0, 0));
    stepFrames(3);
    EXPECT_EQ(completions, 1);
}

}  // namespace
