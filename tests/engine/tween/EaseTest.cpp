#include "engine/tween/Ease.h"

#include <gtest/gtest.h>

#include <cmath>

using engine::Ease;
using engine::evaluateEase;

namespace {

const Ease kAll[] = {
    Ease::Linear,    Ease::InSine,     Ease::OutSine,      Ease::InOutSine,  Ease::InQuad,    Ease::OutQuad,
    Ease::InOutQuad, Ease::InCubic,    Ease::OutCubic,     Ease::InOutCubic, Ease::InQuart,   Ease::OutQuart,
    Ease::InOutQuart, Ease::InQuint,   Ease::OutQuint,     Ease::InOutQuint, Ease::InExpo,    Ease::OutExpo,
    Ease::InOutExpo, Ease::InCirc,     Ease::OutCirc,      Ease::InOutCirc,  Ease::InBack,    Ease::OutBack,
    Ease::InOutBack, Ease::InElastic,  Ease::OutElastic,   Ease::InOutElastic, Ease::InBounce, Ease::OutBounce,
    Ease::InOutBounce,
};

TEST(Ease, EveryCurveStartsAtZeroEndsExactlyAtOneAndIsContinuousNearItsEnds) {
    for (Ease e : kAll) {
        SCOPED_TRACE(engine::easeName(e));
        EXPECT_EQ(evaluateEase(e, 0), 0.0f);
        EXPECT_EQ(evaluateEase(e, 1), 1.0f);
        EXPECT_EQ(evaluateEase(e, -0.5f), 0.0f);  // clamped
        EXPECT_EQ(evaluateEase(e, 1.5f), 1.0f);
        EXPECT_NEAR(evaluateEase(e, 0.0001f), 0.0f, 0.02f);  // circ curves start and end steeply
        EXPECT_NEAR(evaluateEase(e, 0.9999f), 1.0f, 0.02f);
        // The in-out curves pass through the middle.
        std::string name = engine::easeName(e);
        if (name.rfind("InOut", 0) == 0) {
            EXPECT_NEAR(evaluateEase(e, 0.5f), 0.5f, 1e-5f);
        }
        Ease back;
        ASSERT_TRUE(engine::easeFromName(name.c_str(), back));
        EXPECT_EQ(back, e);
    }
}

TEST(Ease, ValuesOfKnownCurves) {
    struct Case {
        Ease ease;
        float t;
        float expected;
    };
    const Case cases[] = {
        {Ease::Linear, 0.3f, 0.3f},
        {Ease::InQuad, 0.5f, 0.25f},
        {Ease::OutQuad, 0.5f, 0.75f},
        {Ease::OutQuad, 0.25f, 0.4375f},
        {Ease::InOutQuad, 0.25f, 0.125f},
        {Ease::InCubic, 0.5f, 0.125f},
        {Ease::OutCubic, 0.5f, 0.875f},
        {Ease::OutSine, 0.5f, std::sin(3.14159265f / 4)},
        {Ease::InSine, 0.5f, 1 - std::cos(3.14159265f / 4)},
        {Ease::OutBounce, 1 / 2.75f, 1.0f},  // the first landing touches the end value
        {Ease::InBounce, 1 - 1 / 2.75f, 0.0f},
        {Ease::OutExpo, 0.5f, 1 - 1 / 32.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(engine::easeName(c.ease));
        EXPECT_NEAR(evaluateEase(c.ease, c.t), c.expected, 1e-5f) << "t = " << c.t;
    }
}

TEST(Ease, BackOvershootsByItsParameter) {
    // The deepest point of InBack lies below zero; more overshoot goes deeper.
    float mild = 0, strong = 0;
    for (int i = 1; i < 100; ++i) {
        mild = std::min(mild, evaluateEase(Ease::InBack, i / 100.0f, 1, {1.0f, 0}));
        strong = std::min(strong, evaluateEase(Ease::InBack, i / 100.0f, 1, {3.0f, 0}));
    }
    EXPECT_LT(mild, 0.0f);
    EXPECT_LT(strong, mild);
    EXPECT_GT(evaluateEase(Ease::OutBack, 0.7f), 1.0f);
}

TEST(Ease, ElasticSwingsWithItsPeriodInSecondsOfTheTween) {
    // OutElastic with amplitude below 1 (treated as 1): a swing of period p crosses the end
    // value every p / 2 seconds, first at p / 4 + p / 2 ... seen here as sign changes.
    auto crossings = [](float duration, float period) {
        int count = 0;
        float previous = evaluateEase(Ease::OutElastic, 0.001f, duration, {0, period}) - 1;
        for (int i = 2; i < 1000; ++i) {
            float v = evaluateEase(Ease::OutElastic, i / 1000.0f, duration, {0, period}) - 1;
            if ((v > 0) != (previous > 0)) ++count;
            previous = v;
        }
        return count;
    };
    EXPECT_GT(crossings(1.0f, 0.1f), crossings(1.0f, 0.4f));
    // The same period in seconds over a longer tween swings more often.
    EXPECT_GT(crossings(3.0f, 0.4f), crossings(1.0f, 0.4f));
    // A period longer than the tween (the menu buttons' 1.8 s over 1 s) gives one slow overshoot.
    EXPECT_EQ(crossings(1.0f, 1.8f), 1);

    // InElastic mirrors OutElastic.
    for (float t : {0.1f, 0.35f, 0.8f})
        EXPECT_NEAR(evaluateEase(Ease::InElastic, t, 0.3f, {0, 0.8f}),
                    1 - evaluateEase(Ease::OutElastic, 1 - t, 0.3f, {0, 0.8f}), 1e-4f);
}

TEST(Ease, TheDefaultEaseIsOutQuad) { EXPECT_EQ(engine::kDefaultEase, Ease::OutQuad); }

}  // namespace
