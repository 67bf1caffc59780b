#include <gtest/gtest.h>

#include "tests/engine/anim/AnimTestSupport.h"

namespace playhouse::testing {
namespace {

class AnimationClipTest : public AnimFixture {};

TEST_F(AnimationClipTest, ReadsNameLoopLengthAndCurves) {
    auto clip = clipFromText(R"({ "loop": true,
        "curves": [ { "property": "localPosition", "keys": [[0.5, [1, 2]], [0, [0, 0]]] } ],
        "events": [ { "time": 0.75, "method": "Ping" } ] })", "anim/kettle_pour.json");
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->name(), "kettle_pour");  // no name: the file name
    EXPECT_TRUE(clip->loop());
    EXPECT_FLOAT_EQ(clip->length(), 0.75f);  // the last key or event
    ASSERT_EQ(clip->curves().size(), 2u);    // [x, y] animates two channels, z is left alone
    EXPECT_EQ(clip->curves()[1].channel, engine::AnimChannel::PositionY);
    EXPECT_FLOAT_EQ(clip->curves()[1].sample(0.25f), 1);  // keys sorted by time
    EXPECT_FLOAT_EQ(clip->curves()[1].sample(-1), 0);
    EXPECT_FLOAT_EQ(clip->curves()[1].sample(9), 2);
}

TEST_F(AnimationClipTest, BadPartsAreLoggedWithFileCurveAndPropertyAndSkipped) {
    engine::LoadContext ctx;
    ctx.content = engine().sharedContent();
    auto clip = engine::AnimationClip::loadAsset("clips/broken.json", ctx);
    ASSERT_TRUE(clip);
    EXPECT_TRUE(logContains("clips/broken.json: curves[0]: wobble: unknown property")) << logText();
    EXPECT_TRUE(logContains("clips/broken.json: curves[1]: localPosition")) << logText();
    EXPECT_TRUE(logContains("clips/broken.json: events[0]")) << logText();
    // What is sound is kept: the good key of the position and the whole alpha curve.
    ASSERT_EQ(clip->curves().size(), 3u);
    EXPECT_EQ(clip->curves()[0].keys.size(), 1u);
    EXPECT_EQ(clip->curves()[2].channel, engine::AnimChannel::ColorA);
    EXPECT_TRUE(clip->events().empty());
}

TEST_F(AnimationClipTest, UnreadableFilesGiveNoClip) {
    engine::LoadContext ctx;
    ctx.content = engine().sharedContent();
    EXPECT_FALSE(engine::AnimationClip::loadAsset("clips/missing.json", ctx));
    EXPECT_TRUE(logContains("clips/missing.json")) << logText();
    EXPECT_FALSE(engine::AnimationClip::loadAsset("art/red.svg", ctx));
    EXPECT_TRUE(logContains("art/red.svg")) << logText();
}

TEST_F(AnimationClipTest, ABadClipInASceneNamesTheObjectAndField) {
    ASSERT_TRUE(loadSceneText(R"({ "scene": "S", "objects": [
        { "name": "Kettle", "components": [ { "class": "AnimationController", "clips": ["clips/nothing.json", "clips/wave.json"] } ] } ] })"));
    EXPECT_TRUE(logContains("Kettle")) << logText();
    EXPECT_TRUE(logContains("clips")) << logText();
    auto* c = engine().find("Kettle")->getComponent<engine::AnimationController>();
    ASSERT_TRUE(c);
    // The list keeps the clips that loaded, so "the first clip" is always a real one.
    ASSERT_EQ(c->clips().size(), 1u);
    EXPECT_EQ(c->clips().front()->name(), "Wave");
    EXPECT_EQ(c->currentState(), "Wave");
    c->play("Put Tea");  // no such state: a warning, no change
    step();
    EXPECT_EQ(c->currentState(), "Wave");
}

}  // namespace
}  // namespace playhouse::testing
