// The physics step: bodies falling and resting, contact and trigger reports on both objects
// (once per meeting), bodies added and removed while running, layers that ignore each other,
// kinematic triggers, and the frozen time scale.

#include <gtest/gtest.h>

#include "tests/engine/physics/PhysicsFixture.h"

namespace playhouse::testing {
namespace {

using engine::RigidBody2D;
using engine::RigidbodyType2D;
using engine::Vec2;

// Both helpers return the object's ReportLog rather than its collider, so a test reads the reports
// from it and reaches the object itself through sceneObject().
class Contacts : public PhysicsFixture {
protected:
    // A 10 x 1 static ground centred at the origin (its top at y = 0.5).
    ReportLog& ground() {
        auto& g = box("Ground", {0, 0}, {10, 1});
        return g.sceneObject().addComponent<ReportLog>();
    }
    // A 1 x 1 dynamic box at `at`.
    ReportLog& fallingBox(const std::string& name, Vec2 at) {
        auto& b = box(name, at);
        // The body is what makes the box dynamic; the ground gets none and so stays static.
        b.sceneObject().addComponent<RigidBody2D>();
        return b.sceneObject().addComponent<ReportLog>();
    }
};

TEST_F(Contacts, ADynamicBoxFallsOntoTheGroundAndBothHearOfItOnce) {
    ReportLog& groundLog = ground();
    ReportLog& boxLog = fallingBox("Box", {0, 3});
    step(120);

    // It rests on the ground's top (the library keeps a skin of about 0.01 between them).
    float y = boxLog.sceneObject().worldPosition().y;
    // The ground's top at 0.5 plus half the box's height gives 1.0.
    EXPECT_NEAR(y, 1.0f, 0.03f);
    EXPECT_EQ(boxLog.lines, (Names{"collision Ground"}));
    EXPECT_EQ(groundLog.lines, (Names{"collision Box"}));

    const engine::Collision2D& seen = boxLog.collisions.at(0);
    EXPECT_EQ(seen.collider->sceneObject().name(), "Ground");
    EXPECT_EQ(seen.ownCollider->sceneObject().name(), "Box");
    EXPECT_EQ(seen.rigidbody, nullptr) << "the ground has no body";
    // The velocity is that of the other object as seen from the one that gets the report, so for a
    // box moving down it points up.
    EXPECT_GT(seen.relativeVelocity.y, 5) << "the ground comes up at the falling box";
    EXPECT_NEAR(seen.normal.y, 1, 1e-4) << "pushed up, away from the ground";
    EXPECT_GE(seen.contactCount, 1);
    EXPECT_NE(groundLog.collisions.at(0).rigidbody, nullptr);
    // The ground gets the same contact from its own side, so the normal is turned round.
    EXPECT_NEAR(groundLog.collisions.at(0).normal.y, -1, 1e-4);
}

TEST_F(Contacts, ABodyFallsThroughATriggerAndBothHearOfItOnce) {
    auto& zone = box("Zone", {0, 0}, {4, 1}, /*trigger=*/true);
    ReportLog& zoneLog = zone.sceneObject().addComponent<ReportLog>();
    ReportLog& boxLog = fallingBox("Box", {0, 2});
    step(90);
    // The zone spans y from -0.5 to 0.5, so a box below -3 has gone right through and left it; the
    // single lines below also show that staying inside adds no reports.
    EXPECT_LT(boxLog.sceneObject().worldPosition().y, -3) << "a trigger pushes nothing";
    EXPECT_EQ(boxLog.lines, (Names{"trigger Zone"}));
    EXPECT_EQ(zoneLog.lines, (Names{"trigger Box"}));
}

TEST_F(Contacts, NothingMovesOrMeetsWhileTimeIsFrozen) {
    ReportLog& groundLog = ground();
    // The box's bottom starts at 0.7, only 0.2 above the ground, so if time ran at all during the
    // 60 frozen steps the box would land and leave a line in the log.
    ReportLog& boxLog = fallingBox("Box", {0, 1.2f});
    engine().setTimeScale(0);
    step(60);
    EXPECT_FLOAT_EQ(boxLog.sceneObject().worldPosition().y, 1.2f);
    EXPECT_TRUE(groundLog.lines.empty());
    engine().setTimeScale(1);
    step(60);
    EXPECT_EQ(groundLog.lines, (Names{"collision Box"}));
}

TEST_F(Contacts, BodiesAddedAndRemovedWhileRunning) {
    ground();
    auto& ball = circle("Ball", {2, 3}, 0.5f);
    step(30);
    EXPECT_FLOAT_EQ(ball.sceneObject().worldPosition().y, 3) << "a collider without a body stays put";

    auto& body = ball.sceneObject().addComponent<RigidBody2D>();
    body.setCollisionDetection(engine::CollisionDetectionMode2D::Continuous);
    // The link to the new body is there at once, before a step has run.
    EXPECT_EQ(ball.attachedRigidbody(), &body);
    step(30);
    float y = ball.sceneObject().worldPosition().y;
    EXPECT_LT(y, 2.5f);

    // Only the component is destroyed; the object and its collider live on. The body reference is
    // dead from here, and y was read beforehand to compare with.
    engine().destroyNow(body);
    step(30);
    EXPECT_EQ(ball.attachedRigidbody(), nullptr);
    EXPECT_FLOAT_EQ(ball.sceneObject().worldPosition().y, y) << "static again where the body left it";
    EXPECT_EQ(physics().overlapPoint({2, y})->sceneObject().name(), "Ball");
}

TEST_F(Contacts, LayersThatIgnoreEachOtherPassThrough) {
    ReportLog& groundLog = ground();
    ReportLog& boxLog = fallingBox("Box", {0, 2});
    // The layer is changed after the collider and the body were made, so the change has to reach a
    // collider that already exists. Both settings come before the first step, while the box is
    // still clear of the ground.
    boxLog.sceneObject().setLayer(engine::Layers::kInteractableObject);
    physics().setLayerCollision(engine::Layers::kDefault, engine::Layers::kInteractableObject, false);
    // Asked with the two layers the other way round from the call above, since the setting holds
    // for the pair and not for one direction.
    EXPECT_FALSE(physics().layersCollide(engine::Layers::kInteractableObject, engine::Layers::kDefault));
    step(60);
    EXPECT_LT(boxLog.sceneObject().worldPosition().y, -1);
    EXPECT_TRUE(groundLog.lines.empty());
}

TEST_F(Contacts, ABodyRestingOnAGroundThatMovesAwayFalls) {
    ground();
    ReportLog& boxLog = fallingBox("Box", {0, 1.2f});
    step(30);
    // The box has settled at about y = 1 by now, so a body at rest has to start moving again once
    // its support is gone.
    engine().find("Ground")->setWorldPosition({0, -20, 0});
    step(30);
    EXPECT_LT(boxLog.sceneObject().worldPosition().y, 0);
}

TEST_F(Contacts, AKinematicTriggerMovedOverAStaticColliderReportsEachEntry) {
    auto& hoop = box("Hoop", {0, 0}, {1, 1}, /*trigger=*/true);
    ReportLog& hoopLog = hoop.sceneObject().addComponent<ReportLog>();
    auto& ball = circle("Ball", {-3, 0}, 0.3f);
    auto& body = ball.sceneObject().addComponent<RigidBody2D>();
    // A kinematic body is not pulled by gravity, so the ball stays where the loop puts it.
    body.setBodyType(RigidbodyType2D::Kinematic);

    // The hoop reaches 0.5 from the centre and the ball's radius is 0.3, so they overlap while x
    // is within 0.8 of zero. That makes -3 outside, the next three inside, 3 outside and the last
    // 0 a second entry.
    for (float x : {-3.0f, -0.5f, 0.0f, 0.2f, 3.0f, 0.0f}) {
        ball.sceneObject().setWorldPosition({x, 0, 0});
        step();
    }
    EXPECT_EQ(hoopLog.lines, (Names{"trigger Ball", "trigger Ball"})) << "entered, stayed, left, entered again";
}

TEST_F(Contacts, AColliderGivenABodyInsideAKinematicTriggerHasNotEnteredAgain) {
    // A ball thrown by moving it (no body) into a kinematic hoop, then given a falling body there.
    auto& hoop = box("Hoop", {0, 0}, {1, 1}, /*trigger=*/true);
    hoop.sceneObject().addComponent<RigidBody2D>().setBodyType(RigidbodyType2D::Kinematic);
    ReportLog& hoopLog = hoop.sceneObject().addComponent<ReportLog>();
    auto& ball = circle("Ball", {0, 3}, 0.2f);
    step();
    // With radius 0.2 at y = 0.2 the ball spans 0 to 0.4, wholly inside the hoop's -0.5 to 0.5.
    ball.sceneObject().setWorldPosition({0, 0.2f, 0});
    step();
    // The entry must already be in the log here, or the check at the end could not tell a kept
    // entry from a late first one.
    ASSERT_EQ(hoopLog.lines, (Names{"trigger Ball"}));
    // The ball goes from static to dynamic while it overlaps the hoop, and the pair has to be
    // remembered across that change.
    ball.sceneObject().addComponent<RigidBody2D>();
    step(40);
    EXPECT_LT(ball.sceneObject().worldPosition().y, -1) << "it fell out of the hoop";
    EXPECT_EQ(hoopLog.lines, (Names{"trigger Ball"})) << "still the one entry";
}

TEST_F(Contacts, AShrinkingTriggerAroundABodyDoesNotReportAgain) {
    auto& net = box("Net", {0, 0}, {2, 2}, /*trigger=*/true);
    ReportLog& netLog = net.sceneObject().addComponent<ReportLog>();
    ReportLog& ballLog = fallingBox("Ball", {0, 0});
    // Without gravity the box stays at the net's centre for all ten steps.
    ballLog.sceneObject().getComponent<RigidBody2D>()->setGravityScale(0);
    for (int i = 0; i < 10; ++i) {
        // The scale goes from 1 down to 0.55, so the net shrinks from 2 to 1.1 units and still
        // encloses the 1 x 1 box at the end. The overlap never breaks, so a second report would
        // come from the resizing alone.
        net.sceneObject().setLocalScale({1 - 0.05f * static_cast<float>(i), 1 - 0.05f * static_cast<float>(i), 1});
        step();
    }
    EXPECT_EQ(netLog.lines, (Names{"trigger Ball"}));
}

TEST_F(Contacts, AColliderJoinsTheBodyItIsPutUnderAndLeavesItWhenTakenOff) {
    ReportLog& groundLog = ground();
    ReportLog& cartLog = fallingBox("Cart", {0, 4});
    // The hat touches down 3 units to the side of the cart, which could otherwise tip the body
    // over and spoil the positions checked below.
    cartLog.sceneObject().getComponent<RigidBody2D>()->setFreezeRotation(true);
    auto& hat = box("Hat", {3, 3.75f}, {0.5f, 0.5f});  // its bottom level with the cart's
    ReportLog& hatLog = hat.sceneObject().addComponent<ReportLog>();
    // The hat has no body of its own, so its collider becomes part of the body on its new parent;
    // true keeps its world place.
    hat.sceneObject().setParent(&cartLog.sceneObject(), true);
    EXPECT_EQ(hat.attachedRigidbody(), cartLog.sceneObject().getComponent<RigidBody2D>());
    step(120);
    // The hat's half height of 0.25 above the ground's top at 0.5 gives 0.75.
    EXPECT_NEAR(hat.sceneObject().worldPosition().y, 0.75f, 0.03f) << "it rode down with the cart";
    EXPECT_NEAR(hat.sceneObject().worldPosition().x, 3, 1e-3);
    EXPECT_EQ(hatLog.count("collision Ground"), 1) << "the report goes to the object of the collider that touched";
    // Counting lines leaves open whether the hat or the cart is reported first.
    EXPECT_EQ(groundLog.count("collision Hat"), 1);
    EXPECT_EQ(groundLog.count("collision Cart"), 1);

    hat.sceneObject().setParent(nullptr, true);
    hat.sceneObject().setWorldPosition({3, 3, 0});
    step(30);
    EXPECT_EQ(hat.attachedRigidbody(), nullptr);
    EXPECT_FLOAT_EQ(hat.sceneObject().worldPosition().y, 3) << "static again";
}

// Reports may destroy the other object; the rest of the reports still arrive safely.
class DestroysWhatItMeets : public engine::Component {
public:
    // Here c.sceneObject is the other object, and it is gone before the call returns, so c's
    // pointers to it must not be read afterwards.
    void onCollisionEnter(const engine::Collision2D& c) override { engine().destroyNow(*c.sceneObject); }
};

TEST_F(Contacts, AReportThatDestroysTheOtherObjectIsSafe) {
    auto& g = box("Ground", {0, 0}, {10, 1});
    g.sceneObject().addComponent<DestroysWhatItMeets>();
    fallingBox("Box", {0, 2});
    // Both boxes start at the same height, so they land together and one is destroyed while the
    // other's report may still be waiting.
    fallingBox("Second box", {3, 2});
    step(90);
    EXPECT_EQ(engine().find("Box"), nullptr);
    EXPECT_EQ(engine().find("Second box"), nullptr);
    // The circle reaches down to y = 0.6, just above the ground's top at 0.5, so an empty result
    // means the box's collider went with its object.
    EXPECT_TRUE(physics().overlapCircleAll({0, 1.5f}, 0.9f).empty());
}

}  // namespace
}  // namespace playhouse::testing
