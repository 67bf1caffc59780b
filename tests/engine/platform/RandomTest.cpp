/*
 * Checks that the random source is repeatable and keeps to its ranges. Sequences are compared by
 * drawing the same mixture of calls from two sources, so equal seeds must agree over every kind of
 * draw. The range tests draw many values from fixed seeds, which gives the same outcome on each
 * run.
 */
#include "engine/platform/Random.h"

#include <gtest/gtest.h>

#include <limits>
#include <set>
#include <vector>

#include "engine/platform/Platform.h"

using engine::Platform;
using engine::Random;

namespace {

// Interleaves the three kinds of draw, 150 values in all, so a kind that used up a different
// amount of the sequence would shift everything after it.
std::vector<float> drawMixed(Random& r) {
    std::vector<float> out;
    for (int i = 0; i < 50; ++i) {
        out.push_back(static_cast<float>(r.range(0, 7)));
        out.push_back(r.range(2.0f, 6.0f));
        out.push_back(r.value());
    }
    return out;
}

TEST(Random, TheSameSeedGivesTheSameSequence) {
    Random a(42), b(7);
    b.seed(42);
    EXPECT_EQ(drawMixed(a), drawMixed(b));

    Random c(43);
    // The first comparison has already advanced `a`, so it is seeded again to start level with
    // `c`.
    a.seed(42);
    EXPECT_NE(drawMixed(a), drawMixed(c));
}

TEST(Random, IntegerRangesExcludeTheirUpperEndAndReachEveryValue) {
    Random r(1);
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) {
        int v = r.range(-2, 3);
        ASSERT_GE(v, -2);
        ASSERT_LT(v, 3);
        seen.insert(v);
    }
    EXPECT_EQ(seen, (std::set<int>{-2, -1, 0, 1, 2}));
    EXPECT_EQ(r.range(4, 4), 4);  // an empty range gives its lower end
    EXPECT_EQ(r.range(4, 1), 4);
    // This range holds 2^32 - 1 values, more than an int can count, so a width computed as an int
    // would overflow.
    int wide = r.range(std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
    EXPECT_LT(wide, std::numeric_limits<int>::max());
}

TEST(Random, FloatRangesStayBetweenTheirEndsInEitherOrder) {
    Random r(2);
    for (int i = 0; i < 2000; ++i) {
        float v = r.range(2.0f, 2.5f);
        ASSERT_GE(v, 2.0f);
        ASSERT_LE(v, 2.5f);
        float w = r.range(-4.48f, -2.63f);
        ASSERT_GE(w, -4.48f);
        ASSERT_LE(w, -2.63f);
        float reversed = r.range(6.0f, 2.0f);
        ASSERT_GE(reversed, 2.0f);
        ASSERT_LE(reversed, 6.0f);
        float u = r.value();
        ASSERT_GE(u, 0.0f);
        ASSERT_LT(u, 1.0f);
    }
}

TEST(Random, ThePlatformSourceStartsAgainAtItsDefaultSeedAfterAReset) {
    Platform::resetForTests();
    std::vector<float> first = drawMixed(Platform::random());
    Platform::resetForTests();
    EXPECT_EQ(drawMixed(Platform::random()), first);
    // A source made without a seed must match the platform's own after a reset.
    Random reference;
    EXPECT_EQ(drawMixed(reference), first);
}

}  // namespace
