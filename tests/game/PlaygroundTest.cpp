// Playing in the real playground, the way a child would: the slide, the trampoline, the archery
// spot, the sand castle, the digger's arm and the plane's springy pieces (and the cheer when the
// plane is whole again).

#include <algorithm>
#include <cmath>
#include <functional>

#include "engine/anim/AnimationController.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Bone2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/characters/CameraController.h"
#include "game/characters/CharacterManager.h"
#include "game/furniture/ItemsDrag.h"
#include "game/furniture/SlideController.h"
#include "game/furniture/TrampolineController.h"
#include "game/interaction/Interactable.h"
#include "tests/game/PraiseSeen.h"
#include "tests/game/RealSceneFixture.h"

namespace playhouse::testing {
namespace {

using engine::Vec2;
using engine::Vec3;

class Playground : public RealSceneFixture {
protected:
    void SetUp() override {
        RealSceneFixture::SetUp();
        enter("Playground");
    }
    std::string state(const std::string& path) {
        return object(path).getComponent<engine::AnimationController>()->currentState();
    }
    bool colliderOn(const std::string& path) { return object(path).getComponent<engine::Collider2D>()->enabled(); }
    engine::SceneObject* parentOf(const std::string& name) { return engine().find(name)->parent(); }
    Vec3 slideTop() { return object("Slide/Point 1").worldPosition(); }
};

TEST_F(Playground, ACharacterDroppedOnTheSlideRidesToItsFootAndRidesAgainWhenTapped) {
    lookAt(-5);
    carryCharacter("Mia", {-6, -1.5});
    ASSERT_EQ(parentOf("Mia"), &object("Slide/Point 1"));
    step();
    EXPECT_FALSE(colliderOn("Mia")) << "nobody picks a rider off mid-ride";
    // A fifth of a second up to the top, then a second and a half down to the foot.
    const int seated = framesUntil([&] { return state("Mia") == "Take Slide"; });
    EXPECT_NEAR(seated, 12, 1) << "the snap to the top takes 0.2 s";
    EXPECT_FALSE(colliderOn("Mia"));
    const Vec3 foot = slideTop() + Vec3{-0.04f, -3.77f, 0};  // the chute's foot, from its top
    const int down = framesUntil([&] { return colliderOn("Mia"); });
    EXPECT_NEAR(down, 90, 1) << "the ride down takes 1.5 s, the collider off all the way";
    EXPECT_NEAR(object("Mia").worldPosition().x, foot.x, 1e-3f);
    EXPECT_NEAR(object("Mia").worldPosition().y, foot.y, 1e-3f);
    EXPECT_TRUE(colliderOn("Mia")) << "down at the foot it can be picked up again";
    int front = object("Slide Front").getComponent<engine::SpriteRenderer>()->sortingOrder;
    EXPECT_GT(object("Mia").getComponent<CharacterManager>()->GetLowesetSortingOrder(), front)
        << "she stands in front of the slide, not wrapped in its turns";

    // A tap on the rider at the foot: up again and down again.
    tapWorld(object("Mia").worldPosition().xy() + kCharacterGrab);
    stepSeconds(0.5f);
    ASSERT_EQ(parentOf("Mia"), &object("Slide/Point 1"));
    EXPECT_EQ(logLinesEqualTo("Abc"), 1) << logText();
    EXPECT_FALSE(colliderOn("Mia")) << "riding again";
    EXPECT_LT(object("Mia").getComponent<CharacterManager>()->GetHighestSortingOrder(), front)
        << "down the middle, behind the chute's front turns";
    stepSeconds(1.5f);
    EXPECT_NEAR(object("Mia").worldPosition().y, foot.y, 1e-3f);
}

TEST_F(Playground, ASecondCharacterRidesTheSlideAfterTheFirstHasLeftIt) {
    // The first rider leaves by a drag (which begins with a press on it), or without any press
    // on it (sent home by the scene, as a restore or the character bar does).
    for (bool dragged : {true, false}) {
        SCOPED_TRACE(dragged ? "dragged off" : "sent home");
        ASSERT_TRUE(loadScene("Playground"));
        step();
        lookAt(-4);
        engine::SceneObject& mia = object("Mia");
        carryCharacter("Mia", {-6, -1.5});
        stepSeconds(2);
        if (dragged)
            carryCharacter("Mia", {-3.5, -3.9});
        else
            mia.getComponent<Interactable>()->ResetMe();
        stepSeconds(0.5f);
        ASSERT_NE(mia.parent(), &object("Slide/Point 1"));
        lookAt(-3);
        carryCharacter("Leo", {-6, -1.5});
        ASSERT_EQ(parentOf("Leo"), &object("Slide/Point 1"));
        stepSeconds(0.25f);
        EXPECT_EQ(state("Leo"), "Take Slide") << "a new rider rides too";
        stepSeconds(1.5f);
        EXPECT_NEAR(object("Leo").worldPosition().y, (slideTop() + SlideController::kEnd).y, 1e-3f);
    }
}

TEST_F(Playground, TheTrampolineBouncesItsJumperAndANewJumperAfterwards) {
    lookAt(-2);
    carryCharacter("Mia", {-2, -2.6});
    ASSERT_EQ(parentOf("Mia"), &object("Trampoline/Point 1"));
    auto* mat = object("Trampoline/Mat").getComponent<engine::AnimationController>();
    EXPECT_FALSE(mat->enabled());
    EXPECT_NEAR(framesUntil([&] { return state("Mia") == "TrampolineJump"; }), 13, 1)
        << "the first frame, then a fifth of a second onto the mat";
    EXPECT_TRUE(mat->enabled()) << "the mat bounces with it";
    EXPECT_TRUE(colliderOn("Mia"));

    // Taken off: the mat stops, and another child jumps.
    carryCharacter("Mia", {-4.2, -3.9});
    stepSeconds(0.5f);
    EXPECT_FALSE(mat->enabled());
    lookAt(-1);
    carryCharacter("Leo", {-2, -2.6});
    ASSERT_EQ(parentOf("Leo"), &object("Trampoline/Point 1"));
    stepSeconds(0.25f);
    EXPECT_EQ(state("Leo"), "TrampolineJump");
    EXPECT_TRUE(mat->enabled());
}

TEST_F(Playground, TheArcherShootsAndTheCharacterGoesHomeASecondLater) {
    lookAt(1);
    engine::SceneObject& leo = object("Leo");
    Vec3 home = leo.worldPosition();
    carryCharacter("Leo", {0.6, -2.5});
    ASSERT_EQ(leo.parent(), &object("Archery Spot/Point 1"));
    step();
    EXPECT_FALSE(leo.activeSelf()) << "the archer stands there instead";
    engine::SceneObject& archer = object("Archer");
    EXPECT_EQ(state("Archer/Bow"), "Archer 1");
    EXPECT_NEAR(framesUntil([&] { return leo.activeSelf(); }), 60, 1) << "the shot takes a second";
    EXPECT_EQ(leo.parent(), nullptr) << "back where the scene put it";
    EXPECT_FALSE(archer.activeSelf());
    EXPECT_NEAR(leo.worldPosition().x, home.x, 1e-3f);
    EXPECT_NEAR(leo.worldPosition().y, home.y, 1e-3f);
    EXPECT_GE(plays("audio/twang.wav"), 1);
    EXPECT_EQ(cheersOnCamera(), 1) << "an arrow in the target is praised";
}

TEST_F(Playground, TheCastleFallsOnATapAndIsBuiltAgainFromTheSand) {
    lookAt(7.6);
    Vec3 castle = object("sand castle").worldPosition();
    tapWorld(castle.xy() + Vec2{0, 1.5f});
    step();
    EXPECT_EQ(logLinesEqualTo("I am hit"), 1) << logText();
    EXPECT_EQ(state("sand castle"), "Castle Destroy");
    EXPECT_EQ(state("sand layer"), "Build");
    stepSeconds(1);
    EXPECT_LT(object("sand castle").localScale().y, 0.2f) << "knocked down";
    EXPECT_NEAR(object("sand layer").localScale().x, 1, 1e-3f) << "a big heap of sand";

    Vec3 heap = object("sand layer").worldPosition();
    tapWorld(heap.xy() + Vec2{0, 0.4f});
    step();
    EXPECT_EQ(state("sand castle"), "Castle Build");
    EXPECT_EQ(state("sand layer"), "Mud Destroy");
    int cheers = plays("audio/hooray.wav") + plays("audio/cheer.wav");
    stepSeconds(1.2f);
    EXPECT_NEAR(object("sand castle").localScale().y, 1, 1e-3f) << "standing again";
    EXPECT_EQ(plays("audio/hooray.wav") + plays("audio/cheer.wav"), cheers + 1) << "and the children are praised";
    EXPECT_GE(plays("audio/crumble.wav"), 2);
}

TEST_F(Playground, TheDiggersBucketFollowsTheFingerWithinTheArmsReach) {
    lookAt(10);
    engine::SceneObject& bucket = object("Digger/Boom/Stick/Bucket");
    Vec3 shoulder = object("Digger/Boom").worldPosition();
    float reach = 2.0f + 1.8f;
    // The target keeps, from the press on, the distance it had to the bucket then: none while the
    // bucket reaches it, the stretch that was left after reaching out too far.
    struct Case {
        Vec2 to;
        bool reachable;
    };
    for (Case c :
         {Case{{shoulder.x - 1.5f, shoulder.y + 2.0f}, true}, Case{{shoulder.x + 1.2f, shoulder.y - 0.5f}, true},
          Case{{shoulder.x - 8, shoulder.y + 1}, false}, Case{{shoulder.x + 2.5f, shoulder.y + 0.5f}, true}}) {
        SCOPED_TRACE(::testing::Message() << c.to.x << ", " << c.to.y);
        Vec2 grab = bucket.worldPosition().xy();
        const Vec2 stretch = grab - object("Digger Target").worldPosition().xy();
        press(at(grab.x, grab.y));
        step();
        EXPECT_TRUE(CameraController::stop) << "the camera stays while the arm is held";
        for (int i = 1; i <= 10; ++i) {
            Vec2 p = grab + (c.to - grab) * (i / 10.0f);
            move(at(p.x, p.y));
            step();
        }
        const Vec2 expected = c.to - stretch;
        Vec3 target = object("Digger Target").worldPosition();
        EXPECT_NEAR(target.x, expected.x, 0.02f) << "the target moves with the finger";
        EXPECT_NEAR(target.y, expected.y, 0.02f);
        Vec3 tip = engine::Bone2D::tipOf(object("Digger/Boom/Stick"));
        float d = (tip.xy() - expected).length();
        if (c.reachable)
            EXPECT_LT(d, 0.05f);
        else
            EXPECT_NEAR((tip.xy() - shoulder.xy()).length(), reach, 0.05f) << "stretched out towards the finger";
        release(at(c.to.x, c.to.y));
        step();
        EXPECT_FALSE(CameraController::stop);
    }
}

TEST_F(Playground, APlanePieceFliesBackAndBreathesAgain) {
    lookAt(-8);
    engine::SceneObject& wing = object("Plane Wing");
    Vec3 home = wing.worldPosition();
    // The breathing hint: down by 0.05 in half a second, and back up in the next half (the
    // scene's first frame and the pan are two frames of it already).
    const float rest = wing.getComponent<ItemsDrag>()->originalScale.x;
    float least = rest;
    int leastFrame = 0;
    for (int frame = 3; frame <= 60; ++frame) {
        step();
        if (wing.localScale().x < least) least = wing.localScale().x, leastFrame = frame;
    }
    EXPECT_NEAR(least, rest - 0.05f, 0.002f) << "breathing in as a hint";
    EXPECT_NEAR(leastFrame, 30, 1);
    EXPECT_NEAR(wing.localScale().x, rest, 0.003f) << "and out again";

    // Taken half-way through a breath: held at its own size, its glow shown; let go, the glow
    // goes and it flies home, taking back the size it had when it was taken.
    step(15);
    const float taken = wing.localScale().x;
    ASSERT_LT(taken, rest - 0.01f);
    auto glow = [&] { return object("Plane Wing/Glow").getComponent<engine::SpriteRenderer>()->color.a; };
    EXPECT_EQ(glow(), 0);
    press(at(home.x, home.y));
    step();
    for (int i = 1; i <= 8; ++i) {
        move(at(home.x + 0.45f * i, home.y + 0.4f * i));
        step();
    }
    EXPECT_EQ(wing.localScale().x, rest) << "held at its own size, not mid-breath";
    EXPECT_EQ(glow(), 1);
    EXPECT_EQ(wing.getComponent<engine::SpriteRenderer>()->sortingLayerName, "Drag");
    release(at(-6, 2));
    step();
    EXPECT_EQ(glow(), 0);
    EXPECT_EQ(wing.getComponent<engine::SpriteRenderer>()->sortingLayerName, "Drag") << "let go, on its way home";
    EXPECT_FALSE(wing.getComponent<engine::Collider2D>()->enabled());
    EXPECT_NEAR(1 + framesUntil([&] { return wing.getComponent<engine::Collider2D>()->enabled(); }), 30, 1)
        << "it flies home in half a second";
    EXPECT_NEAR(wing.localScale().x, taken, 1e-3f) << "at the size it had when it was taken";
    EXPECT_NEAR(wing.worldPosition().x, home.x, 1e-3f);
    EXPECT_NEAR(wing.worldPosition().y, home.y, 1e-3f);
    EXPECT_EQ(wing.getComponent<engine::SpriteRenderer>()->sortingLayerName, "Default");
    EXPECT_TRUE(wing.getComponent<engine::Collider2D>()->enabled());
    stepSeconds(0.5f);
    EXPECT_LT(wing.localScale().x, 1 - 0.04f) << "and breathes again";
    EXPECT_EQ(object("Main Camera").worldPosition().x, -8) << "the camera did not pan with the piece";
}

TEST_F(Playground, ThePlaneCheersOnceWhenItsLastPieceIsBackInPlace) {
    lookAt(-8);
    Vec3 wing = object("Plane Wing").worldPosition();
    Vec3 tail = object("Plane Tail").worldPosition();
    stepSeconds(1);
    EXPECT_EQ(cheersOnCamera(), 0) << "a whole plane at the start is not praised";

    // A tap on a piece takes nothing out.
    tapWorld(tail.xy());
    stepSeconds(1);
    EXPECT_EQ(cheersOnCamera(), 0) << "a tap is not a piece put back";

    // The wing taken out and let go; while it flies home the tail is taken out and held.
    dragWorld(wing.xy(), {-6, 2}, 8);
    press(at(tail.x, tail.y));
    step();
    for (int i = 1; i <= 8; ++i) {
        move(at(tail.x + 0.4f * i, tail.y + 0.3f * i));
        step();
    }
    stepSeconds(0.7f);
    ASSERT_TRUE(object("Plane Wing").getComponent<ItemsDrag>()->isResting()) << "the wing is back";
    EXPECT_EQ(cheersOnCamera(), 0) << "not before the last piece is back";
    EXPECT_TRUE(praiseBursts(engine()).empty());

    release(at(tail.x + 3.2f, tail.y + 2.4f));
    stepSeconds(0.4f);
    EXPECT_EQ(cheersOnCamera(), 0) << "the tail is still on its way";
    stepSeconds(0.2f);
    EXPECT_EQ(cheersOnCamera(), 1) << "the plane is whole again";
    EXPECT_EQ(praiseBursts(engine()).size(), 1u) << "with stars";
    stepSeconds(3);
    EXPECT_EQ(cheersOnCamera(), 1) << "once";
    EXPECT_EQ(praiseCopies(engine()), 0) << "the stars are gone after their burst";

    // Taken out and put back again: praised again.
    dragWorld(wing.xy(), {-9, 3}, 8);
    stepSeconds(0.6f);
    EXPECT_EQ(cheersOnCamera(), 2);
    EXPECT_TRUE(loggedProblems().empty()) << logText();
}

}  // namespace
}  // namespace playhouse::testing
