// What each kind of tween writes: axes, scale, shortest-way rotation, jump.

#include <cmath>

#include "TweenFixture.h"

using namespace engine;

namespace {

TEST_F(TweenTest, AxisTweensOfOneObjectMoveOnlyTheirOwnAxis) {
    SceneObject& parent = engine.createObject("Parent");
    parent.setLocalPosition({10, 20, 0});
    SceneObject& o = engine.createObject("Cup", &parent);
    o.setLocalPosition({1, 2, 3});
    tweenPositionX(o, 15.0f, 0.25f);       // world x
    tweenLocalPositionY(o, -2.0f, 0.25f);  // local y, at the same time
    tweenScaleY(o, 0.5f, 0.25f);
    stepFrames(7);
    EXPECT_EQ(o.localPosition().z, 3.0f);
    EXPECT_EQ(o.localScale().x, 1.0f);
    stepFrames(8);
    EXPECT_NEAR(o.worldPosition().x, 15.0f, 1e-5f);
    EXPECT_EQ(o.localPosition().y, -2.0f);
    EXPECT_EQ(o.localPosition().z, 3.0f);
    EXPECT_EQ(o.localScale(), Vec3(1, 0.5f, 1));
}

TEST_F(TweenTest, PositionAndScaleTweensReachTheirTargets) {
    SceneObject& parent = engine.createObject("Point");
    parent.setLocalPosition({3, 1, 0});
    parent.setLocalScale({2, 2, 1});
    SceneObject& o = engine.createObject("Shirt", &parent);
    tweenPosition(o, Vec3(-1, 4, 0), 0.25f);
    tweenScale(o, 0.3f, 0.25f);
    stepFrames(15);
    EXPECT_NEAR(o.worldPosition().x, -1, 1e-5f);
    EXPECT_NEAR(o.worldPosition().y, 4, 1e-5f);
    EXPECT_EQ(o.localScale(), Vec3(0.3f, 0.3f, 0.3f));
}

// Distance in degrees between two angles, the short way round.
float angleBetween(float a, float b) {
    float d = std::fmod(std::fabs(a - b), 360.0f);
    return d > 180 ? 360 - d : d;
}

TEST_F(TweenTest, RotationsTurnTheShortestWay) {
    SceneObject& o = engine.createObject("Pourer");
    o.setLocalEulerAngles({0, 0, 350});
    tweenLocalRotation(o, Vec3(0, 0, 10), 0.25f).setEase(Ease::Linear);
    for (int f = 1; f <= 15; ++f) {
        stepFrame();
        float z = o.localEulerAngles().z;
        // From 350 up through 360 = 0 to 10, never the long way through 180.
        float expected = 350 + 20 * f / 15.0f;
        EXPECT_LT(angleBetween(z, expected), 0.01f) << "frame " << f << " z " << z;
    }
    EXPECT_LT(angleBetween(o.localEulerAngles().z, 10), 1e-3f);

    // World rotation under a turned parent ends at the asked world angle.
    SceneObject& parent = engine.createObject("Locker");
    parent.setLocalEulerAngles({0, 0, 90});
    SceneObject& door = engine.createObject("Door", &parent);
    tweenRotation(door, Vec3(0, 0, 200), 0.5f);
    stepFrames(15);
    float half = door.worldEulerAngles().z;
    EXPECT_GT(angleBetween(half, 90), 10.0f);
    EXPECT_GT(angleBetween(half, 200), 10.0f);
    EXPECT_LT(angleBetween(half, 90) + angleBetween(half, 200), 110.1f);  // between them, the short way
    stepFrames(15);
    EXPECT_LT(angleBetween(door.worldEulerAngles().z, 200), 1e-3f);
}

TEST_F(TweenTest, AJumpHopsAboveTheStraightLineAndLandsExactly) {
    SceneObject& ball = engine.createObject("Ball");
    ball.setLocalPosition({0, 1, 0});
    jumpLocalPosition(ball, Vec3(4, 1, 0), 2.0f, 2, 0.4f).setEase(Ease::Linear);  // 24 frames, two hops
    const struct {
        int frame;
        float x, y;
    } table[] = {
        {3, 0.5f, 1 + 2 * 4 * 0.25f * 0.75f},  // an eighth of the way: half up the first hop
        {6, 1, 3},                               // the first peak
        {12, 2, 1},                              // between the hops, on the line
        {18, 3, 3},                              // the second peak
        {24, 4, 1},                              // landed
    };
    for (const auto& row : table) {
        while (frame() < row.frame) stepFrame();
        EXPECT_NEAR(ball.localPosition().x, row.x, 1e-4f) << "frame " << row.frame;
        EXPECT_NEAR(ball.localPosition().y, row.y, 1e-4f) << "frame " << row.frame;
    }
    EXPECT_EQ(ball.localPosition(), Vec3(4, 1, 0));
}

TEST_F(TweenTest, ElasticEaseSettingsReachTheCurve) {
    SceneObject& logo = engine.createObject("Logo");
    SceneObject& plain = engine.createObject("Plain");
    tweenScale(logo, 1.0f, 1.0f).setEase(Ease::OutElastic, 0.5f, 0.3f);
    tweenScale(plain, 1.0f, 1.0f).setEase(Ease::OutElastic);
    logo.setLocalScale({0, 0, 0});
    plain.setLocalScale({0, 0, 0});
    float logoMax = 0;
    for (int f = 0; f < 60; ++f) {
        stepFrame();
        logoMax = std::max(logoMax, logo.localScale().x);
    }
    EXPECT_GT(logoMax, 1.05f);  // it overshoots, as an elastic ease does
    EXPECT_EQ(logo.localScale().x, 1.0f);
}

}  // namespace
