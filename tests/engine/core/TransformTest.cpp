// Transforms: local and world values through parents, re-parenting, Euler angles.

#include <gtest/gtest.h>

#include "tests/support/EngineFixture.h"

namespace playhouse::testing {
namespace {

using engine::Quat;
using engine::Vec3;

// Compares axis by axis, so a failure shows which one is off. Callers tighten the tolerance to
// 1e-5 for matrices and loosen it to 1e-2 for angles in degrees.
void expectNear(Vec3 a, Vec3 b, float eps = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

class Transforms : public EngineFixture {};

TEST_F(Transforms, WorldPositionComposesTranslationRotationAndScale) {
    auto& parent = make("Parent");
    parent.setLocalPosition({10, 0, 0});
    parent.setLocalEulerAngles({0, 0, 90});
    parent.setLocalScale({2, 2, 1});
    auto& child = make("Child", &parent);
    child.setLocalPosition({1, 0, 0});
    // Scale comes first, then rotation, then translation: (1, 0, 0) doubles to (2, 0, 0), turns by
    // 90 degrees to (0, 2, 0) and moves by 10 to (10, 2, 0).
    expectNear(child.worldPosition(), {10, 2, 0});
    EXPECT_NEAR(child.worldEulerAngles().z, 90, 1e-3);

    // The way back undoes those steps in reverse: less the parent's position it is (0, -4, 0),
    // turned back by 90 degrees (-4, 0, 0), halved (-2, 0, 0).
    child.setWorldPosition({10, -4, 0});
    expectNear(child.localPosition(), {-2, 0, 0});
    // The child keeps its local (-2, 0, 0), which the parent's scale and turn now carry to (0, -4,
    // 0).
    parent.setLocalPosition({0, 0, 0});
    expectNear(child.worldPosition(), {0, -4, 0});  // moving the parent moves the cached child
}

// A child's world matrix is its parent's times its own local one, whatever the parent and the
// child hold (the unrotated child under a turned, unevenly scaled parent takes a shorter path).
TEST_F(Transforms, AChildsWorldMatrixIsTheParentsTimesItsLocalOne) {
    struct Case {
        const char* name;
        Vec3 parentAngles, parentScale, childAngles, childScale;
    };
    // The first three children are unrotated and the last one is turned, so both ways of computing
    // are held to the same product. A turned child under an unevenly scaled parent comes out
    // sheared, which no position, rotation and scale can express, so the test compares matrices.
    const Case cases[] = {
        {"both upright", {0, 0, 0}, {1, 1, 1}, {0, 0, 0}, {1, 1, 1}},
        {"turned parent, uneven child scale", {0, 0, 30}, {2, 3, 1}, {0, 0, 0}, {0.5f, 4, 2}},
        {"parent turned in 3D, mirrored child", {20, 40, 60}, {1, -2, 0.5f}, {0, 0, 0}, {-1, 3, 1}},
        {"turned child", {0, 0, 30}, {2, 3, 1}, {0, 0, 45}, {0.5f, 4, 2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto& parent = make("Parent");
        parent.setLocalPosition({3, -2, 1});
        parent.setLocalEulerAngles(c.parentAngles);
        parent.setLocalScale(c.parentScale);
        auto& child = make("Child", &parent);
        child.setLocalPosition({1.5f, 0.25f, -2});
        child.setLocalEulerAngles(c.childAngles);
        child.setLocalScale(c.childScale);

        engine::Affine expected =
            parent.localToWorld() *
            engine::Affine::fromTRS(child.localPosition(), child.localRotation(), child.localScale());
        const engine::Affine& world = child.localToWorld();
        for (int i = 0; i < 3; ++i)
            for (int j = 0; j < 3; ++j) EXPECT_NEAR(world.m[i][j], expected.m[i][j], 1e-5f) << i << "," << j;
        expectNear(world.t, expected.t, 1e-5f);
        // Moving the parent again moves the cached child with it.
        parent.setLocalPosition({-1, 4, 0});
        // The product has to be formed again, since the old one holds the parent's former
        // position. Comparing the translation is enough here because no angle or scale has
        // changed.
        expected = parent.localToWorld() *
                   engine::Affine::fromTRS(child.localPosition(), child.localRotation(), child.localScale());
        expectNear(child.worldPosition(), expected.t, 1e-5f);
        // Takes the child along, so the next case starts without the objects of this one.
        engine().destroyNow(parent);
    }
}

TEST_F(Transforms, SetParentKeepsTheWorldPlaceOrTheLocalValues) {
    auto& a = make("A");
    a.setLocalPosition({5, 5, 0});
    a.setLocalScale({2, 2, 1});
    auto& b = make("B");
    b.setLocalPosition({1, 1, 0});

    // With true the world place stays and the local values are worked out anew: (1 - 5) / 2 = -2
    // on x and y, and a scale of 1 / 2 = 0.5.
    b.setParent(&a, true);
    expectNear(b.worldPosition(), {1, 1, 0});
    expectNear(b.localPosition(), {-2, -2, 0});
    expectNear(b.localScale(), {0.5f, 0.5f, 1});
    EXPECT_EQ(b.parent(), &a);
    EXPECT_EQ(b.path(), "A/B");

    // Detaching keeps the world place too, so the local scale returns from 0.5 to 1.
    b.detachToRoot();
    expectNear(b.worldPosition(), {1, 1, 0});
    expectNear(b.localScale(), {1, 1, 1});
    EXPECT_EQ(b.parent(), nullptr);

    // With false the local values stay and the object jumps in the world: 5 + 2 * 1 = 7 on x and
    // y.
    b.setParent(&a, false);
    expectNear(b.localPosition(), {1, 1, 0});
    expectNear(b.worldPosition(), {7, 7, 0});
}

TEST_F(Transforms, ARotatedParentGivesAWorldRotationAndBack) {
    auto& parent = make("P");
    parent.setLocalEulerAngles({0, 0, 30});
    auto& child = make("C", &parent);
    child.setWorldRotation(Quat::fromEuler(0, 0, 10));
    // The local turn is 10 - 30 = -20 degrees, which is read back as 340.
    EXPECT_NEAR(child.localEulerAngles().z, 340, 1e-3);
    EXPECT_NEAR(child.worldEulerAngles().z, 10, 1e-3);
}

TEST_F(Transforms, EulerAnglesRoundTrip) {
    struct Case {
        Vec3 euler;
    };
    // One rotation can be written as several Euler triples, so a round trip works just for triples
    // in the form eulerAngles returns: 270 has to come back as 270, not as -90.
    for (Case c : {Case{{0, 0, 0}}, Case{{0, 0, 45}}, Case{{0, 0, 270}}, Case{{30, 0, 0}}, Case{{0, 60, 0}},
                   Case{{10, 20, 30}}}) {
        Vec3 back = Quat::fromEuler(c.euler).eulerAngles();
        expectNear(back, c.euler, 1e-2f);
    }
}

TEST_F(Transforms, AChildOfTheCameraAtLocalDepthTenHoldsTouchPoints) {
    // A picture's bounds are flat: under the camera (at z -10) at local z 10 it lies at world z 0,
    // where touch points are; anywhere else in depth no touch point is inside it.
    engine::SceneObject& camera = make("Camera");
    camera.setWorldPosition({3, -2, -10});
    engine::SceneObject& strip = make("Strip", &camera);
    struct Case {
        float localZ;
        bool holdsTouch;
    } cases[] = {{10, true}, {0, false}, {10.5f, false}};
    // The camera is at z -10, so the strip's world z is 0, -10 and 0.5 in turn.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.localZ);
        strip.setLocalPosition({0, -6, c.localZ});
        Vec3 centre = strip.worldPosition();
        // The second value is the full size, so the strip reaches 10 to each side and 1.5 up and
        // down: 9 across and 1 down is inside, 11 across is outside. With no thickness, contains
        // needs the exact z, while contains2D leaves depth out and holds the point in each case.
        engine::Bounds flat{centre, {20, 3, 0}};
        EXPECT_EQ(flat.contains(Vec3{centre.x + 9, centre.y - 1, 0}), c.holdsTouch);
        EXPECT_TRUE(flat.contains2D({centre.x + 9, centre.y - 1}));
        EXPECT_FALSE(flat.contains(Vec3{centre.x + 11, centre.y, centre.z})) << "outside its width";
    }
}

TEST_F(Transforms, ActiveInHierarchyFollowsTheParents) {
    auto& a = make("A");
    auto& b = make("B", &a);
    auto& c = make("C", &b);
    b.setActive(false);
    EXPECT_TRUE(a.activeInHierarchy());
    EXPECT_FALSE(c.activeInHierarchy());
    // The object's own switch is untouched by the parent's, which is why moving it under A is
    // enough to make it active again.
    EXPECT_TRUE(c.activeSelf());
    c.setParent(&a);
    EXPECT_TRUE(c.activeInHierarchy()) << "moved out from under the inactive parent";
}

TEST_F(Transforms, AnObjectCannotBecomeItsOwnDescendant) {
    auto& a = make("A");
    auto& b = make("B", &a);
    // Accepting this would close a loop of A and B, and a walk up the parents would never reach a
    // root. The call is refused with a log line and A stays a root.
    a.setParent(&b);
    EXPECT_EQ(a.parent(), nullptr);
    EXPECT_TRUE(logContains("cannot make \"A\" a child of its own descendant"));
}

TEST_F(Transforms, FindByPathAndSiblingOrder) {
    auto& kitchen = make("Kitchen");
    auto& shelf = make("Shelf", &kitchen);
    auto& p1 = make("Point 1", &shelf);
    auto& p2 = make("Point 2", &shelf);
    // A path from the engine starts at a root, one from an object starts at its children, and a
    // bare name also finds an object deeper down.
    EXPECT_EQ(engine().find("Kitchen/Shelf/Point 2"), &p2);
    EXPECT_EQ(kitchen.find("Shelf/Point 1"), &p1);
    EXPECT_EQ(engine().find("Point 1"), &p1);
    // Moving the second point to the front pushes the first from index 0 to 1.
    p2.setSiblingIndex(0);
    EXPECT_EQ(shelf.child(0), &p2);
    EXPECT_EQ(p1.siblingIndex(), 1);
}

TEST_F(Transforms, WeakReferencesReadEmptyOnceTheTargetIsDestroyed) {
    auto& a = make("A");
    auto& child = make("Child", &a);
    engine::Ref<engine::SceneObject> ra(a), rc(child);
    // Destruction takes effect within this call, so the plain references a and child must not be
    // used after it; the weak ones can still be asked.
    engine().destroyNow(a);
    EXPECT_FALSE(ra);
    EXPECT_FALSE(rc) << "children go with their parent";
    EXPECT_EQ(ra.get(), nullptr);
}

}  // namespace
}  // namespace playhouse::testing
