// Playing the real basketball scene with flicks of the finger, the way a child throws.

#include "engine/audio/AudioLog.h"
#include "engine/core/Camera.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/RigidBody2D.h"
#include "engine/platform/Platform.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "game/minigames/basketball/BasketBallMain.h"
#include "game/shell/SettingPanel.h"
#include "tests/game/RewardSeen.h"
#include "tests/support/EngineFixture.h"

namespace playhouse::testing {
namespace {

using engine::Vec2;
using engine::Vec3;

// Plays whole throws: a flick is turned from world points into a screen drag, frames are stepped,
// and the outcome is read from the game's lives, the captured log, the audio log and the ball's
// own components. A throw's arc ends on the 120th frame after the flick, and many of the step
// counts here are chosen around that number. Log and audio counts add up until cleared, so tests
// that compare them clear them first where earlier plays would disturb the result. After either
// outcome the ball must be back in the state recorded at the start.
class BasketBall : public EngineFixture {
protected:
    // The upright shape is set before loading and one frame runs before the objects are looked up.
    // The resting place is taken before any throw, as every later check of the ball's return
    // compares with it. A failed ASSERT here keeps the test body from running.
    void SetUp() override {
        EngineFixture::SetUp();
        engine().screen().setOrientation(engine::ScreenOrientation::Portrait);
        ASSERT_TRUE(loadScene("Basket Ball"));
        step();
        game = BasketBallMain::onMainCamera();
        ASSERT_NE(game, nullptr);
        ball = engine().find("basketball");
        ASSERT_NE(ball, nullptr);
        rest = ball->worldPosition();
    }

    // A flick of the finger between two world points, moving over `frames` frames.
    void flick(Vec2 from, Vec2 to, int frames = 6) {
        // The points are converted with the screen as it is at the call, so a flick must come
        // after any change of screen size.
        drag(screenOf({from.x, from.y, 0}), screenOf({to.x, to.y, 0}), frames);
    }
    int lives() const { return static_cast<int>(game->lifes.size()); }
    // Counts entries since the captured log was last cleared, both on the way up and on the way
    // down.
    int rimEntries() const { return countLog("Check 1"); }
    static int countLog(const std::string& line) { return logLinesEqualTo(line); }
    // The sum over three clips, so a test can ask for exactly one cheer without depending on which
    // clip was played.
    static int applause() {
        return engine::AudioLog::countPlays("audio/applause_1.wav") +
               engine::AudioLog::countPlays("audio/applause_2.wav") + engine::AudioLog::countPlays("audio/cheer.wav");
    }
    // Undoes-everything check for both outcomes. A basket gives the ball a rigid body and sorting
    // order 8 and switches on the end trigger; a rim entry shrinks it. Anything left over would
    // spoil the next throw.
    void expectReady() {
        EXPECT_TRUE(game->throwAllowed());
        EXPECT_NEAR(ball->worldPosition().x, rest.x, 1e-4);
        EXPECT_NEAR(ball->worldPosition().y, rest.y, 1e-4);
        EXPECT_FLOAT_EQ(ball->localScale().x, 1);
        EXPECT_EQ(ball->getComponent<engine::SpriteRenderer>()->sortingOrder, 10);
        EXPECT_EQ(ball->getComponent<engine::RigidBody2D>(), nullptr);
        EXPECT_FALSE(engine().find("End Collider"));
    }

    // Takes a zero-based index while the scene's names start at one: life(2) is "Health Bar/Life
    // 3".
    static std::string life(int index) { return "Health Bar/Life " + std::to_string(index + 1); }

    BasketBallMain* game = nullptr;
    // Borrowed from the scene. After the third miss the ball can no longer be found there, so
    // tests do not read this pointer past that point.
    engine::SceneObject* ball = nullptr;
    Vec3 rest;
};

const Vec2 kBall{0, -4.6f};
const Vec2 kRim{0, 1.2f};

TEST_F(BasketBall, AGoodFlickRisesThroughTheRimFallsBackInAndDropsThroughTheNet) {
    engine::AudioLog::clear();
    flick(kBall, kRim);
    EXPECT_FALSE(engine().find("Hint")) << "the hint is gone after the first throw";
    EXPECT_EQ(engine::AudioLog::countPlays("audio/throw.wav"), 1);
    EXPECT_FALSE(game->throwAllowed());

    int frames = 0;
    while (rimEntries() < 2 && frames++ < 130) step();
    ASSERT_EQ(rimEntries(), 2);
    // The second entry: the arc stops and the ball drops behind the net's front.
    EXPECT_EQ(engine::tweenCount(*ball), 0);
    // From here physics moves the ball instead of the tween, which is why no tween may be left to
    // pull against it.
    EXPECT_NE(ball->getComponent<engine::RigidBody2D>(), nullptr);
    // Lowered from the resting 10, so the net's front is drawn over the ball.
    EXPECT_EQ(ball->getComponent<engine::SpriteRenderer>()->sortingOrder, 8);
    EXPECT_TRUE(engine().find("End Collider"));
    for (const char* wall : {"Net/Net Left", "Net/Net Right"})
        EXPECT_TRUE(engine().find(wall)->getComponent<engine::Collider2D>()->enabled()) << wall;
    // Two rim entries alone do not score; the basket counts only when the end trigger below is
    // reached.
    EXPECT_EQ(countLog("Collided"), 0);
    expectCounter(engine(), 0);

    // Up to a second and a half for the fall, stopping on the frame of the confirmation so the
    // reward is looked at while fresh.
    for (int frame = 0; frame < 90 && countLog("Collided") == 0; ++frame) step();
    EXPECT_EQ(countLog("Collided"), 1) << "the end trigger under the net confirmed the basket";
    // Each trigger names itself and the ball, then what it made of the entry.
    EXPECT_TRUE(logHasRun({"yes", "Collider", "basketball", "Check 1"})) << logText();
    EXPECT_TRUE(logHasRun({"yes", "End Collider", "basketball", "Collided", "Played"})) << logText();
    // The reward: stars burst under the hoop and the counter shows one ball.
    std::vector<Vec3> bursts = rewardBursts(engine());
    ASSERT_EQ(bursts.size(), 1u);
    // The burst is expected around (0, -0.1), that is 1.3 below the rim, with one unit of room
    // each way because the falling ball may drift.
    EXPECT_NEAR(bursts[0].x, kRim.x, 1.0f);
    EXPECT_NEAR(bursts[0].y, kRim.y - 1.3f, 1.0f);
    expectCounter(engine(), 1);
    // Time for the ball to be put back, and for a wrongly counted third entry or second cheer to
    // appear.
    step(60);
    EXPECT_EQ(rimEntries(), 2) << "the drop through the rim is not a third entry";
    EXPECT_EQ(applause(), 1);
    EXPECT_EQ(engine::AudioLog::countPlays("audio/missed.wav"), 0);
    EXPECT_EQ(lives(), 3);
    EXPECT_EQ(engine::Platform::vibrationCount(), 0);
    expectReady();
    for (const char* wall : {"Net/Net Left", "Net/Net Right"})
        EXPECT_FALSE(engine().find(wall)->getComponent<engine::Collider2D>()->enabled()) << wall;
}

TEST_F(BasketBall, WeakAndWideFlicksAreMissesThatCostALife) {
    struct Case {
        const char* name;
        Vec2 to;
        int rimEntries;
    };
    const Case cases[] = {
        {"weak: up through the rim but falls short of it, one entry", {0, -1.0f}, 1},
        {"wide: rises through the rim, comes down far beside it", {3.6f, 1.2f}, 1},
    };
    // Lives are not reset between the cases: the first miss leaves 2, the second 1. The game is
    // therefore never lost here and the ball stays usable.
    int expectedLives = 3;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Both logs are emptied for each case, otherwise the second would also count the first
        // one's entry and sound.
        engine::Log::clearCaptured();
        engine::AudioLog::clear();
        flick(kBall, c.to);
        // One frame short of the arc's end, so the single step below pins the miss to frame 120.
        step(119);
        EXPECT_EQ(engine::AudioLog::countPlays("audio/missed.wav"), 0) << "not before the arc ends";
        step();
        EXPECT_EQ(rimEntries(), c.rimEntries);
        // The decrement happens once, inside the comparison, and the heart check below relies on
        // it: after the first miss it looks for life(2), the third heart.
        EXPECT_EQ(lives(), --expectedLives);
        EXPECT_EQ(engine::AudioLog::countPlays("audio/missed.wav"), 1);
        EXPECT_EQ(applause(), 0);
        EXPECT_FALSE(engine().find(life(expectedLives))) << "the last heart went";
        expectReady();
    }
    // The vibration count is not cleared between the cases, so it holds both misses.
    EXPECT_EQ(engine::Platform::vibrationCount(), 2);
}

TEST_F(BasketBall, ARimEntryShrinksTheBallToAFewTenthsInASecond) {
    flick(kBall, {0, -1.0f});  // weak: into the rim once, then short of it
    int frames = 0;
    while (rimEntries() < 1 && frames++ < 120) step();
    ASSERT_EQ(rimEntries(), 1);
    // From the entry the ball shrinks towards 0.28, reaching it one second later.
    step(57);
    // 57 of 60 frames are 0.95 s. The bound lies just above 0.28, so a shrink that finished early
    // would fail.
    EXPECT_GT(ball->localScale().x, 0.2805f) << "still shrinking at 0.95 s";
    step(3);
    EXPECT_NEAR(ball->localScale().x, 0.28f, 1e-4) << "at 1 s";
    // The throw's own shrink was for a ball flying free: once in the rim the ball stays small
    // until the arc ends, instead of popping back to the throw's larger size.
    for (int more = 0; more < 120 && engine::AudioLog::countPlays("audio/missed.wav") == 0; ++more) {
        // Checked before each step, and the loop stops once the miss has sounded, because the ball
        // then returns to full size. The extra 0.0001 allows for rounding.
        EXPECT_LE(ball->localScale().x, 0.2801f) << "frame " << more << " after the rim's shrink";
        step();
    }
    EXPECT_EQ(engine::AudioLog::countPlays("audio/missed.wav"), 1) << "the weak throw is a miss";
}

TEST_F(BasketBall, AFlickAimedAboveTheHoopFliesToTheHoopsHeightAtTheReleasePoint) {
    flick(kBall, {2.2f, 6.0f});
    // Stops one frame before the miss would put the ball back; the tolerance of 0.02 covers the
    // distance still left to fly.
    step(119);
    // The release point gives only the sideways aim here: released at (2.2, 6.0), the ball ends at
    // (2.2, 1.2).
    EXPECT_NEAR(ball->worldPosition().x, 2.2f, 0.02f);
    EXPECT_NEAR(ball->worldPosition().y, kRim.y, 0.02f);
    EXPECT_GT(ball->localScale().x, 0) << "a long flick shrinks the ball, never below nothing";
}

TEST_F(BasketBall, SwipesThatDoNotCrossTheLineFromBelowAreIgnored) {
    struct Case {
        const char* name;
        Vec2 from, to;
    };
    // The line lies between -3.1 and -2.9. The first two swipes start above it, the third starts
    // below but ends at -3.2, still under it, and the last crosses it downwards.
    const Case cases[] = {
        {"starts above the line", {0, -2.8f}, kRim},
        {"starts just above the line", {0, -2.9f}, kRim},
        {"ends below the line", {0, -5.0f}, {0.5f, -3.2f}},
        {"from above to below", {0, -1}, {0, -5}},
    };
    engine::AudioLog::clear();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        flick(c.from, c.to);
        // Longer than a whole arc, so a swipe wrongly taken as a throw would have had time to end
        // as a miss and cost a life.
        step(130);
        EXPECT_EQ(lives(), 3);
        EXPECT_EQ(engine::tweenCount(*ball), 0);
        expectReady();
    }
    // The audio log was cleared once before the loop, so this covers all the swipes together.
    EXPECT_EQ(engine::AudioLog::countPlays("audio/throw.wav"), 0);
    EXPECT_TRUE(engine().find("Hint")) << "the hint stays until a throw";

    flick({0, -3.1f}, kRim);  // just below the line: a throw
    EXPECT_GT(engine::tweenCount(*ball), 0);
}

TEST_F(BasketBall, APressWhileTheBallFliesIsIgnoredEvenIfReleasedWhenItIsReady) {
    flick(kBall, {0, -1.0f});
    step(30);
    // The finger goes down in mid-flight at a point below the line, from where an upward swipe
    // would otherwise count as a throw.
    press(screenOf({0, -5, 0}));
    // With the 30 frames before it this passes the arc's 120, so the finger is still down when the
    // ball becomes ready.
    step(100);
    ASSERT_TRUE(game->throwAllowed()) << "the miss has put the ball back";
    move(screenOf({0, 1.2f, 0}));
    step();
    release(screenOf({0, 1.2f, 0}));
    step();
    EXPECT_EQ(engine::tweenCount(*ball), 0) << "no second throw";
    // Only the first throw cost a life.
    EXPECT_EQ(lives(), 2);
}

TEST_F(BasketBall, TheThirdMissShowsTheLostPopupAndEndsTheGame) {
    engine::AudioLog::clear();
    for (int miss = 0; miss < 3; ++miss) {
        // Looked for before each throw, so the popup is shown to be absent after the first and
        // second miss as well.
        EXPECT_FALSE(engine().find("Canvas/Lost Game"));
        flick(kBall, {3.6f, 1.2f});
        step(125);
    }
    EXPECT_EQ(lives(), 0);
    EXPECT_TRUE(engine().find("Canvas/Lost Game"));
    EXPECT_FALSE(engine().find("basketball"));
    EXPECT_FALSE(engine().find("Health Bar"));
    EXPECT_EQ(engine::Platform::vibrationCount(), 3);
    EXPECT_EQ(engine::AudioLog::countPlays("audio/lost.wav"), 1) << "the popup's own sound";
    // The game object is still there to ask, but it must refuse throws for good.
    EXPECT_FALSE(game->throwAllowed());
}

TEST_F(BasketBall, TheLostCardShowsTheBasketsScoredAndItsTwoWaysWholeOnEveryScreenShape) {
    for (int basket = 1; basket <= 2; ++basket) {
        flick(kBall, kRim);
        // Four seconds cover the flight, the drop through the net and the return of the ball, so
        // the next flick finds it ready.
        step(240);
        expectCounter(engine(), basket);
    }
    // The misses come after the baskets because the third one ends the game and takes the ball
    // away.
    for (int miss = 0; miss < 3; ++miss) {
        flick(kBall, {3.6f, 1.2f});
        step(125);
    }
    ASSERT_TRUE(engine().find("Canvas/Lost Game"));
    expectCounter(engine(), 2, "Canvas/Lost Game/Card");
    // Upright screens from the squarest to the tallest: card and buttons are whole on screen.
    for (auto [w, h] : {std::pair{768, 1024}, std::pair{1080, 1920}, std::pair{1080, 2400}}) {
        SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
        // The popup stays open while the screen changes under it; one step lets the layout follow
        // before the rectangles are read.
        engine().screen().width = w;
        engine().screen().height = h;
        step();
        for (const char* part : {"Canvas/Lost Game/Card", "Canvas/Lost Game/Restart", "Canvas/Lost Game/Home"}) {
            engine::SceneObject* o = engine().find(part);
            ASSERT_NE(o, nullptr) << part;
            engine::Rect r = o->getComponent<engine::RectTransform>()->screenRect();
            EXPECT_GE(r.x, 0) << part;
            EXPECT_GE(r.y, 0) << part;
            EXPECT_LE(r.right(), w) << part;
            // Screen y grows upwards, so the top edge is the one compared with the height.
            EXPECT_LE(r.top(), h) << part;
        }
    }
}

TEST_F(BasketBall, WithVibrationSwitchedOffAMissDoesNotVibrate) {
    ASSERT_NE(SettingPanel::Instance(), nullptr) << "the scene carries the settings panel";
    // The button switches the setting over, so the test relies on vibration being on at the start,
    // and the line below confirms that it is now off.
    SettingPanel::Instance()->VibrationButtonClickEvent();
    ASSERT_FALSE(SettingPanel::Instance()->vibration);
    flick(kBall, {3.6f, 1.2f});
    step(125);
    // Shows that the miss did happen; without it a count of zero vibrations would prove nothing.
    EXPECT_EQ(lives(), 2);
    EXPECT_EQ(engine::Platform::vibrationCount(), 0);
}

TEST_F(BasketBall, AFlickOverTheOpenSettingsPanelIsNoThrow) {
    SettingPanel& panel = *SettingPanel::Instance();
    panel.settingsButton();
    // Lets the panel finish opening before the flick, as the wait after CrossButton lets it finish
    // closing.
    step(40);
    ASSERT_TRUE(panel.isPaused());
    flick(kBall, kRim);
    EXPECT_TRUE(game->throwAllowed()) << "the press fell on the panel's cover";
    panel.CrossButton();
    step(40);
    // The same flick as before, so the open panel is the only difference between the two results.
    flick(kBall, kRim);
    EXPECT_FALSE(game->throwAllowed()) << "with the panel closed the same flick throws";
}

}  // namespace
}  // namespace playhouse::testing
