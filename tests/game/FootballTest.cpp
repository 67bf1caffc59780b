// Playing the real football scene headless with taps, the engine's random source at its fixed
// seed: kicks into the goal, at the keeper and beside the posts.

#include <algorithm>
#include <set>

#include "engine/audio/AudioLog.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/RigidBody2D.h"
#include "engine/platform/Platform.h"
#include "game/minigames/football/FootballMain.h"
#include "game/minigames/football/FootballScene.h"
#include "game/minigames/football/FootballScript.h"
#include "game/shell/SettingPanel.h"
#include "tests/game/RewardSeen.h"
#include "tests/game/ShellFixture.h"

namespace playhouse::testing {
namespace {

using engine::Vec2;

// Aims taps at points of the goal and follows each shot until the ball is back, judging it by
// lives, log lines, sounds and the reward. A kick sets shouldHit to false and the ball flies
// straight; when it falls, a rigid body takes over, and two seconds after it first touches the
// ground it is put back. Lives and the counter carry over between kicks, so the order of kicks
// within a test matters. A second fixture tries a flick kick on a scene of its own, written out as
// text.
const engine::Vec3 kRest{0, -5, 0};

class Football : public ShellFixture {
protected:
    // Portrait is set before the scene loads, so the scene starts upright and the taps are worked
    // out for that shape.
    void SetUp() override {
        ShellFixture::SetUp();
        engine().screen().setOrientation(engine::ScreenOrientation::Portrait);
        start();
    }
    // Called again within a test to get a fresh scene; game and ball are looked up each time
    // because the old ones belong to the scene before. A failed ASSERT here leaves only this
    // helper, not the test that called it.
    void start() {
        startAt("FootBall");
        game = FootballScene::onMainCamera();
        ASSERT_NE(game, nullptr);
        ball = engine().find("football");
        ASSERT_NE(ball, nullptr);
    }

    void kick(Vec2 at) { tap(screenOf({at.x, at.y, 0})); }
    // Steps until the ball is ready for the next kick (at most `seconds`).
    bool stepUntilReady(float seconds = 6) {
        // One frame goes by before shouldHit is read, since right after a tap it may still be true
        // from before the kick.
        step();
        for (int frame = 0; frame < seconds * 60; ++frame) {
            if (game->shouldHit) return true;
            step();
        }
        return game->shouldHit;
    }
    int lives() const { return static_cast<int>(game->lifes.size()); }
    // Adds up three clips so that a goal may play whichever it likes; a sum of 1 then means one
    // cheer.
    static int applause() {
        return engine::AudioLog::countPlays("audio/applause_1.wav") +
               engine::AudioLog::countPlays("audio/applause_2.wav") + engine::AudioLog::countPlays("audio/cheer.wav");
    }
    static int countLog(const std::string& line) { return logLinesEqualTo(line); }
    // The state that must hold before a kick: the ball at rest, full size, with its flight script
    // and without the rigid body that a falling ball has. The posts and the keeper must be solid
    // again, since a hit switches a post's collider off.
    void expectReady() {
        EXPECT_TRUE(game->shouldHit);
        EXPECT_NEAR(ball->worldPosition().x, kRest.x, 1e-4);
        EXPECT_NEAR(ball->worldPosition().y, kRest.y, 1e-4);
        EXPECT_FLOAT_EQ(ball->localScale().x, 1);
        EXPECT_EQ(ball->getComponent<engine::RigidBody2D>(), nullptr);
        EXPECT_NE(ball->getComponent<FootballScript>(), nullptr);
        EXPECT_TRUE(game->hitColliders.empty());
        for (const char* post : {"Left Post/Poll", "Right Post/Poll"})
            EXPECT_TRUE(engine().find(post)->getComponent<engine::Collider2D>()->enabled()) << post;
        EXPECT_TRUE(game->activeCharacterBody->getComponent<engine::Collider2D>()->enabled());
    }

    FootballScene* game = nullptr;
    engine::SceneObject* ball = nullptr;
};

TEST_F(Football, OneKeeperChosenAtRandomStandsInGoalAndWalksAStep) {
    std::set<std::string> chosen;
    for (uint64_t seed = 1; seed <= 12; ++seed) {
        // Seeded before start, because the keeper is picked from the random source as the scene
        // begins. Twelve seeds are enough here to see all three keepers.
        engine::Platform::random().seed(seed);
        start();
        step();  // the chosen keeper starts
        int active = 0;
        for (const auto& keeper : game->characters) active += keeper->activeInHierarchy();
        ASSERT_EQ(active, 1);
        ASSERT_TRUE(game->character);
        EXPECT_EQ(game->activeCharacterBody.get(), FootballScene::bodyOf(*game->character));
        chosen.insert(game->character->name());
    }
    EXPECT_EQ(chosen.size(), 3u) << "each keeper gets a turn";

    float x = game->character->worldPosition().x;
    stepSeconds(0.9f);
    EXPECT_FLOAT_EQ(game->character->worldPosition().x, x) << "it waits a second";
    // 0.9 + 1.6 = 2.5 s have passed: 1 s of waiting and 1.5 s of the 3 s walk, so half of the step
    // of one unit.
    stepSeconds(1.6f);
    EXPECT_NEAR(game->character->worldPosition().x, x - 0.5f, 0.02f) << "then walks at an even pace, 3 s for the step";
    stepSeconds(3);
    EXPECT_NEAR(game->character->worldPosition().x, x - 1, 1e-4) << "one step, then it stands";
}

TEST_F(Football, AKickAtAPostTakesThePostOutOfItsWayAndIsAMiss) {
    // The wait of 1 s and the walk of 3 s end at 4 s, so the keeper is standing still when the
    // ball comes.
    stepSeconds(4.5f);
    engine::Collider2D* post = engine().find("Right Post/Poll")->getComponent<engine::Collider2D>();
    kick({2.78f, 4.2f});
    int frames = 0;
    while (post->enabled() && frames++ < 120) step();
    ASSERT_FALSE(post->enabled()) << "the ball met the post, which lets it through from then on";
    EXPECT_NE(std::find(game->hitColliders.begin(), game->hitColliders.end(), post), game->hitColliders.end());
    EXPECT_NE(ball->getComponent<engine::RigidBody2D>(), nullptr) << "it falls from there";
    EXPECT_EQ(ball->getComponent<FootballScript>(), nullptr) << "its straight flight is over";
    ASSERT_TRUE(stepUntilReady());
    EXPECT_EQ(lives(), 2);
    EXPECT_TRUE(post->enabled());
}

TEST_F(Football, KicksScoreOrCostALifeAndTheBallComesBackEachTime) {
    stepSeconds(4.5f);  // the keeper has walked to x -0.5 and stands in the middle of the goal
    struct Case {
        const char* name;
        Vec2 at;
        bool goal;
        bool reachedItsPoint;  // false: stopped in its flight
    };
    // The order is part of the test: the second, third and fifth kicks miss and take the lives
    // from 3 to 2, 1 and 0, while the goal between them must leave the lives as they are.
    const Case cases[] = {
        {"into the empty right corner", {1.8f, 4.8f}, true, true},
        {"at the keeper: saved in its flight", {-0.5f, 4.4f}, false, false},
        {"wide of the right post", {4.3f, 4.5f}, false, true},
        {"into the far left of the goal", {-2.1f, 5.2f}, true, true},
        {"at the keeper again, after a goal", {-0.4f, 5.0f}, false, false},
    };
    int expectedLives = 3;
    int goals = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Log and sounds are cleared for each kick, so the counts of 0 and 1 below belong to this
        // kick alone; goals and lives are running totals.
        engine::Log::clearCaptured();
        engine::AudioLog::clear();
        kick(c.at);
        step();
        EXPECT_EQ(engine::AudioLog::countPlays("audio/kick.wav"), 1);
        EXPECT_FALSE(game->shouldHit) << "one kick at a time";
        const engine::Vec3 flying = ball->worldPosition();
        step(10);
        // 10 frames at 10 units a second come to 10 * 10 / 60, about 1.67 units.
        EXPECT_NEAR(engine::Vec3::distance(ball->worldPosition(), flying), 10 * 10 * kFrame, 0.01f)
            << "straight at 10 units a second";
        EXPECT_LT(ball->localScale().x, 0.95f) << "the ball shrinks as it flies away";
        ASSERT_TRUE(stepUntilReady()) << "every kick ends with the ball back";
        EXPECT_EQ(countLog("Reached"), c.reachedItsPoint ? 1 : 0);
        EXPECT_EQ(applause(), c.goal ? 1 : 0);
        // A goal's reward: stars in the goal and one more ball on the counter.
        goals += c.goal ? 1 : 0;
        expectCounter(engine(), goals);
        std::vector<engine::Vec3> bursts = rewardBursts(engine());
        EXPECT_EQ(bursts.size(), c.goal ? 1u : 0u);
        if (c.goal && !bursts.empty()) {
            EXPECT_GT(bursts[0].y, 3.0f) << "in the goal";
        }
        EXPECT_EQ(engine::AudioLog::countPlays("audio/missed.wav"), c.goal ? 0 : 1);
        EXPECT_EQ(countLog(c.goal ? "True" : "False"), 1) << "one reset, however often the ball bounced";
        const std::vector<std::string> verdict =
            c.goal ? std::vector<std::string>{"True", "Played"} : std::vector<std::string>{"False", "Check Health"};
        EXPECT_TRUE(logHasRun(verdict)) << logText();
        if (!c.goal) --expectedLives;
        EXPECT_EQ(lives(), std::max(expectedLives, 0));
        // The last life takes the ball away, so the checks for a ball ready to kick no longer
        // apply.
        if (expectedLives == 0) break;
        expectReady();
    }
    EXPECT_EQ(engine::Platform::vibrationCount(), 0) << "the football game does not vibrate";
}

TEST_F(Football, TheBallIsPutBackTwoSecondsAfterItFirstTouchesTheGround) {
    kick({4.3f, 4.5f});
    int frames = 0;
    // The ball falls from its point beside the post onto the ground below the goal line.
    while (ball->getComponent<engine::RigidBody2D>() == nullptr || ball->worldPosition().y > 3.5f) {
        ASSERT_LT(++frames, 200);
        step();
    }
    step(5);
    EXPECT_FALSE(game->shouldHit);
    // 5 frames and 1.7 s make about 1.78 s, still short of two; the next 0.4 s brings it to about
    // 2.18 s.
    stepSeconds(1.7f);
    EXPECT_FALSE(game->shouldHit) << "not before two seconds";
    stepSeconds(0.4f);
    EXPECT_TRUE(game->shouldHit);
}

TEST_F(Football, TapsLowOnTheFieldOrOnAButtonDoNotKick) {
    engine::AudioLog::clear();
    kick({0, 3.2f});
    step(30);
    EXPECT_TRUE(game->shouldHit) << "below the line of the goal";

    tapUi("Setting Panel/Settings Button");
    step(40);
    ASSERT_TRUE(SettingPanel::Instance()->isPaused());
    // The same aim is used again after the panel closes, so the open panel is what makes the
    // difference between the ignored tap and the kick.
    kick({1.8f, 4.8f});
    step(5);
    EXPECT_TRUE(game->shouldHit) << "the gear and the open panel take the taps";
    tapUi("Setting Panel/Close Button");
    step(40);

    EXPECT_EQ(engine::AudioLog::countPlays("audio/kick.wav"), 0);
    EXPECT_TRUE(engine().find("Hint")) << "the hint stays until the first kick";
    kick({1.8f, 4.8f});
    step();
    EXPECT_FALSE(game->shouldHit) << "with the panel closed the same tap kicks";
    EXPECT_FALSE(engine().find("Hint"));
}

TEST_F(Football, TheLastLifeShowsTheTryAgainPanelAndRestartPlaysAgain) {
    for (int miss = 0; miss < 3; ++miss) {
        EXPECT_FALSE(activeInHierarchy("Canvas/Lost Game"));
        kick({-4.4f, 4.5f});
        stepSeconds(4);
    }
    EXPECT_EQ(lives(), 0);
    EXPECT_TRUE(activeInHierarchy("Canvas/Lost Game"));
    EXPECT_EQ(engine::AudioLog::countPlays("audio/lost.wav"), 1);
    EXPECT_FALSE(engine().find("football"));
    EXPECT_FALSE(engine().find("Health Bar"));
    EXPECT_FALSE(game->character->activeInHierarchy()) << "the keeper has gone too";

    tapUi("Canvas/Lost Game/Restart");
    ASSERT_TRUE(stepUntilScene("Loading", 5));
    ASSERT_TRUE(stepUntilScene("FootBall", 6));
    EXPECT_GT(engine().screen().height, engine().screen().width) << "still in portrait";
    step(150);
    // Restart has loaded the scene anew, so the pointers from before it must not be used any more.
    game = FootballScene::onMainCamera();
    ball = engine().find("football");
    ASSERT_NE(ball, nullptr);
    EXPECT_EQ(lives(), 3);
    kick({1.8f, 4.8f});
    step();
    EXPECT_FALSE(game->shouldHit) << "a new game: the ball flies";
}

}  // namespace
}  // namespace playhouse::testing

namespace playhouse::testing {
namespace {

// The simpler flick kick, on a small scene of its own: a camera, a ball, the highest aim, one life.
class FlickKick : public EngineFixture {
protected:
    // The scene holds just what the kicker's fields name: the ball, the bar, one life, and End at
    // y 4 as the highest aim. The ball starts at y -5, from which the rise is counted.
    void SetUp() override {
        EngineFixture::SetUp();
        ASSERT_TRUE(loadSceneText(R"({"scene": "Flick", "objects": [
            {"name": "Main Camera", "tag": "MainCamera", "position": [0, 0, -10],
             "components": [{"class": "Camera", "orthographicSize": 6.84},
                            {"class": "FootballMain", "football": "ball", "healthBar": "Bar", "lifes": ["Bar/Life"], "endPos": "End"}]},
            {"name": "ball", "position": [0, -5]},
            {"name": "End", "position": [0, 4]},
            {"name": "Bar", "children": [{"name": "Life"}]}]})"))
            << logText();
        step();
        kicker = engine().find("Main Camera")->getComponent<FootballMain>();
        ball = engine().find("ball");
    }
    void flick(Vec2 from, Vec2 to) { drag(screenOf({from.x, from.y, 0}), screenOf({to.x, to.y, 0}), 6); }

    FootballMain* kicker = nullptr;
    engine::SceneObject* ball = nullptr;
};

TEST_F(FlickKick, AFlickAcrossTheLineHopsTheBallThereAndBack) {
    flick({0, -5}, {1.5f, 2});
    EXPECT_FALSE(kicker->throwAllowed());
    // 118 frames is just under two seconds, with the ball at the flick's end: 7 units up from y -5
    // to 2, so its scale is 1 - 7 * 0.1 = 0.3. Five frames later the hop is over and the ball is
    // back.
    step(118);
    EXPECT_NEAR(ball->worldPosition().x, 1.5f, 0.05f);
    EXPECT_NEAR(ball->localScale().x, 0.3f, 0.02f) << "shrunk by a tenth for every unit of rise";
    step(5);
    EXPECT_TRUE(kicker->throwAllowed());
    EXPECT_NEAR(ball->worldPosition().y, -5, 1e-4);
    EXPECT_FLOAT_EQ(ball->localScale().x, 1);
}

TEST_F(FlickKick, FlicksThatMissTheBandAreIgnoredAndTheLastLifeHidesBallAndBar) {
    // Each pair breaks one rule: the first starts too high at -2.9, the second ends too low at
    // -3.1, the third ends at 5, above End at 4.
    for (auto [from, to] : {std::pair{Vec2{0, -2.9f}, Vec2{0, 2}}, std::pair{Vec2{0, -5}, Vec2{0, -3.1f}},
                            std::pair{Vec2{0, -5}, Vec2{0, 5}}}) {
        flick(from, to);
        EXPECT_TRUE(kicker->throwAllowed()) << from.y << " to " << to.y;
    }
    // Called directly, without a throw, to use up the only life.
    kicker->CheckHealth();
    EXPECT_FALSE(engine().find("ball"));
    EXPECT_FALSE(engine().find("Bar"));
    EXPECT_FALSE(kicker->throwAllowed());
}

}  // namespace
}  // namespace playhouse::testing
