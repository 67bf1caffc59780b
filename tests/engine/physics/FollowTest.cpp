// Colliders follow their objects wherever the transform takes them, at once (no physics step
// needed): moves, a parent's move, re-parenting, scale and rotation.

#include <gtest/gtest.h>

#include "tests/engine/physics/PhysicsFixture.h"

namespace playhouse::testing {
namespace {

using engine::Vec2;

class Following : public PhysicsFixture {
protected:
    // Tells only whether some collider covers the point, not which one, so it suits scenes with a
    // single collider.
    bool foundAt(Vec2 p) { return physics().overlapPoint(p) != nullptr; }
};

TEST_F(Following, CollidersAreFoundWhereTheirObjectsAreNow) {
    auto& parent = make("Parent");
    auto& shelf = make("Other parent");
    shelf.setWorldPosition({10, 0, 0});
    // The two parents carry no colliders, so whatever foundAt finds in this test is the cup.
    auto& cup = box("Cup", {0, 0}, {1, 1}, false, 0, &parent);
    EXPECT_TRUE(foundAt({0, 0}));

    struct Case {
        const char* what;
        void (*move)(engine::SceneObject& parent, engine::SceneObject& shelf, engine::SceneObject& cup);
        Vec2 inside, outside;
    };
    // The rows build on each other and must stay in this order. The cup goes to (3, 0), then (3,
    // 4), then (13, 0) under the shelf at x = 10, then (16, 0) at double size, covering x from 15
    // to 17. Turned, it is 0.5 wide and 4 high, so (16, 1.9) is inside, while (17.9, 0) would be
    // inside only without the turn.
    const Case cases[] = {
        {"own move", [](auto&, auto&, auto& cup) { cup.setWorldPosition({3, 0, 0}); }, {3.4f, 0}, {0, 0}},
        {"parent's move", [](auto& parent, auto&, auto&) { parent.setWorldPosition({0, 4, 0}); }, {3, 4.4f}, {3, 0}},
        {"re-parented keeping its local place", [](auto&, auto& shelf, auto& cup) { cup.setParent(&shelf, false); }, {13, 0}, {3, 4}},
        {"scaled up by its parent", [](auto&, auto& shelf, auto&) { shelf.setLocalScale({2, 2, 1}); }, {16.9f, 0}, {15, 2}},
        {"rotated a quarter turn", [](auto&, auto&, auto& cup) { cup.setLocalScale({2, 0.25f, 1}); cup.setLocalEulerAngles({0, 0, 90}); },
         {16, 1.9f}, {17.9f, 0}},
        {"mirrored", [](auto&, auto&, auto& cup) { cup.setLocalEulerAngles({0, 0, 0}); cup.setLocalScale({-1, 1, 1}); }, {16.9f, 0}, {16, 1.9f}},
        {"back to the root keeping its world place", [](auto&, auto&, auto& cup) { cup.setParent(nullptr, true); }, {16.9f, 0}, {15, 1.5f}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        c.move(parent, shelf, cup.sceneObject());
        // Both points are checked with no step in between: a stale shape would miss the first, and
        // an added or stretched one could show at the second.
        EXPECT_TRUE(foundAt(c.inside));
        EXPECT_FALSE(foundAt(c.outside));
    }
}

TEST_F(Following, BoundsAndFieldChangesApplyAtOnce) {
    auto& b = box("Box", {1, 2}, {2, 1});
    engine::Bounds bounds = b.bounds();
    EXPECT_FLOAT_EQ(bounds.min().x, 0);
    EXPECT_FLOAT_EQ(bounds.max().y, 2.5f);

    b.setOffset({1, 0});
    // The centre is now at x = 1 + 1 = 2 with a half width of 2, so the box spans 0 to 4.
    b.setSize({4, 1});
    EXPECT_FLOAT_EQ(b.bounds().min().x, 0);
    EXPECT_FLOAT_EQ(b.bounds().max().x, 4);
    EXPECT_TRUE(b.overlapPoint({3.9f, 2}));

    // Scaled by half, the offset is 0.5 and the width 2, so the right edge is at 1 + 0.5 + 1 =
    // 2.5.
    b.sceneObject().setLocalScale({0.5f, 0.5f, 1});
    EXPECT_FLOAT_EQ(b.bounds().max().x, 2.5f);  // offset and size shrink with the scale
}

TEST_F(Following, CollidersOfAStillObjectSurviveManySteps) {
    box("Ground", {0, 0}, {10, 1});
    step(30);
    // The point is just inside the ground's corner at (5, 0.5), so a shape that drifted or shrank
    // a little would be missed.
    EXPECT_TRUE(foundAt({4.9f, 0.4f}));
}

}  // namespace
}  // namespace playhouse::testing
