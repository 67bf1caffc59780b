// The play-scene fixture itself: a lookup of an object that is not there fails the test.

#include <gtest/gtest-spi.h>

#include "tests/game/PlaySceneFixture.h"

namespace playhouse::testing {
namespace {

using PlaySceneFixtureSelf = PlaySceneFixture;

TEST_F(PlaySceneFixtureSelf, AMissingObjectFailsTheTestAndEndsIt) {
    loadPlayScene();
    ::testing::TestPartResultArray results;
    bool ended = false;
    {
        ::testing::ScopedFakeTestPartResultReporter reporter(
            ::testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &results);
        // The lookup both records a fatal failure and throws, so the reporter in this scope
        // diverts the failure into `results`; otherwise this test would itself count as failed.
        // The scope closes before the expectations below, because their own failures have to reach
        // the real reporter again.
        try {
            object("Nowhere/Cup");
        } catch (const MissingObject&) {
            ended = true;
        }
    }
    EXPECT_TRUE(ended) << "the lookup must not hand back a reference to nothing";
    ASSERT_EQ(results.size(), 1);
    EXPECT_TRUE(results.GetTestPartResult(0).failed());
    EXPECT_NE(std::string(results.GetTestPartResult(0).message()).find("no object Nowhere/Cup"), std::string::npos);
    EXPECT_EQ(&object("Touch"), engine().find("Touch")) << "a present one is found";
}

}  // namespace
}  // namespace playhouse::testing
