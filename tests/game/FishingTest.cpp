// Playing the real fishing scene: casting by tapping the boat, fish caught on the hook and
// dropped into the bucket, fish coming and going. The random source is at its fixed seed.

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

#include "engine/anim/AnimationController.h"
#include "engine/audio/AudioLog.h"
#include "engine/core/Camera.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "game/minigames/fishing/BoatScene.h"
#include "game/minigames/fishing/FishData.h"
#include "tests/game/RewardSeen.h"
#include "tests/support/EngineFixture.h"

namespace playhouse::testing {
namespace {

using engine::SceneObject;

// Steps the loaded scene frame by frame and reads the outcome from object parents, collider
// states, sounds and the reward counter. Fish enter on their own, so a test waits until one suits
// it, casts, and then holds the fish at the hook's depth. The boat's collider shows whether a cast
// is running. A caught fish splits in two: its picture moves to the hook and then to the bucket,
// while its root is removed. Pointers to fish can therefore go stale, and tests that outlive one
// hold a Ref.
class Fishing : public EngineFixture {
protected:
    // A fatal assertion in SetUp makes googletest skip the test body, so the tests use these three
    // pointers without checking them. They belong to this load of the scene: a test that loads it
    // again has to look the objects up anew.
    void SetUp() override {
        EngineFixture::SetUp();
        ASSERT_TRUE(loadScene("Fishing"));
        step();
        boat = engine().find("boat");
        hook = engine().find("boat/hook");
        bucket = engine().find("boat/Bucket");
        ASSERT_TRUE(boat && hook && bucket);
    }
    void tapBoat() {
        engine::Vec3 p = boat->worldPosition();
        tap(screenOf({p.x - 0.6f, p.y, 0}));
    }
    // A cast switches the boat's collider off and the end of the rod's clip brings it back, so
    // this one flag is the ready signal that the tests poll.
    bool boatTakesTaps() { return boat->getComponent<engine::Collider2D>()->enabled(); }
    // A fish counts as swimming while its root still holds a first child, the picture. The catch
    // moves that picture to the hook, so a caught fish drops out at once although its root lives
    // on for about half a second.
    std::vector<SceneObject*> swimming() {
        std::vector<SceneObject*> out;
        for (FishData* f : engine().findComponents<FishData>())
            if (!f->sceneObject().isDestroying() && f->sceneObject().child(0)) out.push_back(&f->sceneObject());
        return out;
    }
    // Steps until a fish that entered from `point` swims towards the hook; returns it.
    SceneObject* fishFrom(const std::string& point) {
        for (int frame = 0; frame < 60 * 30; ++frame) {
            for (SceneObject* f : swimming()) {
                auto* data = f->getComponent<FishData>();
                // The entry is worked out from the other end: with two points, a fish heading for
                // Point 2 came in at Point 1. A fish with no ending point never matches, so
                // castFor can rely on one being there.
                bool fromThere = data->endingPoint && data->endingPoint->name() != point;
                // Still on its way to the hook, and not too far from it.
                float dir =
                    data->endingPoint && data->endingPoint->worldPosition().x > f->worldPosition().x ? 1.0f : -1.0f;
                // Distance still to swim, signed by direction: with the hook at x 0, a fish at 4
                // swimming left gives (0 - 4) * -1 = 4 and fits, while one at -4 swimming left
                // gives -4 and has already passed. The lower limit equals the distance at which
                // castFor casts.
                float ahead = (hook->worldPosition().x - f->worldPosition().x) * dir;
                if (fromThere && ahead > 1.8f && ahead < 6) return f;
            }
            step();
        }
        return nullptr;
    }
    // Waits until `fish` swims up to a little before the hook, casts, and keeps the fish at the
    // hook's depth (it swims on across) until the cast ends or `until` says stop.
    void castFor(std::vector<SceneObject*> fish, const std::function<bool()>& until) {
        float hookX = hook->worldPosition().x;
        auto* data = fish[0]->getComponent<FishData>();
        float dir = data->endingPoint->worldPosition().x > fish[0]->worldPosition().x ? 1.0f : -1.0f;
        // Casting 1.8 units early leaves the hook time to sink before the fish gets there. The cap
        // of 20 seconds keeps a fish that never comes near from hanging the test.
        for (int frame = 0; frame < 60 * 20 && (hookX - fish[0]->worldPosition().x) * dir > 1.8f; ++frame) step();
        tapBoat();
        // `until` is asked before each frame, so the loop does not step past the moment it waits
        // for. After 5 seconds it ends either way, so callers check the outcome themselves.
        for (int frame = 0; frame < 60 * 5 && !until(); ++frame) {
            for (SceneObject* f : fish)
                if (f->child(0)) f->setWorldPosition({f->worldPosition().x, hook->worldPosition().y, 0});
            step();
        }
    }
    static bool overlaps(SceneObject& a, SceneObject& b) {
        return a.getComponent<engine::Collider2D>()->bounds().intersects2D(
            b.getComponent<engine::Collider2D>()->bounds());
    }
    static int plays(const char* clip) { return engine::AudioLog::countPlays(clip); }

    SceneObject* boat = nullptr;
    SceneObject* hook = nullptr;
    SceneObject* bucket = nullptr;
};

TEST_F(Fishing, APressAnywhereOnTheLakeCastsButAPressOnAButtonDoesNot) {
    struct Case {
        const char* where;
        // A function and not a fixed point, because the hook and the fish move between the cases;
        // it is called only once the boat is ready.
        std::function<engine::Vec2()> at;
        bool casts;
    };
    const Case cases[] = {
        {"the open water",
         [] {
             return engine::Vec2{4.5f, -3.8f};
         },
         true},
        {"the hook, to drag it down", [&] { return hook->worldPosition().xy(); }, true},
        {"the sky",
         [] {
             return engine::Vec2{3, 3.5f};
         },
         true},
        {"a fish",
         [&] {
             return swimming().empty() ? engine::Vec2{0, 20} : swimming()[0]->worldPosition().xy();
         },
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.where);
        while (!boatTakesTaps()) step();
        if (std::string(c.where) == "a fish")
            while (swimming().empty()) step();
        engine::Vec2 p = c.at();
        drag(screenOf({p.x, p.y, 0}), screenOf({p.x, p.y - 0.8f, 0}), 4);
        EXPECT_EQ(!boatTakesTaps(), c.casts);
    }
    while (!boatTakesTaps()) step();
    engine::Rect button = engine().find("Canvas/Arcade Button")->getComponent<engine::RectTransform>()->screenRect();
    tap({button.x + button.width / 2, button.y + button.height / 2});
    EXPECT_TRUE(boatTakesTaps()) << "the button is no cast";
}

TEST_F(Fishing, TheTappingHandShowsAtTheStartGoesAtATryAndComesBackAfterAWhile) {
    EXPECT_TRUE(engine().find("Lake/Hint")) << "shown at the start";
    tap(screenOf({4.5f, -3.8f, 0}));
    EXPECT_FALSE(engine().find("Lake/Hint")) << "gone at the first try";
    // Two checks bracket the seven seconds: still hidden 6.5 s after the tap, back at 7.5 s.
    stepSeconds(6.5f);
    EXPECT_FALSE(engine().find("Lake/Hint"));
    stepSeconds(1);
    EXPECT_TRUE(engine().find("Lake/Hint")) << "back after seven seconds without a try";
}

TEST_F(Fishing, ACastThatMeetsNoFishEndsWithAnEmptyBucketAndTheBoatReadyAgain) {
    engine::AudioLog::clear();
    tapBoat();
    EXPECT_FALSE(boatTakesTaps());
    EXPECT_EQ(plays("audio/reel.wav"), 1);
    auto* rod = boat->getComponent<engine::AnimationController>();
    EXPECT_EQ(rod->currentState(), "FishingRod");
    step(60);
    EXPECT_LT(hook->worldPosition().y, -2.6f) << "the hook is down in the water";

    tapBoat();
    EXPECT_EQ(plays("audio/reel.wav"), 1) << "no second cast while the rod is out";
    // Keep the fish away from the hook for this cast.
    for (int frame = 0; frame < 200 && !boatTakesTaps(); ++frame) {
        // Repeated every frame with a fresh list, because new fish keep entering during the cast.
        // Height 20 is far above the hook, and x is kept.
        for (SceneObject* f : swimming()) f->setWorldPosition({f->worldPosition().x, 20, 0});
        step();
    }
    EXPECT_TRUE(boatTakesTaps()) << "the rod's clip ended";
    EXPECT_TRUE(hook->getComponent<engine::Collider2D>()->enabled());
    EXPECT_EQ(hook->childCount(), 0u);
    EXPECT_EQ(bucket->childCount(), 2u) << "only its own front and sparkles";
    EXPECT_EQ(plays("audio/yum.wav"), 0);

    tapBoat();
    EXPECT_EQ(plays("audio/reel.wav"), 2);
}

TEST_F(Fishing, ACaughtFishHangsOnTheHookThenJumpsIntoTheBucketFacingTheWayItSwam) {
    struct Case {
        const char* entry;
        float landedScale;
    };
    int caught = 0;
    for (const Case& c : {Case{"Point 1", 0.3f}, Case{"Point 2", -0.3f}}) {
        SCOPED_TRACE(c.entry);
        while (!boatTakesTaps()) step();
        SceneObject* fish = fishFrom(c.entry);
        ASSERT_NE(fish, nullptr);
        // Taken before the cast, since the root no longer has the picture once it is caught. The
        // root itself is watched through a Ref, which turns false when the object is removed; a
        // raw pointer would dangle.
        SceneObject* picture = fish->child(0);
        engine::Ref<SceneObject> root = fish;
        engine::AudioLog::clear();
        castFor({fish}, [&] { return picture->parent() == hook; });
        ASSERT_EQ(picture->parent(), hook) << "caught";
        EXPECT_EQ(plays("audio/splash.wav"), 1);
        EXPECT_FALSE(hook->getComponent<engine::Collider2D>()->enabled()) << "one fish a cast";
        EXPECT_FALSE(picture->getComponent<engine::Collider2D>()->enabled());
        EXPECT_NEAR(picture->localPosition().x, 0, 1e-4);
        step(31);
        EXPECT_FALSE(root) << "the fish's root is removed half a second later";

        while (!boatTakesTaps()) step();
        EXPECT_EQ(picture->parent(), bucket);
        EXPECT_EQ(picture->getComponent<engine::SpriteRenderer>()->sortingOrder, 25);
        EXPECT_EQ(plays("audio/yum.wav"), 0);
        expectCounter(engine(), caught);
        // It jumps into the bucket in one hop two units high over the straight way.
        const engine::Vec3 from = picture->localPosition();
        // from.x divides the x of every later frame, so a start near 0 would make the measured
        // share of the way meaningless.
        ASSERT_GT(std::fabs(from.x), 0.5f);
        int measured = 0;
        for (int frame = 0; frame < 121; ++frame) {
            step();
            const engine::Vec3 p = picture->localPosition();
            const float done = 1 - p.x / from.x;  // the share of the way, from x
            // Near both ends 4 * done * (1 - done) is close to 0, and dividing by it would blow
            // small errors up, so only the middle of the hop is measured.
            if (frame > 118 || done < 0.2f || done > 0.8f) continue;
            const float above = p.y - from.y * (1 - done);
            // The hop is a parabola over the straight line, 2 * 4 * done * (1 - done) high. Half
            // way that is 2, at a quarter 1.5; dividing by the factor gives 2 in both cases.
            EXPECT_NEAR(above / (4 * done * (1 - done)), 2, 0.02f) << "frame " << frame;
            ++measured;
        }
        // Guards against a pass in which nearly every frame was skipped.
        EXPECT_GT(measured, 20);
        EXPECT_EQ(plays("audio/yum.wav"), 1) << "the jingle when it lands";
        // The reward: stars over the bucket, and one more fish on the counter.
        std::vector<engine::Vec3> bursts = rewardBursts(engine());
        ASSERT_EQ(bursts.size(), 1u);
        EXPECT_NEAR(bursts[0].x, bucket->worldPosition().x, 0.5f);
        expectCounter(engine(), ++caught);
        EXPECT_TRUE(engine().find("boat/Bucket/Sparkles")->getComponent<engine::ParticleSystem>()->isPlaying());
        EXPECT_FALSE(picture->activeSelf());
        for (float axis : {picture->localScale().x, picture->localScale().y, picture->localScale().z})
            EXPECT_NEAR(axis, c.landedScale, 1e-4);
    }
}

TEST_F(Fishing, OnlyTheFirstFishTouchingTheHookIsCaught) {
    SceneObject* first = fishFrom("Point 1");
    ASSERT_NE(first, nullptr);
    SceneObject* second = nullptr;
    while (!second) {
        step();
        for (SceneObject* f : swimming())
            if (f != first) second = f;
    }
    SceneObject* firstPicture = first->child(0);
    SceneObject* secondPicture = second->child(0);
    // The second fish is held right on the hook once the first is caught.
    engine::killTweens(*second);
    bool secondTouched = false;
    castFor({first}, [&] {
        if (firstPicture->parent() != hook) return false;
        // The overlap is read before the fish is placed again, so a fish just placed counts as
        // touching only after a frame has run with it there.
        if (overlaps(*hook, *secondPicture)) secondTouched = true;
        engine::Vec3 h = hook->worldPosition();
        second->setWorldPosition({h.x, h.y, 0});
        return secondTouched;
    });
    step(5);
    ASSERT_TRUE(secondTouched) << "the second fish met the hook too";
    ASSERT_EQ(hook->childCount(), 1u);
    EXPECT_EQ(hook->child(0), firstPicture);
    EXPECT_EQ(secondPicture->parent(), second) << "the second fish is not caught";
    EXPECT_TRUE(secondPicture->getComponent<engine::Collider2D>()->enabled());
}

// A fish swims across the lake at an even pace that takes it 16 seconds from where it enters
// to the far side.
TEST_F(Fishing, AFishCrossesTheLakeAtAnEvenPaceInSixteenSeconds) {
    SceneObject* fish = nullptr;
    for (int frame = 0; frame < 60 * 10 && !fish; ++frame) {
        step();
        if (!swimming().empty()) fish = swimming()[0];
    }
    ASSERT_NE(fish, nullptr);
    const float start = fish->worldPosition().x;
    const float end = fish->getComponent<FishData>()->endingPoint->worldPosition().x;
    for (int second = 1; second <= 3; ++second) {
        step(60);
        // Each second should cover a sixteenth of the way: over 32 units that is 2, 4 and 6, with
        // a slack of 0.32.
        EXPECT_NEAR(std::abs(fish->worldPosition().x - start), std::abs(end - start) * second / 16,
                    0.01f * std::abs(end - start))
            << "after " << second << " s";
    }
}

TEST_F(Fishing, FishKeepComingAndEveryOneIsGoneOnceItHasCrossed) {
    // Refs and not raw pointers: a removed fish leaves an empty entry, which matches no living
    // fish, so a new one at the same address still counts as new.
    std::vector<engine::Ref<SceneObject>> seen;
    std::vector<int> arrivals;  // the frame each new fish came
    int frame = 0;
    auto note = [&] {
        for (SceneObject* f : swimming()) {
            bool known = false;
            for (auto& r : seen) known |= r.get() == f;
            if (!known) seen.emplace_back(f), arrivals.push_back(frame);
        }
    };
    tapBoat();  // a cast going on changes nothing about the fish
    for (; frame < 60 * 20; ++frame) {
        step();
        note();
    }
    ASSERT_GE(seen.size(), 4u) << "a new fish every 2 to 6 seconds";
    EXPECT_FALSE(seen.front()) << "the first fish crossed in 16 seconds and was removed";
    // Remembered because `seen` keeps growing: a fish that came late in the second half may
    // rightly still be swimming at second 40.
    const size_t firstTwenty = seen.size();
    for (; frame < 60 * 40; ++frame) {
        step();
        note();
    }
    for (size_t i = 0; i < firstTwenty; ++i)
        EXPECT_FALSE(seen[i]) << "every fish seen in the first 20 seconds is gone after 40";
    std::vector<int> gaps;
    for (size_t i = 1; i < arrivals.size(); ++i) gaps.push_back(arrivals[i] - arrivals[i - 1]);
    ASSERT_GE(gaps.size(), 8u);
    // 2 seconds are 120 frames and 6 are 360; the limits allow one frame either way. The checks
    // against 160 and 300 ask for gaps near both ends, so a constant interval would fail.
    EXPECT_GE(*std::min_element(gaps.begin(), gaps.end()), 119) << "frames between two fish: 2 to 6 seconds";
    EXPECT_LE(*std::max_element(gaps.begin(), gaps.end()), 361);
    EXPECT_LT(*std::min_element(gaps.begin(), gaps.end()), 160);
    EXPECT_GT(*std::max_element(gaps.begin(), gaps.end()), 300);
    // A crossing of 16 seconds with a fish every 2 seconds at the soonest spans 8 gaps, so at most
    // 9 fish.
    EXPECT_LE(swimming().size(), 9u);
}

TEST_F(Fishing, AFishThatHasBeenSeenIsRemovedAsSoonAsItIsOutOfView) {
    SceneObject* fish = fishFrom("Point 1");
    ASSERT_NE(fish, nullptr);
    step(2);
    engine::Ref<SceneObject> ref = fish;
    ASSERT_TRUE(ref);
    // Out of the view long before its end point.
    fish->setWorldPosition({fish->worldPosition().x, 30, 0});
    // The swim is stopped too, so the fish cannot reach its end point and be removed for that
    // reason instead.
    engine::killTweens(*fish);
    step(3);
    EXPECT_FALSE(ref);
}

// On every screen shape a fish comes in from beyond one side of the view and swims out beyond
// the other: it never pops up or vanishes in open water, on a wide phone either, nor after the
// window has grown wider.
TEST_F(Fishing, OnEveryScreenShapeAFishComesInFromBeyondOneSideAndLeavesBeyondTheOther) {
    struct Case {
        const char* shape;
        int width, height;
        int widerLater;  // the window's width after the first second, 0 if it stays
    };
    for (const Case& c : {Case{"4:3", 1368, 1024, 0}, Case{"20:9", 2276, 1024, 0}, Case{"20:9 phone", 1600, 720, 0},
                          Case{"4:3 turned 2.4:1", 1368, 1024, 2458}}) {
        SCOPED_TRACE(c.shape);
        // The size is set before the load, so the scene starts in this shape; the later widening
        // then meets a scene already running.
        engine().screen().width = c.width;
        engine().screen().height = c.height;
        ASSERT_TRUE(loadScene("Fishing"));
        step(60);
        if (c.widerLater) engine().screen().width = c.widerLater;
        step();
        // Fish already swimming may have entered under the earlier width, so they are set aside
        // and only a newcomer is measured.
        std::vector<engine::Ref<SceneObject>> before;
        for (SceneObject* f : swimming()) before.emplace_back(f);
        SceneObject* fish = nullptr;
        for (int frame = 0; frame < 60 * 7 && !fish; ++frame) {
            step();
            for (SceneObject* f : swimming()) {
                bool known = false;
                for (auto& r : before) known |= r.get() == f;
                if (!known) fish = f;
            }
        }
        ASSERT_NE(fish, nullptr) << "a new fish within 6 seconds";
        const engine::Bounds view = engine::Camera::main()->viewBounds();
        const engine::Bounds drawn = fish->child(0)->getComponent<engine::SpriteRenderer>()->worldBounds();
        const float end = fish->getComponent<FishData>()->endingPoint->worldPosition().x;
        const float half = drawn.size.x / 2;
        if (drawn.center.x < 0) {
            EXPECT_LE(drawn.max().x, view.min().x + 0.05f) << "comes in from beyond the left side";
            // The whole picture must be out of view: with the right edge at 9 and a picture 2
            // wide, an end at 9.95 just passes, since 9.95 - 1 = 8.95.
            EXPECT_GE(end - half, view.max().x - 0.05f) << "leaves beyond the right side";
        } else {
            EXPECT_GE(drawn.min().x, view.max().x - 0.05f) << "comes in from beyond the right side";
            EXPECT_LE(end + half, view.min().x + 0.05f) << "leaves beyond the left side";
        }
        step(60 * 8);
        EXPECT_NEAR(fish->worldPosition().x, (drawn.center.x + end) / 2, 0.1f) << "half way across after 8 s";
    }
}

}  // namespace
}  // namespace playhouse::testing
