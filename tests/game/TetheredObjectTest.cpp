// Tethered things: a balloon tied to a hook by a drawn string, dragged about and let go.

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "game/interaction/AttacherObjects.h"
#include "game/interaction/ThreadRenderer.h"
#include "tests/game/PlaySceneFixture.h"

namespace playhouse::testing {
namespace {

// Drags balloons and a kite by simulated presses and checks two things after each drag: which
// place the toy ends up under, and where the two ends of its string are drawn. The first fixture
// builds a small scene from JSON with a hook, a knot and a full shelf; the second loads the real
// bedroom. A toy's AttacherObjects leads to its thread, whose LineRenderer holds the drawn points:
// index 0 is the fixed end, the last index the end on the toy. Glides and redraws need frames to
// pass, so the tests step between a release and the checks that depend on them.
const std::string kLeftHand = "Bones/Hips/Spine/LeftArm_1/LeftArm_3/Left Hand";

using engine::Vec2;
using engine::Vec3;

class Tethered : public PlaySceneFixture {
protected:
    // Both ASSERTs at the end guard the tests: a fatal failure in SetUp keeps googletest from
    // running the test body, so no test goes on with a null balloon or thread.
    void SetUp() override {
        PlaySceneFixture::SetUp();
        // The hook has two places for balloons; a shelf far away has one, taken by a cup.
        const std::string balloonJson = R"({"name": "Balloon", "components": [
            {"class": "SpriteRenderer", "sprite": "art/bar/balloon_red.svg", "sortingOrder": 60},
            {"class": "BoxCollider2D", "size": [1.2, 1.5]},
            {"class": "AttacherObjects", "arrayOfAreasToCollideWith": ["Hook", "Shelf"],
             "startingStaticPoint": "Knot", "endingMovingPoint": "Hook/Point 1/Balloon/Tie",
             "ThreadPrefab": "templates/toys/thread.json", "threadColor": [0.9, 0.9, 0.95, 1], "threadWidth": 0.04}],
           "children": [{"name": "Tie", "position": [0, -0.75]}]})";
        // The balloon starts as a child of Point 1, so that place is taken and Point 2 is free.
        // With the hook at (-3, 1) the places lie at (-3.6, 1.5) and (-2.4, 1.5) in the world, and
        // the hook's box spans x -4.2 to -1.8 and y 0.2 to 1.8.
        const std::string hookJson = R"({"name": "Hook", "position": [-3, 1], "components": [
            {"class": "BoxCollider2D", "size": [2.4, 1.6]},
            {"class": "PlacingObjectData", "isAutoGet": true, "isManualMode": true, "sortingOrderOfPlacingObject": 50}],
           "children": [{"name": "Point 1", "position": [-0.6, 0.5], "children": [)" +
                                     balloonJson + R"(]},
                        {"name": "Point 2", "position": [0.6, 0.5]}]})";
        const std::string shelfJson = R"({"name": "Shelf", "position": [4, 1], "components": [
            {"class": "BoxCollider2D", "size": [2, 1.2]}, {"class": "PlacingObjectData", "isAutoGet": true}],
           "children": [{"name": "Point 1", "position": [0, 0.2], "children": [)" +
                                      draggableJson("Cup", {0, 0}, "[]", 10) + R"(]}]})";
        // The knot is an object of its own beside the hook, not a child of the balloon, so
        // dragging the balloon moves only the Tie end of the string.
        loadPlayScene(hookJson + ",\n" + R"({"name": "Knot", "position": [-3, 0]},)" + "\n" + shelfJson);
        balloon = engine().find("Hook/Point 1/Balloon")->getComponent<AttacherObjects>();
        ASSERT_NE(balloon, nullptr);
        ASSERT_NE(balloon->thread(), nullptr);
    }
    // Looked up through the balloon at each call rather than kept, because hiding and showing the
    // balloon may put another thread in place of the one read before.
    engine::LineRenderer& line() { return *balloon->thread()->sceneObject().getComponent<engine::LineRenderer>(); }
    Vec3 tie() { return balloon->endingMovingPoint->worldPosition(); }
    // Counts only threads whose object is active in the hierarchy, that is, strings that can be
    // seen; each bool adds 0 or 1.
    int threadCount() {
        int n = 0;
        for (ThreadRenderer* t : engine().findComponents<ThreadRenderer>()) n += t->sceneObject().activeInHierarchy();
        return n;
    }
    AttacherObjects* balloon = nullptr;
};

// How far the string's drawn points stray from the straight line between its ends, at most.
float largestBow(const engine::LineRenderer& line) {
    // The ends are taken from the line itself, so it needs at least one point: with none, the last
    // index would be -1.
    const Vec3 a = line.getPosition(0), b = line.getPosition(line.positionCount() - 1);
    const Vec3 d = b - a;
    const float span = std::sqrt(d.x * d.x + d.y * d.y);
    float most = 0;
    for (int i = 0; i < line.positionCount(); ++i) {
        const Vec3 p = line.getPosition(i) - a;
        // The cross product divided by the span is the distance of the point from the straight
        // line. With ends (0, 0) and (4, 0), a point at (2, -0.25) gives |2 * 0 + 0.25 * 4| / 4 =
        // 0.25. When both ends coincide there is no line to measure from, so the distance from the
        // start is used and nothing is divided by zero.
        most = std::max(most, span > 0 ? std::abs(p.x * d.y - p.y * d.x) / span : Vec3::distance(p, {}));
    }
    return most;
}

TEST_F(Tethered, TheStringRunsFromTheKnotToTheBalloonWhileItIsDragged) {
    EXPECT_GT(line().positionCount(), 2) << "a slack string is drawn as a curve";
    EXPECT_NEAR(line().startWidth, 0.04f, 1e-6f);
    EXPECT_NEAR(line().startColor.b, 0.95f, 1e-6f);
    EXPECT_NEAR(line().startColor.a, 1, 1e-6f) << "a solid colour";
    Vec3 from = balloon->sceneObject().worldPosition();
    press(at(from.x, from.y));
    step();
    // Each round pulls the balloon one unit right and half a unit down, so the string is checked
    // at six growing lengths; the bow must keep within the same limits at each.
    for (int i = 1; i <= 6; ++i) {
        move(at(from.x + i, from.y - 0.5f * i));
        step(2);
        const int last = line().positionCount() - 1;
        EXPECT_NEAR(line().getPosition(0).x, -3, 1e-4f) << "the fixed end stays";
        EXPECT_NEAR(line().getPosition(last).x, tie().x, 1e-4f) << "the moving end follows";
        EXPECT_NEAR(line().getPosition(last).y, tie().y, 1e-4f);
        EXPECT_GT(largestBow(line()), 0.02f) << "slack";
        EXPECT_LE(largestBow(line()), 0.25f + 1e-4f) << "however long, it bows no more than a quarter unit";
    }
    release(at(from.x + 6, from.y - 3));
    step(4);
}

TEST_F(Tethered, ALetGoBalloonLandsOnAFreePlaceOrGlidesBack) {
    struct Case {
        const char* what;
        Vec2 to;
        const char* parent;
    };
    // The drop points follow from the scene's numbers: (1, -2) lies outside both boxes, (-2.4,
    // 1.5) is exactly where Point 2 is, and (4, 1.3) is inside the shelf's box, x 3 to 5 and y 0.4
    // to 1.6, where the cup holds the only place.
    const Case cases[] = {
        {"over nothing: back on its own place", {1, -2}, "Hook/Point 1"},
        {"over the hook's free place: there", {-2.4f, 1.5f}, "Hook/Point 2"},
        {"over a shelf whose place is taken: back", {4, 1.3f}, "Hook/Point 1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        engine::SceneObject& b = balloon->sceneObject();
        Vec3 from = b.worldPosition();
        dragWorld(from.xy(), c.to, 8);
        EXPECT_EQ(b.getComponent<engine::SpriteRenderer>()->sortingLayerName, "Default") << "sorted again at once";
        step(15);
        ASSERT_NE(b.parent(), nullptr);
        EXPECT_EQ(b.parent()->path(), c.parent);
        EXPECT_NEAR(b.localPosition().x, 0, 1e-3f) << "on its place after 0.25 s";
        EXPECT_NEAR(b.localPosition().y, 0, 1e-3f);
        // One more frame before the string is read, so the check does not hang on whether the
        // string is redrawn before or after the glide's last move.
        step();
        EXPECT_NEAR(line().getPosition(line().positionCount() - 1).x, tie().x, 1e-4f) << "the string followed";
        EXPECT_NEAR(line().getPosition(line().positionCount() - 1).y, tie().y, 1e-4f);
        // Home again for the next case.
        balloon->ResetAttacherObject();
        // The cases share one scene, and the next one presses where the balloon is at that moment.
        // It must therefore have finished its way home, a quarter of a second or 15 frames, with
        // one to spare.
        step(16);
    }
}

TEST_F(Tethered, AHiddenBalloonLeavesNoStringAndShownAgainHasOne) {
    EXPECT_EQ(threadCount(), 1);
    balloon->sceneObject().setActive(false);
    step();
    EXPECT_EQ(threadCount(), 0) << "no string left hanging";
    balloon->sceneObject().setActive(true);
    step();
    EXPECT_EQ(threadCount(), 1) << "one string, not two";
    // Off and on again with no frame between, the case in which an old string could linger beside
    // the new one.
    balloon->sceneObject().setActive(false);
    balloon->sceneObject().setActive(true);
    step(2);
    EXPECT_EQ(threadCount(), 1);
    // Unlike threadCount, this does not filter by active state, so a leftover copy that is merely
    // switched off would count too if the search finds it.
    EXPECT_EQ(engine().findComponents<ThreadRenderer>().size(), 1u) << "the earlier copies are gone";
    EXPECT_NEAR(line().getPosition(0).x, -3, 1e-4f);
}

// The bedroom's balloons and kite, tied to their hooks on the wall.
class BedroomToys : public PlaySceneFixture {
protected:
    void SetUp() override {
        PlaySceneFixture::SetUp();
        ASSERT_TRUE(loadScene("Bedroom Interior"));
        step(50);  // the character bar has closed
        ASSERT_TRUE(loggedProblems().empty()) << logText();
    }
    // Matches the object's own name, not its path, and the first match wins. The reference belongs
    // to the loaded scene, so after another loadScene the toy has to be fetched again.
    AttacherObjects& toy(const std::string& name) {
        for (AttacherObjects* a : engine().findComponents<AttacherObjects>())
            if (a->sceneObject().name() == name) return *a;
        throw MissingObject(name);
    }
    Vec3 stringEnd(AttacherObjects& a) {
        engine::LineRenderer& line = *a.thread()->sceneObject().getComponent<engine::LineRenderer>();
        return line.getPosition(line.positionCount() - 1);
    }
};

TEST_F(BedroomToys, BalloonsAndTheKiteHangOnTheirStrings) {
    for (const char* name : {"Red Balloon", "Yellow Balloon", "Blue Balloon", "Kite"}) {
        SCOPED_TRACE(name);
        AttacherObjects& a = toy(name);
        ASSERT_NE(a.thread(), nullptr);
        engine::LineRenderer& line = *a.thread()->sceneObject().getComponent<engine::LineRenderer>();
        EXPECT_NEAR(Vec3::distance(line.getPosition(0), a.startingStaticPoint->worldPosition()), 0, 1e-3f);
        EXPECT_NEAR(Vec3::distance(stringEnd(a), a.endingMovingPoint->worldPosition()), 0, 1e-3f);
        EXPECT_GT(largestBow(line), 0.05f) << "hangs in a soft curve, not straight as a rod";
        // One even, solid string: as wide and of the same colour at both ends.
        for (float width : {line.startWidth, line.endWidth}) EXPECT_NEAR(width, a.threadWidth, 1e-6f);
        for (const engine::Color& colour : {line.startColor, line.endColor}) {
            EXPECT_NEAR(colour.r, a.threadColor.r, 1e-6f);
            EXPECT_NEAR(colour.g, a.threadColor.g, 1e-6f);
            EXPECT_NEAR(colour.b, a.threadColor.b, 1e-6f);
            EXPECT_NEAR(colour.a, 1, 1e-6f);
        }
        engine::Bounds b = a.sceneObject().getComponent<engine::SpriteRenderer>()->worldBounds();
        EXPECT_GE(std::min(b.size.x, b.size.y), 0.8f) << "big enough for a small finger";
    }
    // Counts over the whole room, so it also fails when a fifth tied toy is added to the bedroom
    // without being added to the list above.
    EXPECT_EQ(engine().findComponents<ThreadRenderer>().size(), 4u) << "one string each";
}

TEST_F(BedroomToys, ABalloonLetGoOverNothingGlidesBackAndOneGivenToAHandFloatsAboveItOnItsString) {
    AttacherObjects& red = toy("Red Balloon");
    engine::SceneObject& home = *red.sceneObject().parent();
    Vec3 start = red.sceneObject().worldPosition();
    dragWorld(start.xy(), {8.5f, 2.5f}, 10);  // the wall below the rainbow: nothing takes it
    // Checked before any further step: the glide must be seen under way, otherwise a balloon that
    // snapped home at once would pass as well.
    EXPECT_GT(Vec3::distance(red.sceneObject().worldPosition(), start), 1) << "still on its way back";
    step(15);
    EXPECT_EQ(red.sceneObject().parent(), &home);
    EXPECT_NEAR(Vec3::distance(red.sceneObject().worldPosition(), start), 0, 1e-3f);
    step();
    EXPECT_NEAR(Vec3::distance(stringEnd(red), red.endingMovingPoint->worldPosition()), 0, 1e-3f)
        << "the string followed";

    engine::SceneObject& hand = *engine().find("Papa/" + kLeftHand);
    // Pressing at the old start works only because the checks above have shown that the balloon is
    // back there.
    dragWorld(start.xy(), hand.worldPosition().xy(), 10);
    step(15);
    // The balloon hangs under the hand's first child, not under the hand itself; that child is
    // also where the string's fixed end goes while the balloon is held.
    engine::SceneObject& holding = *hand.child(0);
    EXPECT_EQ(red.sceneObject().parent(), &holding) << "Papa holds the balloon";
    step();
    // This reference is used again after the balloon is back on the hook, so the test relies on
    // the same thread serving in the hand and on the hook.
    engine::LineRenderer& line = *red.thread()->sceneObject().getComponent<engine::LineRenderer>();
    EXPECT_NEAR(Vec3::distance(line.getPosition(0), holding.worldPosition()), 0, 1e-3f) << "the string is in his hand";
    EXPECT_NEAR(Vec3::distance(stringEnd(red), red.endingMovingPoint->worldPosition()), 0, 1e-3f);
    EXPECT_NEAR(red.endingMovingPoint->worldPosition().x, holding.worldPosition().x, 1e-3f);
    EXPECT_GT(red.endingMovingPoint->worldPosition().y, holding.worldPosition().y + 1.5f)
        << "the balloon floats above it";
    EXPECT_LT(red.endingMovingPoint->worldPosition().y, holding.worldPosition().y + 2.5f)
        << "on its string, not far away";

    // Hung back on the hook, its string is tied at the knot again.
    dragWorld(red.sceneObject().worldPosition().xy(), home.worldPosition().xy(), 10);
    step(16);
    // Two parents up from the balloon is the hook: the check asks that it hangs there, not on
    // which of the places.
    EXPECT_EQ(red.sceneObject().parent()->parent(), engine().find("Balloon Hook"));
    EXPECT_NEAR(Vec3::distance(line.getPosition(0), red.startingStaticPoint->worldPosition()), 0, 1e-3f);
}

// A balloon counts as let go on the hook while the hook's box is within a quarter of the balloon's
// width of its middle; it glides onto the free place, or back home, in a quarter of a second.
TEST_F(BedroomToys, ABalloonLetGoJustBesideTheHookHangsOnItAndFartherAwayGlidesBack) {
    struct Case {
        const char* what;
        float reachShare;  // how far beside the hook's right edge it is let go, in shares of the reach
        const char* lands;
    };
    const Case cases[] = {
        {"just within reach: on the hook's free place", 0.6f, "Balloon Hook/Point 2"},
        {"just out of reach: back home", 1.4f, "Balloon Hook/Point 1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // True for every case but the first, whose scene SetUp has already loaded. The later case
        // needs a fresh room because the one before it moved both balloons.
        if (&c != cases) {
            ASSERT_TRUE(loadScene("Bedroom Interior"));
            step(50);
        }
        AttacherObjects& yellow = toy("Yellow Balloon");
        // Papa takes the yellow balloon so that Point 2 is free; otherwise the red one would have
        // nowhere to land but home, and the two cases could not be told apart.
        dragWorld(yellow.sceneObject().worldPosition().xy(), engine().find("Papa/" + kLeftHand)->worldPosition().xy(),
                  10);
        step(15);
        ASSERT_NE(yellow.sceneObject().parent()->parent(), engine().find("Balloon Hook")) << "the middle place is free";

        engine::SceneObject& red = toy("Red Balloon").sceneObject();
        const engine::Bounds hook = engine().find("Balloon Hook")->getComponent<engine::Collider2D>()->bounds();
        const Vec3 from = red.worldPosition();
        const Vec2 to{hook.max().x + 0.3f, 1.5f};
        // Carried beside the hook first, where its width (which follows its height) is measured.
        press(at(from.x, from.y));
        step();
        for (int i = 1; i <= 10; ++i) {
            move(at(from.x + (to.x - from.x) * 0.1f * i, from.y + (to.y - from.y) * 0.1f * i));
            step();
        }
        const float reach = 0.25f * red.getComponent<engine::SpriteRenderer>()->worldBounds().size.x;
        // For a balloon 1.2 wide the reach is 0.3: a share of 0.6 lets go 0.18 beyond the hook's
        // edge, within reach, and 1.4 lets go 0.42 beyond it, out of reach.
        const Vec2 letGo{hook.max().x + c.reachShare * reach, to.y};
        move(at(letGo.x, letGo.y));
        step();
        release(at(letGo.x, letGo.y));
        // Emptied after the release and before the frames that follow, so the count below sees
        // only what this drop logs and nothing from the carrying or from the yellow balloon.
        engine::Log::clearCaptured();
        step(4);  // the lift, and the release's 0.05 s wait
        const auto& lines = engine::Log::captured();
        // The landing place is compared as a std::string because two const char pointers would
        // compare addresses, not text.
        EXPECT_EQ(std::count(lines.begin(), lines.end(), "Object is dragged inside an area"),
                  c.lands == std::string("Balloon Hook/Point 2") ? 1 : 0)
            << logText();
        engine::SceneObject& place = *engine().find(c.lands);
        int frames = 0;
        // The limit of 60 frames ends the loop for a balloon that never arrives; the frame count
        // below then fails instead of the test hanging.
        while (frames < 60 && Vec3::distance(red.worldPosition(), place.worldPosition()) > 1e-3f) {
            step();
            ++frames;
        }
        EXPECT_EQ(red.parent(), &place);
        EXPECT_NEAR(frames, 15, 1) << "a quarter of a second on its way";
        // The balloon's size changes while it is carried, so landing must also restore the scale
        // it had at first.
        EXPECT_NEAR(red.localScale().x, toy("Red Balloon").originalScale.x, 1e-4f) << "its own size again";
    }
}

}  // namespace
}  // namespace playhouse::testing
