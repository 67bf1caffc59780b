// Physics queries: ray casts of unlimited length (order, triggers, masks, rays that start
// inside), circle overlaps and point queries, with their stable order and closed edges.

#include <gtest/gtest.h>

#include "tests/engine/physics/PhysicsFixture.h"

namespace playhouse::testing {
namespace {

using engine::Layers;
using engine::LayerMask;
using engine::Vec2;

class Queries : public PhysicsFixture {};

TEST_F(Queries, RayCastListsEveryHitNearestFirstWithTriggersAndMasks) {
    // The boxes are made out of distance order, so a result in creation order cannot pass for one
    // sorted by distance.
    box("Item", {8, 0}, {1, 1}, false, Layers::kInteractableObject);
    box("Far", {5, 0});
    // Spans x from 3 to 4, between Near and Far, so it has to appear in the middle of the list
    // when the mask lets it in.
    box("Hidden", {3.5f, 0}, {1, 1}, false, Layers::kIgnoreRaycast);
    box("Near", {2, 0}, {1, 1}, /*trigger=*/true);
    // Its lower edge is at y = 1.5, above the ray along y = 0.
    box("Off the line", {3, 2});
    box("Start", {0, 0});  // contains the origin
    box("Far away", {5000, 0});

    struct Case {
        const char* what;
        Vec2 direction;
        LayerMask mask;
        Names expected;
    };
    // Each case casts from the origin, which lies inside Start. The backwards ray therefore still
    // lists Start, while every other box lies at positive x.
    const Case cases[] = {
        {"default mask skips Ignore Raycast", {1, 0}, Layers::defaultRaycastMask(), {"Start", "Near", "Far", "Item", "Far away"}},
        {"every layer", {1, 0}, engine::kAllLayers, {"Start", "Near", "Hidden", "Far", "Item", "Far away"}},
        {"one layer", {1, 0}, Layers::mask({"InteractableObject"}), {"Item"}},
        {"no layer", {1, 0}, LayerMask(0), {}},
        {"direction length does not matter", {250, 0}, Layers::defaultRaycastMask(), {"Start", "Near", "Far", "Item", "Far away"}},
        {"backwards only the start", {-1, 0}, Layers::defaultRaycastMask(), {"Start"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(names(physics().raycastAll({0, 0}, c.direction, c.mask)), c.expected);
    }

    auto hits = physics().raycastAll({0, 0}, {1, 0});
    // Stops the test before the indexing below if there are too few hits.
    ASSERT_GE(hits.size(), 2u);
    EXPECT_FLOAT_EQ(hits[0].distance, 0) << "a ray that starts inside hits at its origin";
    // Near is 1 wide around x = 2, so the ray enters it at 2 - 0.5 = 1.5. The normal points back
    // against the ray.
    EXPECT_FLOAT_EQ(hits[1].distance, 1.5f);
    EXPECT_FLOAT_EQ(hits[1].point.x, 1.5f);
    EXPECT_FLOAT_EQ(hits[1].normal.x, -1);
    EXPECT_FLOAT_EQ(hits[1].normal.y, 0);
}

TEST_F(Queries, RayGrazingEdgesHitsAndEqualDistancesKeepCreationOrder) {
    // Below covers y from -1 to 0 and Above from 0 to 1, and both begin at x = 5.5. The ray along
    // y = 0 only touches their edges and meets both at distance 5.5, so creation order decides.
    // The vertical ray runs along their left sides and meets Below at distance 9 and Above at 10.
    box("Below", {6, -0.5f});  // top edge on the ray's line
    box("Above", {6, 0.5f});   // bottom edge on the ray's line
    EXPECT_EQ(names(physics().raycastAll({0, 0}, {1, 0})), (Names{"Below", "Above"}));
    // A vertical ray along a side.
    EXPECT_EQ(names(physics().raycastAll({5.5f, -10}, {0, 1})), (Names{"Below", "Above"}));
}

TEST_F(Queries, ARayOfNoLengthFindsWhatLiesUnderItsOrigin) {
    box("Far", {5, 0});
    box("Under", {0, 0});
    box("Also under", {0.2f, 0});
    // With a zero direction there is nothing to normalise, so the cast acts as a point query. x =
    // 0.1 lies in Under (-0.5 to 0.5) and in Also under (-0.3 to 0.7), and both are reported in
    // creation order.
    auto hits = physics().raycastAll({0.1f, 0}, {0, 0});
    EXPECT_EQ(names(hits), (Names{"Under", "Also under"}));
    EXPECT_FLOAT_EQ(hits.at(0).distance, 0);
}

TEST_F(Queries, CircleOverlapIncludesTriggersAndTouchesAndFollowsTheMask) {
    box("Solid", {0, 0});
    box("Trigger", {0, 1.2f}, {1, 1}, true);
    box("Interactable", {-1.2f, 0}, {1, 1}, false, Layers::kInteractableObject);
    box("Ignored", {0, -1.2f}, {1, 1}, false, Layers::kIgnoreRaycast);
    circle("Ball", {2.2f, 0}, 0.5f);

    struct Case {
        const char* what;
        Vec2 center;
        float radius;
        LayerMask mask;
        Names expected;
    };
    // The edges are closed: from x = 1.0 a radius of 0.5 reaches exactly Solid's right side at
    // 0.5, while 0.49 stops at 0.51. On the other side Ball begins at 1.7, so neither circle
    // reaches it. In the trigger case the circle spans y from 0.45 to 0.75, which meets Solid's
    // top at 0.5 and Trigger's bottom at 0.7.
    const Case cases[] = {
        {"inside one", {0, 0}, 0.1f, Layers::defaultRaycastMask(), {"Solid"}},
        {"reaches a trigger", {0, 0.6f}, 0.15f, Layers::defaultRaycastMask(), {"Solid", "Trigger"}},
        {"touching an edge counts", {1.0f, 0}, 0.5f, Layers::defaultRaycastMask(), {"Solid"}},
        {"just short of the edge", {1.0f, 0}, 0.49f, Layers::defaultRaycastMask(), {}},
        {"a circle collider", {2.2f, 0.45f}, 0.1f, Layers::defaultRaycastMask(), {"Ball"}},
        {"big circle, default mask", {0, 0}, 2, Layers::defaultRaycastMask(), {"Solid", "Trigger", "Interactable", "Ball"}},
        {"big circle, every layer", {0, 0}, 2, engine::kAllLayers, {"Solid", "Trigger", "Interactable", "Ignored", "Ball"}},
        {"big circle, one layer", {0, 0}, 2, Layers::mask({"InteractableObject"}), {"Interactable"}},
        {"nothing there", {10, 10}, 1, engine::kAllLayers, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(names(physics().overlapCircleAll(c.center, c.radius, c.mask)), c.expected);
    }
}

TEST_F(Queries, ResultsKeepCreationOrderWhateverThePositions) {
    // Made right to left, then shuffled around: the order stays the order of making.
    std::vector<engine::BoxCollider2D*> boxes;
    // B0 is made first at x = 1.4 and B7 last at x = 0, so sorting by position would reverse the
    // expected list.
    for (int i = 0; i < 8; ++i) boxes.push_back(&box("B" + std::to_string(i), {static_cast<float>(7 - i) * 0.2f, 0}));
    Names expected{"B0", "B1", "B2", "B3", "B4", "B5", "B6", "B7"};
    EXPECT_EQ(names(physics().overlapCircleAll({0.7f, 0}, 1)), expected);
    // As 5 and 8 share no factor, (i * 5) % 8 runs through 0, 5, 2, 7, 4, 1, 6, 3: each place is
    // used once and the order is thoroughly mixed.
    for (int i = 0; i < 8; ++i) boxes[static_cast<size_t>(i)]->sceneObject().setWorldPosition({static_cast<float>((i * 5) % 8) * 0.1f, 0.1f, 0});
    EXPECT_EQ(names(physics().overlapCircleAll({0.7f, 0}, 1)), expected);
    // The boxes now stand at x from 0 to 0.7 and reach 0.5 to each side, so all eight cover x =
    // 0.4. B0 first covers it after the move, so the query must see new positions without a step
    // in between.
    EXPECT_EQ(names(physics().overlapPointAll({0.4f, 0.1f})), expected);
    EXPECT_EQ(physics().overlapPoint({0.4f, 0.1f})->sceneObject().name(), "B0");
}

TEST_F(Queries, PointQueryCountsEdgesAndSkipsTheNotchOfAConcaveShape) {
    auto& o = make("L shape");
    auto& poly = o.addComponent<engine::PolygonCollider2D>();
    // An L of two arms, each 1 wide. The square from {1, 1} to {2, 2} is inside its bounding box
    // but outside the outline, so a test against bounds alone would report a false hit there.
    poly.setPoints({{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}});
    box("Square", {5, 5});

    struct Case {
        Vec2 point;
        const char* expected;
    };
    const Case cases[] = {
        {{0.5f, 1.5f}, "L shape"}, {{1.5f, 0.5f}, "L shape"}, {{1.5f, 1.5f}, nullptr},  // the notch
        {{2, 0.5f}, "L shape"},                                                          // on an edge
        {{5.5f, 5.5f}, "Square"},                                                        // a corner
        {{5.51f, 5}, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.point.x) + ", " + std::to_string(c.point.y));
        engine::Collider2D* hit = physics().overlapPoint(c.point);
        if (c.expected) {
            // An ASSERT, because the next line dereferences the hit.
            ASSERT_NE(hit, nullptr);
            EXPECT_EQ(hit->sceneObject().name(), c.expected);
        } else {
            EXPECT_EQ(hit, nullptr);
        }
    }
    // The ray starts in the notch, inside the bounding box but not the shape. It must therefore
    // travel from y = 1.9 down to the arm's top at y = 1, a distance of 0.9, and not report a hit
    // at its origin.
    EXPECT_EQ(names(physics().raycastAll({1.5f, 1.9f}, {0, -1})), (Names{"L shape"}));
    EXPECT_FLOAT_EQ(physics().raycastAll({1.5f, 1.9f}, {0, -1})[0].distance, 0.9f);
}

TEST_F(Queries, DisabledInactiveAndDestroyedCollidersAreNotFound) {
    auto& a = box("A", {0, 0});
    auto& b = box("B", {0, 0});
    auto& c = box("C", {0, 0});
    // Three ways to drop out of queries: the component is switched off, its object is made
    // inactive, or the object is destroyed. None waits for a step, and `c` must not be used after
    // destroyNow.
    a.setEnabled(false);
    b.sceneObject().setActive(false);
    engine().destroyNow(c.sceneObject());
    EXPECT_TRUE(physics().overlapCircleAll({0, 0}, 0.1f).empty());

    a.setEnabled(true);
    b.sceneObject().setActive(true);
    // Switching colliders back on gives them their old places: A still comes before B.
    EXPECT_EQ(names(physics().overlapCircleAll({0, 0}, 0.1f)), (Names{"A", "B"}));
}

}  // namespace
}  // namespace playhouse::testing
