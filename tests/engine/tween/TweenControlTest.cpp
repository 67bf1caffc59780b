// Killing and pausing tweens by target, destroyed targets and callback owners.

#include <vector>

#include "TweenFixture.h"

using namespace engine;

namespace {

// A component with a tweenable field and a getter/setter pair, as the sprite, image and
// audio modules have.
class Glow : public Component {
public:
    // Public so that &Glow::volume can be named as a template argument of tweenField. It starts at
    // 1, so a tween to 0 that ran its full course can be told from one that never moved it.
    float volume = 1;
    Color color() const { return color_; }
    void setColor(Color c) { color_ = c; }

private:
    Color color_ = Color::white();
};

TEST_F(TweenTest, KillingATargetsTweensStopsThemWhereTheyAre) {
    SceneObject& ball = engine.createObject("Ball");
    SceneObject& other = engine.createObject("Other");
    Glow& glow = ball.addComponent<Glow>();
    int completions = 0;
    tweenLocalPositionX(ball, 1.0f, 0.25f).setEase(Ease::Linear).onComplete([&] { ++completions; });
    tweenScale(ball, 2.0f, 0.25f).setEase(Ease::Linear).onComplete([&] { ++completions; });
    tweenField<&Glow::volume>(glow, 0.0f, 0.25f).setEase(Ease::Linear);
    tweenLocalPositionX(other, 1.0f, 0.25f).setEase(Ease::Linear);
    stepFrames(5);

    EXPECT_EQ(killTweens(ball), 2);  // the component's tween is a tween of another target
    // With the 5 frames before the kill this makes 15, the whole 0.25 s at 60 frames a second. The
    // tweens of glow and other therefore just reach their ends, while ball keeps the 5/15 it had
    // when killed.
    stepFrames(10);
    EXPECT_NEAR(ball.localPosition().x, 5 / 15.0f, 1e-5f);
    EXPECT_NEAR(ball.localScale().x, 1 + 5 / 15.0f, 1e-5f);
    EXPECT_EQ(completions, 0);
    EXPECT_EQ(glow.volume, 0.0f);
    EXPECT_EQ(other.localPosition().x, 1.0f);
    EXPECT_EQ(killTweens(ball), 0);
}

TEST_F(TweenTest, KillingWithCompleteSetsTheEndValueAndCompletesAtOnce) {
    SceneObject& ball = engine.createObject("Ball");
    std::vector<int> completed;
    tweenLocalPositionX(ball, 1.0f, 0.25f).onComplete([&] { completed.push_back(1); });
    // The delay lasts 60 frames, so this tween is still waiting when it is killed after 3.
    // Completing it must take y to 3 and call its callback all the same.
    tweenLocalPositionY(ball, 3.0f, 0.25f).setDelay(1.0f).onComplete([&] { completed.push_back(2); });
    stepFrames(3);
    EXPECT_EQ(killTweens(ball, /*complete=*/true), 2);
    // No frame passes between the kill and this check, so both callbacks ran inside killTweens, in
    // the order the tweens were started.
    EXPECT_EQ(completed, (std::vector<int>{1, 2}));
    EXPECT_EQ(ball.localPosition(), Vec3(1, 3, 0));
    // Left alone, the first tween would have ended at frame 15. Stepping on to frame 23 shows that
    // it does not complete a second time.
    stepFrames(20);
    EXPECT_EQ(completed.size(), 2u);
}

TEST_F(TweenTest, PausingATargetHoldsItsTweensUntilResumed) {
    SceneObject& car = engine.createObject("Car");
    Glow& glow = car.addComponent<Glow>();
    long completedAt = 0;
    tweenMember<&Glow::color, &Glow::setColor>(glow, Color(0.5f, 0.5f, 0.5f, 1), 0.25f)
        .setEase(Ease::Linear)
        .onComplete([&] { completedAt = frame(); });
    tweenLocalPositionX(car, 1.0f, 0.25f).setEase(Ease::Linear);
    stepFrames(5);
    EXPECT_EQ(pauseTweens(glow), 1);
    stepFrames(10);
    // White starts at red 1 and the target is 0.5, so 5 of 15 frames give 1 - 0.5 * 5 / 15 =
    // 0.833, held through the 10 paused frames.
    EXPECT_NEAR(glow.color().r, 1 - 0.5f * 5 / 15.0f, 1e-5f);
    EXPECT_EQ(car.localPosition().x, 1.0f);  // the object's own tween ran on
    EXPECT_EQ(tweenCount(glow), 1);          // paused tweens are still there

    EXPECT_EQ(resumeTweens(glow), 1);
    stepFrames(10);
    // 5 frames before the pause, 10 paused and the remaining 10 after it: paused time does not
    // count towards the duration.
    EXPECT_EQ(completedAt, 25);
    EXPECT_EQ(glow.color(), Color(0.5f, 0.5f, 0.5f, 1));
}

TEST_F(TweenTest, AHandleControlsItsOwnTweenAndGoesStaleWhenItEnds) {
    SceneObject& o = engine.createObject("Fish");
    Tween swim = tweenPositionX(o, 10.0f, 0.25f).setEase(Ease::Linear);
    Tween grow = tweenScale(o, 3.0f, 0.25f).setEase(Ease::Linear);
    stepFrames(3);
    swim.pause();
    EXPECT_TRUE(swim.isPaused());
    stepFrames(3);
    // Only the 3 frames before the pause count: 10 * 3 / 15 = 2.
    EXPECT_NEAR(o.worldPosition().x, 10 * 3 / 15.0f, 1e-4f);
    swim.resume();
    swim.kill();
    EXPECT_FALSE(swim.isActive());
    EXPECT_TRUE(grow.isActive());
    // 3 + 3 + 9 = 15 frames, the full length of grow, which ran on while swim was paused and then
    // killed.
    stepFrames(9);
    EXPECT_FALSE(grow.isActive());
    // A stale handle is harmless, even once its slot serves a new tween.
    Tween next = tweenScale(o, 1.0f, 0.25f);
    grow.kill();
    // Setters on the handle of a killed tween must be ignored as well, and may not change or end
    // the tween now running.
    swim.setEase(Ease::InQuad).setLoops(3);
    EXPECT_TRUE(next.isActive());
    EXPECT_EQ(Tween().isActive(), false);
}

TEST_F(TweenTest, ATweenOfADestroyedTargetStopsSilently) {
    SceneObject& doomed = engine.createObject("Hurdle");
    Glow& glow = engine.createObject("Lamp").addComponent<Glow>();
    int callbacks = 0;
    tweenLocalPositionX(doomed, 1.0f, 0.25f).onComplete([&] { ++callbacks; }).onStepComplete([&] { ++callbacks; });
    tweenField<&Glow::volume>(glow, 0.0f, 0.25f).onComplete([&] { ++callbacks; });
    stepFrames(5);
    pauseTweens(glow);  // a paused tween of a destroyed target goes too
    engine.destroy(doomed);
    engine.destroy(glow);
    // Both tweens needed 15 frames, so 20 more would have brought any survivor to its callbacks.
    stepFrames(20);
    EXPECT_EQ(callbacks, 0);
    EXPECT_EQ(runner().activeCount(), 0);
    EXPECT_TRUE(engine::Log::captured().empty());
}

TEST_F(TweenTest, CallbacksOfADestroyedOwnerAreSkipped) {
    SceneObject& ball = engine.createObject("Ball");
    Glow& owner = engine.createObject("Owner").addComponent<Glow>();
    int callbacks = 0;
    // The owner passed here is neither the target nor a part of it: its life decides only whether
    // the callback runs, not whether the ball moves.
    tweenLocalPositionX(ball, 1.0f, 0.25f).onComplete(owner, [&] { ++callbacks; });
    engine.destroy(owner);
    stepFrames(15);
    EXPECT_EQ(ball.localPosition().x, 1.0f);  // the tween itself runs to its end
    EXPECT_EQ(callbacks, 0);
}

TEST_F(TweenTest, CallbacksMayKillTheirOwnAndOtherTweens) {
    SceneObject& a = engine.createObject("A");
    SceneObject& b = engine.createObject("B");
    int steps = 0;
    // The handle is a local captured by reference, so the callback below can kill the very tween
    // that is calling it.
    Tween forever = tweenLocalPositionX(a, 1.0f, 0.25f).setLoops(-1, LoopType::Yoyo);
    forever.onStepComplete([&] {
        // The second step falls on frame 30, when the yoyo is back at 0. The tween of b is 60
        // frames long and only half done, so the empty runner afterwards is due to this kill.
        if (++steps == 2) {
            forever.kill();
            killTweens(b);
        }
    });
    tweenLocalPositionY(b, 1.0f, 1.0f);
    stepFrames(30);
    EXPECT_EQ(steps, 2);
    EXPECT_EQ(runner().activeCount(), 0);
    EXPECT_NEAR(a.localPosition().x, 0.0f, 1e-5f);  // killed at the start of its third run
    // Two more runs would fit into these 30 frames, so a tween still alive would raise steps to 4.
    stepFrames(30);
    EXPECT_EQ(steps, 2);
}

}  // namespace
