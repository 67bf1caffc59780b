// Playing the real car race headless with taps on its lane buttons, the engine's random source
// at its fixed seed: the child steers into stars and dodges or hits obstacles.

#include <algorithm>
#include <cmath>
#include <functional>

#include "engine/audio/AudioLog.h"
#include "engine/platform/Platform.h"
#include "engine/render/DrawingSystem.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"
#include "game/minigames/carrace/CarGame.h"
#include "game/minigames/carrace/GenerateBG.h"
#include "game/minigames/carrace/HandleHurdle.h"
#include "game/shell/SettingPanel.h"
#include "tests/game/RewardSeen.h"
#include "tests/game/ShellFixture.h"

namespace playhouse::testing {
namespace {

// Drives the real race scene with lane buttons, swipes and stepped frames, 60 to the second. The
// car is a child of the camera, so the two climb together, and a lane change moves it between x
// -3.5, 0 and 3.5. drive plays the child: each round it asks nextOnRoad for the nearest object,
// steers with steerTo and steps a frame, until the test's own condition holds. The tests then read
// the outcome from the game's list of lives, the audio log, the vibration count and the objects in
// the scene.
class CarRace : public ShellFixture {
protected:
    void SetUp() override {
        ShellFixture::SetUp();
        engine().screen().setOrientation(engine::ScreenOrientation::Portrait);
        startAt("Car Game");
        game = CarGame::instance;
        // A fatal failure in SetUp keeps the test body from running, so the tests can use game
        // without checking it.
        ASSERT_NE(game, nullptr);
        camera = engine().find("Main Camera");
        engine::AudioLog::clear();
    }

    // Looked up afresh on each call, because the last hit removes the car and a stored pointer
    // would dangle. After that this is null, so code that may run past the end asks car() before
    // carX().
    engine::SceneObject* car() { return engine().find("Main Camera/car"); }
    float carX() { return car()->worldPosition().x; }
    int lives() const { return static_cast<int>(game->lifes.size()); }
    static int springs() { return engine::AudioLog::countPlays("audio/spring.wav"); }
    // Adds up three sounds, since a star may be greeted with any one of them.
    static int applause() {
        return engine::AudioLog::countPlays("audio/applause_1.wav") +
               engine::AudioLog::countPlays("audio/applause_2.wav") + engine::AudioLog::countPlays("audio/cheer.wav");
    }
    // Looks at the first letter alone: 'l' is left, anything else right. The step lets the press
    // take effect before the caller reads the position.
    void steer(const char* side) {
        tapUi(side[0] == 'l' ? "Canvas/Left" : "Canvas/Right");
        step();
    }
    // Steers one lane at a time until the car is in the lane at `x`.
    void steerTo(float x) {
        // Two moves reach any lane from any other; the limit of three ends the loop if the car
        // does not respond. car() is asked again each time because the step inside steer can cost
        // the last life.
        for (int i = 0; i < 3 && car() && std::fabs(carX() - x) > 0.1f; ++i) steer(x < carX() ? "left" : "right");
    }

    // The nearest object on the road that the car has not passed yet.
    engine::SceneObject* nextOnRoad() {
        engine::SceneObject* next = nullptr;
        // Needs a living car. Objects up to 3 units behind it still count, so the driver does not
        // swerve into one it is just passing: with the car at y 100, one at 97.5 is kept and one
        // at 96.5 is skipped.
        float carY = car()->worldPosition().y;
        for (HandleHurdle* h : engine().findComponents<HandleHurdle>()) {
            engine::SceneObject& o = h->sceneObject();
            if (!o.activeInHierarchy() || o.worldPosition().y < carY - 3) continue;
            if (!next || o.worldPosition().y < next->worldPosition().y) next = &o;
        }
        return next;
    }
    static bool named(const engine::SceneObject& o, const char* part) {
        return o.name().find(part) != std::string::npos;
    }

    // Drives on like a child who wants the objects named with `part` ("star", "Hurdle") and
    // dodges every other one, until `done` holds or `seconds` have passed.
    bool drive(const char* part, float seconds, const std::function<bool()>& done) {
        // The limit counts rounds of this loop, and steering steps extra frames inside a round, so
        // a drive can last a little longer than `seconds`.
        for (int frame = 0; frame < seconds * 60; ++frame) {
            if (done()) return true;
            // Once the game is over the frames still pass, but without steering, as nextOnRoad
            // reads the car's position.
            if (car() && game->playing())
                if (engine::SceneObject* next = nextOnRoad()) {
                    // A wanted object draws the car into its lane; another one matters only when
                    // it is in the car's lane. Then -1 parts the left lane from the rest: an
                    // obstacle at 0 or 3.5 sends the car to -3.5, one at -3.5 sends it to 0. A
                    // null `part` makes everything an obstacle.
                    float lane = next->worldPosition().x;
                    if (part && named(*next, part))
                        steerTo(lane);
                    else if (std::fabs(carX() - lane) < 0.1f)
                        steerTo(lane > -1 ? -3.5f : 0.0f);
                }
            step();
        }
        // Asked once more, so that a condition met by the very last step still counts.
        return done();
    }

    CarGame* game = nullptr;
    engine::SceneObject* camera = nullptr;
};

TEST_F(CarRace, TheLaneButtonsMoveTheCarOneLaneAndNeverPastTheOuterLanes) {
    struct Case {
        const char* press;
        float x;
        int springs;
    };
    // The cases build on each other: the car starts in the middle and each press goes on from the
    // lane before. The last column is the running total of springs, not the number for that press.
    const Case cases[] = {
        {"left", -3.5f, 1}, {"left", -3.5f, 1},  // already in the left lane: no sound, no move
        {"right", 0, 2},    {"right", 3.5f, 3}, {"right", 3.5f, 3}, {"left", 0, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.press) + " to " + std::to_string(c.x));
        steer(c.press);
        // Read one step after the press, so the car must jump to the lane at once and not glide
        // there.
        EXPECT_FLOAT_EQ(carX(), c.x);
        EXPECT_EQ(springs(), c.springs);
    }
    EXPECT_FLOAT_EQ(car()->localPosition().y, -3) << "a lane change keeps the car where it rides";
}

TEST_F(CarRace, ASwipeAcrossTheRoadSteersLikeTheButtonOnThatSide) {
    const float w = static_cast<float>(engine().screen().width);
    const float y = static_cast<float>(engine().screen().height) * 0.6f;
    struct Case {
        const char* swipe;
        float fromX, toX;  // fractions of the screen's width
        float laneAfter;
    };
    // The order matters here too. A swipe of 0.15 of the width is worth a lane, one of 0.04 none,
    // and the long one of 0.7 takes the car across both remaining lanes.
    const Case cases[] = {
        {"a short one to the left", 0.5f, 0.35f, -3.5f},
        {"past the outer lane", 0.5f, 0.2f, -3.5f},
        {"a wiggle", 0.5f, 0.54f, -3.5f},
        {"a long one to the right, lane by lane", 0.2f, 0.9f, 3.5f},
        {"back to the middle", 0.6f, 0.45f, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.swipe);
        drag({c.fromX * w, y}, {c.toX * w, y}, 8);
        EXPECT_FLOAT_EQ(carX(), c.laneAfter);
    }
    // One for the first swipe, none for the second and the wiggle, two for the long one and one
    // for the way back.
    EXPECT_EQ(springs(), 4) << "one spring a lane, none for the car already at the kerb";
}

TEST_F(CarRace, TheSwipingHandGoesAtATryOnTheButtonsOrTheRoadAndComesBackAfterAWhile) {
    const char* hand = "Main Camera/Swipe Hint";
    EXPECT_TRUE(engine().find(hand)) << "shown at the start";
    steer("left");
    EXPECT_FALSE(engine().find(hand)) << "a lane button is a try";
    // A tenth of a second more than the five the hand stays away.
    stepSeconds(5.1f);
    EXPECT_TRUE(engine().find(hand)) << "back after five seconds without one";
    const float w = static_cast<float>(engine().screen().width);
    drag({0.3f * w, 800}, {0.5f * w, 800}, 6);
    EXPECT_FALSE(engine().find(hand)) << "a swipe is a try";
}

TEST_F(CarRace, InEveryLaneTheCarStaysOnTheRoadInsideTheKerbs) {
    // The kerbs' inner edges, in the road's picture (pixels 60 and 964 of 1024 across 10.24 units).
    const float kerb = 4.52f;
    for (const char* side : {"left", "right", "right"}) {
        steer(side);
        engine::Bounds drawn = car()->getComponent<engine::SpriteRenderer>()->worldBounds();
        // Pixel 964 lies 452 from the picture's middle at 512, which is 4.52 units at 100 pixels
        // each. In the outer lanes, at 3.5, the car may therefore reach less than 1.02 to the
        // side.
        EXPECT_GT(drawn.min().x, -kerb) << "at x " << carX();
        EXPECT_LT(drawn.max().x, kerb) << "at x " << carX();
    }
    // Shows that the presses really led through all three lanes, so each was measured.
    EXPECT_FLOAT_EQ(carX(), 3.5f);
}

// The road is laid stretch after stretch; where two meet, no line of grass may show across it,
// whatever the screen's size and wherever the join falls among the screen's pixels.
TEST_F(CarRace, NoLineOfGrassShowsAcrossTheRoadWhereTwoStretchesMeet) {
    for (auto [w, h] : {std::pair{720, 1600}, std::pair{768, 1024}}) {
        SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
        engine().screen().width = w;
        engine().screen().height = h;
        // As large as the screen just set, because the pixel index below counts in rows of w.
        engine::OffscreenTarget target(w, h);
        engine().system<engine::DrawingSystem>().setTarget(&target);
        int greenPixels = 0;
        for (int drawn = 0; drawn < 12; ++drawn) {  // two seconds of the climb: a join every 1.9 s
            step(10);
            engine().system<engine::DrawingSystem>().drawFrame();
            std::vector<uint8_t> rgba;
            ASSERT_TRUE(target.readPixels(rgba));
            // Inside the kerbs nothing is green: the road, its dashes, the car and what stands on
            // the road are grey, white, red, orange and yellow.
            for (int y = 0; y < h; ++y)
                for (int x = w / 8; x < w - w / 8; x += 4) {
                    // Four bytes a pixel. Every row is read, as a gap may be one pixel high, but
                    // only every fourth column, as it would run across the road. Green must beat
                    // both red and blue by more than 15: (120, 140, 110) counts, an even grey does
                    // not.
                    const uint8_t* p = &rgba[(static_cast<size_t>(y) * w + x) * 4];
                    greenPixels += p[1] > p[0] + 15 && p[1] > p[2] + 15;
                }
        }
        // The target goes out of scope at the end of this round, so the drawing system has to let
        // go of it first.
        engine().system<engine::DrawingSystem>().setTarget(nullptr);
        EXPECT_EQ(greenPixels, 0);
    }
}

TEST_F(CarRace, TheRoadClimbsAtItsSpeedWithTheCarRidingAlong) {
    float camY = camera->worldPosition().y, carY = car()->worldPosition().y;
    stepSeconds(2);
    // Two seconds at 8 units a second.
    EXPECT_NEAR(camera->worldPosition().y - camY, 16, 0.2f);
    EXPECT_NEAR(car()->worldPosition().y - carY, 16, 0.2f);

    // Obstacles and stars come every 2 to 2.5 s, placed in a lane from y 50 on, 25 apart.
    stepSeconds(3.1f);
    std::vector<engine::Vec3> placed;
    for (HandleHurdle* h : engine().findComponents<HandleHurdle>()) placed.push_back(h->sceneObject().worldPosition());
    std::sort(placed.begin(), placed.end(), [](auto& a, auto& b) { return a.y < b.y; });
    // After 5.1 s the second object is there, due at 5 s at the latest, and the third is not, due
    // at 6 s at the earliest.
    ASSERT_EQ(placed.size(), 2u);
    for (size_t i = 0; i < placed.size(); ++i) {
        EXPECT_FLOAT_EQ(placed[i].y, 50 + 25 * static_cast<float>(i));
        // The product of the distances to the three lanes is zero if x is in one of them; at x = 1
        // it would be 2.5 * 1 * 4.5 = 11.25.
        EXPECT_NEAR(std::fabs(placed[i].x - 3.5f) * std::fabs(placed[i].x) * std::fabs(placed[i].x + 3.5f), 0, 1e-3)
            << "in a lane";
    }
}

TEST_F(CarRace, DrivingIntoAStarSparklesAndPlaysApplause) {
    ASSERT_TRUE(drive("star", 40, [&] { return applause() > 0; })) << "the car reached a star";
    EXPECT_EQ(applause(), 1);
    EXPECT_TRUE(game->particle->isPlaying());
    EXPECT_NEAR(game->particle->sceneObject().worldPosition().x, carX(), 0.01f) << "the sparkle is where the star was";
    // The car touches the star before their middles meet, so the heights may differ by a good deal
    // more than the sideways places.
    EXPECT_NEAR(game->particle->sceneObject().worldPosition().y, car()->worldPosition().y, 2.5f);
    std::vector<engine::Vec3> bursts = rewardBursts(engine());
    ASSERT_EQ(bursts.size(), 1u) << "the reward's stars where the star was";
    EXPECT_NEAR(bursts[0].x, carX(), 0.01f);
    expectCounter(engine(), 1);
    EXPECT_EQ(lives(), 3);
    EXPECT_EQ(engine::Platform::vibrationCount(), 0);
    EXPECT_EQ(engine::AudioLog::countPlays("audio/missed.wav"), 0);
}

TEST_F(CarRace, AnObstacleCostsALifeVibratesOnceAndFlashesTheCarGrey) {
    for (bool vibration : {true, false}) {
        SCOPED_TRACE(vibration ? "vibration on" : "vibration off");
        SettingPanel::Instance()->vibration = vibration;
        // Both rounds share one game, so the second starts with two lives and the first round's
        // counts. The icon that goes out carries the old number: Life 3, then Life 2. One life is
        // left at the end, so the car survives both rounds.
        int livesBefore = lives(), vibrationsBefore = engine::Platform::vibrationCount();
        int missedBefore = engine::AudioLog::countPlays("audio/missed.wav");
        ASSERT_TRUE(drive("Hurdle", 40, [&] { return lives() < livesBefore; }));
        EXPECT_EQ(lives(), livesBefore - 1);
        EXPECT_EQ(engine::Platform::vibrationCount(), vibrationsBefore + (vibration ? 1 : 0));
        EXPECT_EQ(engine::AudioLog::countPlays("audio/missed.wav"), missedBefore + 1);
        EXPECT_FALSE(activeInHierarchy("Main Camera/Health Bar/Life " + std::to_string(livesBefore)));

        auto* sprite = car()->getComponent<engine::SpriteRenderer>();
        // Three times the car darkens to half grey in half a second and starts again from white.
        std::vector<float> reds;
        // Three flashes take 90 frames; five more show that the colour then rests. In this time
        // the car climbs under 13 units, while obstacles stand 25 apart, so no second hit disturbs
        // the flash.
        for (int frame = 0; frame < 95; ++frame) {
            step();
            reds.push_back(sprite->color.r);
            EXPECT_FLOAT_EQ(sprite->color.g, sprite->color.r) << "grey";
            EXPECT_FLOAT_EQ(sprite->color.b, sprite->color.r) << "grey";
            EXPECT_FLOAT_EQ(sprite->color.a, 1);
        }
        EXPECT_NEAR(*std::min_element(reds.begin(), reds.end()), 0.5f, 0.01f) << "the darkest grey";
        // Red falls by about 0.017 a frame and leaps from 0.5 back to 1, so a rise of more than
        // 0.3 marks the end of a flash.
        std::vector<int> whiteAgain;
        for (size_t i = 1; i < reds.size(); ++i)
            if (reds[i] > reds[i - 1] + 0.3f) whiteAgain.push_back(static_cast<int>(i));
        ASSERT_EQ(whiteAgain.size(), 3u) << "three flashes";
        EXPECT_NEAR(whiteAgain[1] - whiteAgain[0], 30, 1) << "each flash takes half a second";
        EXPECT_NEAR(whiteAgain[2] - whiteAgain[1], 30, 1);
        EXPECT_FLOAT_EQ(sprite->color.r, 1) << "and is white again after three flashes";
        EXPECT_EQ(engine::tweenCount(*sprite), 0);
    }
}

TEST_F(CarRace, TwoObstaclesInARowEachCostALifeAndRestartTheFlash) {
    stepSeconds(1);
    // The game's own pattern for its obstacles, copied below so that the hits come at known
    // places.
    engine::SceneObject* cone = game->objects.front().get();
    ASSERT_TRUE(named(*cone, "Hurdle"));
    engine::Vec3 p = car()->worldPosition();
    // The copies are 1.6 units apart, which the car covers in 12 frames, so the second hit comes
    // well inside the 90 frames of the first flash.
    for (float ahead : {2.6f, 4.2f}) {
        engine::SceneObject* copy = engine().instantiate(*cone, {p.x, p.y + ahead, 0}, engine::Quat{});
        copy->setActive(true);
    }
    auto* sprite = car()->getComponent<engine::SpriteRenderer>();
    for (int frame = 0; frame < 30 && lives() > 1; ++frame) step();
    EXPECT_EQ(lives(), 1);
    EXPECT_EQ(engine::Platform::vibrationCount(), 2);
    // Two running at once would both write the car's colour.
    EXPECT_EQ(engine::tweenCount(*sprite), 1) << "the second flash replaced the first";
    step(95);
    EXPECT_FLOAT_EQ(sprite->color.g, 1);
}

TEST_F(CarRace, TheLastLifeBlowsUpTheCarAndTheRetryPopupFollowsLater) {
    engine::Vec3 lastCar;
    ASSERT_TRUE(drive("Hurdle", 90, [&] {
        // Noted before each step, since the car can no longer be asked once it has blown up.
        if (car()) lastCar = car()->worldPosition();
        return !game->playing();
    }));
    EXPECT_EQ(lives(), 0);
    EXPECT_EQ(logLinesEqualTo("You Lost"), 1);
    step();
    EXPECT_EQ(car(), nullptr) << "the car is gone";
    EXPECT_TRUE(game->explosionParticle->isPlaying());
    engine::Vec3 boom = game->explosionParticle->sceneObject().worldPosition();
    EXPECT_NEAR(boom.x, lastCar.x, 0.01f) << "the explosion is where the car was";
    // The car climbs about 0.13 units in a frame, so this allows for one frame between the note
    // and the hit.
    EXPECT_NEAR(boom.y, lastCar.y, 0.2f);
    EXPECT_EQ(engine::AudioLog::countPlays("audio/boom.wav"), 1);
    EXPECT_FALSE(activeInHierarchy("Main Camera/Health Bar"));
    EXPECT_FALSE(activeInHierarchy("Canvas/Left"));
    EXPECT_FALSE(activeInHierarchy("Canvas/Right"));
    EXPECT_EQ(engine::Platform::vibrationCount(), 3);

    float camY = camera->worldPosition().y;
    // With the step above this makes 81 frames, or 1.35 s; the 12 that follow bring it to 1.55 s.
    step(80);
    EXPECT_FALSE(activeInHierarchy("Canvas/Lost Game")) << "not before 1.5 seconds";
    step(12);
    EXPECT_TRUE(activeInHierarchy("Canvas/Lost Game"));
    EXPECT_EQ(engine::AudioLog::countPlays("audio/lost.wav"), 1);
    EXPECT_FLOAT_EQ(camera->worldPosition().y, camY) << "the road has stopped";

    int objects = static_cast<int>(engine().findComponents<HandleHurdle>().size()), sprung = springs();
    // Called on the game itself, because the buttons on the screen are hidden by now.
    game->ControlButtons("left");
    game->ControlButtons("right");
    stepSeconds(5);
    EXPECT_EQ(springs(), sprung) << "lane changes after the end are ignored";
    EXPECT_LE(static_cast<int>(engine().findComponents<HandleHurdle>().size()), objects) << "nothing new on the road";
}

TEST_F(CarRace, TheRoadIsLaidAheadAndRemovedBehindOverALongDrive) {
    int most = 0, mostOnRoad = 0;
    auto covered = [&] {
        // Every point of the view lies on some road tile.
        float camY = camera->worldPosition().y, low = camY - 6.84f, high = camY + 6.84f;
        std::vector<std::pair<float, float>> spans;
        for (GenerateBG* trigger : engine().findComponents<GenerateBG>()) {
            // A tile has one trigger of this name, so it stands for the tile, its parent; other
            // triggers would count the tile twice.
            if (trigger->sceneObject().name() != "Front Collider") continue;
            float y = trigger->sceneObject().parent()->worldPosition().y;
            spans.emplace_back(y - 22.95f, y + 22.95f);
        }
        std::sort(spans.begin(), spans.end());
        // Walks the tiles from the lowest up and stretches the covered part as long as the next
        // one joins on. With the camera at y 100 the view is 93.16 to 106.84, and a tile from 91.8
        // to 137.7 covers it alone. At a gap of more than 0.01 reach stays where it is and the
        // answer is false.
        float reach = low;
        for (auto [a, b] : spans)
            if (a <= reach + 0.01f) reach = std::max(reach, b);
        return reach >= high;
    };
    bool alwaysCovered = true;
    // The condition is used to watch each frame and answers false throughout, so the drive runs
    // its full 240 s, 1920 units at least.
    drive(nullptr, 240, [&] {
        int tiles = 0;
        for (GenerateBG* trigger : engine().findComponents<GenerateBG>())
            tiles += trigger->sceneObject().name() == "Front Collider";
        most = std::max(most, tiles);
        mostOnRoad = std::max(mostOnRoad, static_cast<int>(engine().findComponents<HandleHurdle>().size()));
        alwaysCovered = alwaysCovered && covered();
        return false;
    });
    EXPECT_GT(camera->worldPosition().y, 1900) << "a long drive, over forty tiles";
    EXPECT_TRUE(alwaysCovered);
    EXPECT_LE(most, 3) << "the first tile and at most two laid ones";
    EXPECT_LE(game->generatedBgs.size(), 2u);
    EXPECT_LE(mostOnRoad, 8) << "objects ahead do not pile up";
    EXPECT_EQ(lives(), 3) << "the careful driver dodged everything";
    // The obstacles and stars passed on screen are gone; only those ahead remain.
    for (HandleHurdle* h : engine().findComponents<HandleHurdle>())
        EXPECT_GT(h->sceneObject().worldPosition().y, camera->worldPosition().y - 6.84f) << h->sceneObject().name();
}

TEST_F(CarRace, ABackTriggerReachedWithNoLaidTileLeftRemovesNothing) {
    // The first back trigger lies 12 units past the first laid tile's far end, at y 80.85.
    drive(nullptr, 20, [&] { return car()->worldPosition().y > 78; });
    ASSERT_EQ(game->generatedBgs.size(), 2u);
    // These references outlast the clearing of the game's list and turn false if their tile is
    // destroyed.
    std::vector<engine::Ref<engine::SceneObject>> laid = game->generatedBgs;
    game->generatedBgs.clear();
    // One second is about 8 units, from just above 78 to about 86, which takes the car over the
    // trigger at 80.85.
    drive(nullptr, 1, [] { return false; });
    ASSERT_GT(car()->worldPosition().y, 83);
    for (const auto& tile : laid) EXPECT_TRUE(tile) << "nothing was removed";
    drive(nullptr, 2, [] { return false; });
    EXPECT_EQ(game->generatedBgs.size(), 1u) << "and the road goes on being laid";
    EXPECT_TRUE(loggedProblems().empty()) << logText();
}

}  // namespace
}  // namespace playhouse::testing
