#pragma once
// A headless engine with an empty scene, stepped at a fixed 1/60 s, for tween frame tables.

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/tween/Tweens.h"

class TweenTest : public ::testing::Test {
protected:
    static constexpr float kFrame = 1.0f / 60.0f;

    TweenTest() {
        engine::Log::startCapture();
        engine.newEmptyScene("Tweens");
    }
    ~TweenTest() override { engine::Log::stopCapture(); }

    // Steps one frame and returns its number (the first frame is 1).
    long stepFrame() {
        engine.step(kFrame);
        return engine.time().frameCount;
    }
    void stepFrames(int count) {
        for (int i = 0; i < count; ++i) stepFrame();
    }
    long frame() const { return engine.time().frameCount; }
    engine::TweenRunner& runner() { return engine::TweenRunner::of(engine); }

    engine::Engine engine;
};
