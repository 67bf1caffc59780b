// Picking up, dragging and dropping things in a small play scene, as a child's finger does it.

#include "engine/anim/AnimationController.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"
#include "game/characters/CameraController.h"
#include "game/core/ItemMover.h"
#include "game/interaction/ColorHandler.h"
#include "game/interaction/Interactable.h"
#include "game/interaction/PlacingObjectData.h"
#include "tests/game/PlaySceneFixture.h"

namespace playhouse::testing {
namespace {

using engine::Vec2;
using engine::Vec3;

// The box is 26 wide and 1 high around y -3.6, so it reaches from -4.1 to -3.1. Things that fall
// in the tests below come to rest at y -3.6, the object's own height, and not at the box's top
// edge.
const char* kFloor =
    R"({"name": "Floor", "tag": "Ground", "position": [0, -3.6], "components": [{"class": "BoxCollider2D", "size": [26, 1]}]})";

// The tests count frames of 1/60 s, one for each step. A release takes its own frame plus 0.05 s,
// four steps in all, before the drop is resolved; a move onto a point then takes 15 steps and a
// fall 30. A change to one of these durations shifts the step counts throughout.
class DragAndDrop : public PlaySceneFixture {
protected:
    // The named object must carry an Interactable, as the pointer is dereferenced without a check.
    Interactable& item(const std::string& name) { return *object(name).getComponent<Interactable>(); }
    int lowestOrder(const std::string& name) { return item(name).GetLowesetSortingOrder(); }
    std::string layerOf(const std::string& name) {
        return object(name).getComponent<engine::SpriteRenderer>()->sortingLayerName;
    }
};

// The shelf stands at (3, 1), so its points lie at x 2, 3 and 4, all at y 1.3. Let go at (3.1,
// 1.2), the cup is about 0.14 from Point 2, 0.91 from Point 3 and 1.1 from Point 1.
TEST_F(DragAndDrop, ACupDroppedOnAShelfSitsOnTheNearestFreePoint) {
    loadPlayScene(
        areaJson(
            "Shelf", {3, 1}, {4, 1}, {{-1, 0.3f}, {0, 0.3f}, {1, 0.3f}},
            R"(, "isManualMode": true, "sortingOrderOfPlacingObject": 50, "arrayOfObjectPlacedSounds": ["audio/place.wav"])") +
        ",\n" + draggableJson("Cup", {-2, -1}, R"(["Shelf"])", 0, R"(, "tappingSound": "audio/tap.wav")"));
    // The listener is added before the drag begins, so that an event raised too early, before the
    // cup arrives, would be counted as well.
    int placedEvents = 0;
    engine::SceneObject* placedAt = nullptr;
    object("Shelf").getComponent<PlacingObjectData>()->OnObjectPlaced.add([&](engine::SceneObject* p) {
        ++placedEvents;
        placedAt = p;
    });

    press(at(-2, -1));
    step();
    // One frame after the press the drag has changed shared state: the static selectedItem and
    // CameraController::stop are set, and the cup is on the drag layer. The same three are checked
    // again after the release, when each must be back to normal.
    EXPECT_EQ(ItemMover::selectedItem.get(), &object("Cup"));
    EXPECT_TRUE(CameraController::stop);
    EXPECT_EQ(layerOf("Cup"), "Drag_Layer");
    EXPECT_EQ(plays("audio/tap.wav"), 1);
    // Six equal moves of 0.85 across and about 0.37 up; the last ends at (3.1, 1.2), exactly where
    // the finger is then released.
    for (int i = 1; i <= 6; ++i) {
        move(at(-2 + 5.1f * i / 6, -1 + 2.2f * i / 6));
        step();
    }
    release(at(3.1f, 1.2f));
    step(4);  // the release frame, then 0.05 s
    EXPECT_EQ(ItemMover::selectedItem.get(), nullptr);
    EXPECT_FALSE(CameraController::stop);
    EXPECT_EQ(object("Cup").parent(), engine().find("Shelf/Point 2")) << "the point nearest to where it was let go";
    // The order comes from the shelf's sortingOrderOfPlacingObject, not from the cup, whose own
    // order was 0.
    EXPECT_EQ(lowestOrder("Cup"), 50);
    EXPECT_EQ(layerOf("Cup"), "Default");
    EXPECT_EQ(plays("audio/place.wav"), 1) << "the area's placed sound";
    EXPECT_EQ(placedEvents, 0) << "raised on arrival, not before";

    // The cup has been a child of the point since the drop was resolved; its position and the
    // event are what wait for the end of the move.
    step(15);  // the 0.25 s move onto the point
    EXPECT_EQ(placedEvents, 1);
    EXPECT_EQ(placedAt, engine().find("Shelf/Point 2"));
    Vec3 p = position("Cup"), q = position("Shelf/Point 2");
    EXPECT_NEAR(p.x, q.x, 1e-4);
    EXPECT_NEAR(p.y, q.y, 1e-4);
}

// A spans x -0.45 to 0.45 and B -0.25 to 0.65, so the press at 0.1 touches both. Orders 5 and 9
// give B, 7 and 7 give A, and 1 and 9 still give A when B may not be dragged: a thing that cannot
// be dragged does not block the one beneath it.
TEST_F(DragAndDrop, ThePickTakesTheHighestOrderAndTheFirstListedOnATie) {
    struct Case {
        int orderA, orderB;
        bool bDraggable;
        const char* picked;
    };
    for (Case c : {Case{5, 9, true, "B"}, Case{9, 5, true, "A"}, Case{7, 7, true, "A"}, Case{1, 9, false, "A"}}) {
        loadPlayScene(draggableJson("A", {0, 0}, "[]", c.orderA) + ",\n" +
                      draggableJson("B", {0.2f, 0}, "[]", c.orderB, c.bDraggable ? "" : R"(, "isAllowToDrag": false)"));
        press(at(0.1f, 0));
        step();
        // This has to be an ASSERT, since the next line dereferences the selection.
        ASSERT_TRUE(ItemMover::selectedItem) << c.orderA << " " << c.orderB;
        EXPECT_EQ(ItemMover::selectedItem->name(), c.picked) << c.orderA << " vs " << c.orderB;
        // The selection is static, so each case ends its own drag and lets the release resolve
        // before the next scene is loaded.
        release(at(0.1f, 0));
        step(4);
    }
}

// The second argument of press and release tells the fingers apart: finger 1 comes down on B while
// finger 0 still holds A.
TEST_F(DragAndDrop, WhileSomethingIsDraggedNothingElseIsPicked) {
    loadPlayScene(draggableJson("A", {-3, 0}) + ",\n" + draggableJson("B", {3, 0}));
    press(at(-3, 0), 0);
    step();
    press(at(3, 0), 1);
    step();
    EXPECT_EQ(ItemMover::selectedItem->name(), "A");
    release(at(-3, 0), 0);
    step();
    // Within the 0.05 s of the release, a new press still picks nothing.
    press(at(3, 0), 0);
    // This is only the second frame since the release, and the selection is cleared after four, so
    // A is still the selected item and ItemMover::stop is still set.
    step();
    EXPECT_EQ(ItemMover::selectedItem->name(), "A");
    EXPECT_TRUE(ItemMover::stop);
}

// A small finger that lands a little beside a thing (within a tenth of a unit of its edge) still
// takes it.
TEST_F(DragAndDrop, AFingerJustBesideAThingStillTakesIt) {
    struct Case {
        float x;  // the thing's edge is at 0.45
        bool taken;
    };
    // With a reach of 0.1 beyond the edge at 0.45 the limit is 0.55: a press at 0.53 is 0.08
    // outside and takes the thing, one at 0.59 is 0.14 outside and misses it.
    for (Case c : {Case{0.53f, true}, Case{0.59f, false}}) {
        SCOPED_TRACE(c.x);
        loadPlayScene(draggableJson("A", {0, 0}));
        press(at(c.x, 0));
        step();
        EXPECT_EQ(ItemMover::selectedItem.get() == &object("A"), c.taken);
        release(at(c.x, 0));
        step(3);
    }
}

TEST_F(DragAndDrop, TheDraggedThingScalesWithItsHeightAndStaysInsideTheBackground) {
    loadPlayScene(draggableJson("A", {0, 0}));
    press(at(0, 0));
    step();
    struct Case {
        float y, scale;
    };
    // The expected scales lie on a straight line from 0.4 at y 0 to 1 at y -2, which gives 0.7
    // halfway at -1. Beyond both ends the scale is held, so y 1 still gives 0.4 and y -3 still
    // gives 1.
    for (Case c : {Case{1, 0.4f}, Case{-1, 0.7f}, Case{-3, 1}, Case{-2, 1}, Case{0, 0.4f}}) {
        move(at(0, c.y));
        step();
        EXPECT_NEAR(object("A").localScale().x, c.scale, 1e-4) << "at y " << c.y;
        EXPECT_NEAR(object("A").localScale().y, c.scale, 1e-4);
    }
    // 4.8 is still inside the limit of 5.12 and 7.0 is past it, so the thing must stop at the edge
    // and not follow the finger. The second pair of moves does the same downwards.
    move(at(0, 4.8f));
    step();
    move(at(0, 7.0f));  // above the screen: the finger left the picture
    step();
    EXPECT_NEAR(position("A").y, 5.12f, 1e-4) << "camera y + half the background height";
    move(at(0, -4.8f));
    step();
    move(at(0, -7.0f));  // below the screen
    step();
    EXPECT_NEAR(position("A").y, -5.12f, 1e-4) << "camera y - half the background height";
}

TEST_F(DragAndDrop, AReleaseWhileTimeIsFrozenResolvesWhenTimeRunsAgain) {
    loadPlayScene(draggableJson("A", {0, 0}));
    press(at(0, 0));
    step();
    move(at(1, 1));
    step();
    // Time stops before the finger lifts, so the 0.05 s wait after the release cannot run out,
    // however many frames pass.
    engine().setTimeScale(0);
    release(at(1, 1));
    step(30);
    EXPECT_EQ(ItemMover::selectedItem.get(), &object("A"));
    engine().setTimeScale(1);
    // Three steps are enough here instead of four, because the release's own frame already went by
    // while time stood still.
    step(3);
    EXPECT_EQ(ItemMover::selectedItem.get(), nullptr);
    EXPECT_EQ(position("A"), Vec3(0, 0, 0)) << "nothing took it: back at its place";
}

// ---- where a dropped thing ends up ----

class DropResolution : public DragAndDrop {
protected:
    // Drops `name` at a world point: picked there, moved, released, resolved.
    void dropAt(const std::string& name, Vec2 to) {
        // The name only gives the starting point. The press takes whatever the pick rules choose
        // there, so nothing else that can be dragged should cover the thing.
        Vec3 from = position(name);
        dragWorld(from.xy(), to);
    }
};

TEST_F(DropResolution, AFullAreaIsPassedOverForTheGround) {
    loadPlayScene(std::string(kFloor) + ",\n" + areaJson("Plate", {0, -3}, {2, 1}, {{0, 0.2f}}) + ",\n" +
                  draggableJson("Apple", {-4, 0}, R"(["Plate"])") + ",\n" +
                  draggableJson("Pear", {4, 0}, R"(["Plate"])"));
    // The apple goes first to fill the plate's single point; without it the pear would simply be
    // placed there.
    dropAt("Apple", {0, -3});
    EXPECT_EQ(object("Apple").parent(), engine().find("Plate/Point 1"));
    dropAt("Pear", {0.1f, -3});
    EXPECT_EQ(object("Pear").parent(), nullptr) << "the only point is taken";
    // At y -3 a dragged thing has its full scale, so the pear's lower edge is at -3.45, below the
    // floor's top at -3.1. It already touches the ground and therefore does not fall to the
    // floor's line.
    EXPECT_NEAR(position("Pear").x, 0.1f, 1e-3) << "it touches the floor: it stays where it was let go";
    EXPECT_NEAR(position("Pear").y, -3, 1e-3);
}

TEST_F(DropResolution, AFullAreaIsPassedOverForTheNextAreaOrSentBack) {
    // Left is listed first by the query and holds the Apple already.
    const std::string areas = areaJson("Left", {0, 0}, {3, 3}, {{-0.5f, 0}}) + ",\n" +
                              areaJson("Right", {0.5f, 0}, {3, 3}, {{0.5f, 0}}) + ",\n" +
                              draggableJson("Apple", {-4, -2}, R"(["Left"])") + ",\n";
    loadPlayScene(areas + draggableJson("Pear", {4, -2}, R"(["Left", "Right"])"));
    // The apple accepts only Left and is let go right on Left's point at x -0.5, so the area is
    // certain to be full before the pear arrives.
    dropAt("Apple", {-0.5f, 0});
    ASSERT_EQ(object("Apple").parent(), engine().find("Left/Point 1"));
    // At x 0.3 the pear overlaps both boxes, Left's from -1.5 to 1.5 and Right's from -1 to 2.
    // Left has no free point, so the pear goes on to Right's point at x 1.
    dropAt("Pear", {0.3f, 0});
    EXPECT_EQ(object("Pear").parent(), engine().find("Right/Point 1")) << "the next collider with a free point";

    // With no other area and no ground below, the ray finds only the full area: back to its place.
    loadPlayScene(areas + draggableJson("Pear", {4, -2}, R"(["Left"])"));
    dropAt("Apple", {-0.5f, 0});
    // This pear lists only Left among its areas, so Right is no choice although its box is still
    // under the drop.
    dropAt("Pear", {0.3f, 0});
    EXPECT_EQ(object("Pear").parent(), nullptr);
    EXPECT_EQ(position("Pear"), Vec3(4, -2, 0));
}

TEST_F(DropResolution, OfTwoOverlappedAreasTheOneWithTheNearestFreeSpotWins) {
    // Both colliders overlap wherever the Apple is let go; the query lists Left first. What the
    // hand meant is the spot nearest to it; on a tie the first listed wins.
    struct Case {
        float x;
        const char* expected;
    };
    const Case cases[] = {
        {0.3f, "Right/Point 1"},  // 0.7 from Right's point, 0.8 from Left's
        {-0.2f, "Left/Point 1"},  // 0.3 from Left's point
        {0.25f, "Left/Point 1"},  // 0.75 from both: the first listed
        {2.0f, "Right/Point 1"},  // beyond Left's box: only Right
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.x);
        // The scene lists Left first while the apple names Right first. The tie at x 0.25 goes to
        // Left, which shows that the order of the apple's own list does not decide.
        loadPlayScene(areaJson("Left", {0, 0}, {3, 3}, {{-0.5f, 0}}) + ",\n" +
                      areaJson("Right", {0.5f, 0}, {3, 3}, {{0.5f, 0}}) + ",\n" +
                      draggableJson("Apple", {-4, -2}, R"(["Right", "Left"])"));
        dropAt("Apple", {c.x, 0});
        EXPECT_EQ(object("Apple").parent(), engine().find(c.expected));
    }
}

TEST_F(DropResolution, OfTwoPointsAtTheSameDistanceTheEarlierIsTaken) {
    // Point 1 is the one at x 1 and Point 2 the one at x -1, both exactly 1 away from the drop at
    // the origin.
    loadPlayScene(areaJson("Tray", {0, 0}, {4, 2}, {{1, 0}, {-1, 0}}) + ",\n" +
                  draggableJson("Apple", {-4, -2}, R"(["Tray"])"));
    dropAt("Apple", {0, 0});
    EXPECT_EQ(object("Apple").parent(), engine().find("Tray/Point 1"));
}

TEST_F(DropResolution, DroppedInTheAirAboveAShelfItMovesToTheShelfsNearestFreePoint) {
    loadPlayScene(std::string(kFloor) + ",\n" + areaJson("Shelf", {2, -1}, {4, 0.6f}, {{-1, 0.3f}, {1, 0.3f}}) + ",\n" +
                  draggableJson("Cup", {-4, -2}, R"(["Shelf"])"));
    // The shelf's points are at (1, -0.7) and (3, -0.7). Let go at x 2.8, far above the shelf's
    // box, the cup is nearer to Point 2 and becomes its child at once, before it has moved down.
    dropAt("Cup", {2.8f, 3});
    EXPECT_EQ(object("Cup").parent(), engine().find("Shelf/Point 2"));
    step(14);
    EXPECT_GT(position("Cup").y, -0.7f + 0.01f) << "still on its way at frame 14";
    step();
    EXPECT_NEAR(position("Cup").y, -0.7f, 1e-4) << "arrived at frame 15 (0.25 s)";
}

TEST_F(DropResolution, DroppedAboveNothingItGoesBackAtOnceAboveGroundItFalls) {
    loadPlayScene(std::string(kFloor) + ",\n" +
                  draggableJson("Apple", {-4, -2}, "[]", 0, "", "art/kitchen/apple.svg", R"(, "scale": [1.5, 1.5])"));
    // The apple accepts no area, so only the ground can catch it. The fall keeps x at 2 and ends
    // at the floor object's y.
    dropAt("Apple", {2, 2});
    EXPECT_EQ(object("Apple").parent(), nullptr);
    EXPECT_NEAR(position("Apple").y, 2, 1e-3) << "the fall has just begun";
    step(29);
    EXPECT_GT(position("Apple").y, -3.6f + 1e-3) << "still falling at frame 29";
    step();
    EXPECT_NEAR(position("Apple").y, -3.6f, 1e-4) << "on the floor's line at frame 30 (0.5 s)";
    EXPECT_NEAR(position("Apple").x, 2, 1e-3);

    // The same drop in a scene without a floor: back to its place at once.
    loadPlayScene(draggableJson("Apple", {-4, -2}, "[]", 0, "", "art/kitchen/apple.svg", R"(, "scale": [1.5, 1.5])"));
    dropAt("Apple", {2, 2});
    EXPECT_EQ(position("Apple"), Vec3(-4, -2, 0));
    // A drag changes the scale with the height, so going back must restore the designed 1.5 as
    // well as the position; a reset to 1 would fail here.
    EXPECT_EQ(object("Apple").localScale(), Vec3(1.5f, 1.5f, 1));
}

TEST_F(DropResolution, WithoutLookingDownwardsAThingFallsOrGoesBack) {
    loadPlayScene(std::string(kFloor) + ",\n" +
                  draggableJson("Apple", {-4, -2}, "[]", 0, R"(, "isCheckDownwards": false)"));
    // With isCheckDownwards off the apple must still find the floor: the setting does not turn
    // falling off where there is ground.
    dropAt("Apple", {2, 2});
    step(30);
    EXPECT_NEAR(position("Apple").y, -3.6f, 1e-4);

    // No ground below at all: it goes back to its place rather than falling for ever.
    loadPlayScene(draggableJson("Apple", {-4, -2}, "[]", 0, R"(, "isCheckDownwards": false)"));
    dropAt("Apple", {2, 2});
    // Thirty frames are the length of a whole fall, so an apple that had started to drop would
    // show by now.
    step(30);
    EXPECT_EQ(object("Apple").parent(), nullptr);
    EXPECT_EQ(position("Apple"), Vec3(-4, -2, 0));
}

TEST_F(DropResolution, AnAreaWithoutPointsTakesTheThingWhereItWasLetGo) {
    loadPlayScene(areaJson("Basket", {0, 0}, {3, 2}, {}, R"(, "isAutoGet": false)") + ",\n" +
                  draggableJson("Apple", {-4, -2}, R"(["Basket"])"));
    dropAt("Apple", {0.4f, 0.2f});
    // With no points to offer, the area itself becomes the parent, and the apple keeps the place
    // where it was let go instead of moving to the basket's centre.
    EXPECT_EQ(object("Apple").parent(), &object("Basket"));
    EXPECT_NEAR(position("Apple").x, 0.4f, 1e-3);
    EXPECT_EQ(item("Apple").lastInteractedWithObject.get(), &object("Basket"));
}

TEST_F(DropResolution, DroppedAboveAnAreaWithoutPointsItFallsIntoIt) {
    loadPlayScene(areaJson("Basket", {0, -2}, {3, 1}, {}, R"(, "isAutoGet": false)") + ",\n" +
                  draggableJson("Apple", {-4, -2}, R"(["Basket"])"));
    dropAt("Apple", {0.4f, 2});
    // The exact log line marks which branch resolved the drop, so rewording that message breaks
    // this test.
    EXPECT_EQ(logLinesEqualTo("Here"), 1);
    EXPECT_EQ(object("Apple").parent(), &object("Basket"));
    EXPECT_EQ(item("Apple").lastInteractedWithObject.get(), &object("Basket"));
    step(29);
    EXPECT_GT(position("Apple").y, -2 + 1e-3) << "still falling at frame 29";
    // The fall ends at the basket's own y of -2, not at its box's top edge of -1.5, and x stays at
    // 0.4 as there is no point to move to.
    step();
    EXPECT_NEAR(position("Apple").y, -2, 1e-4) << "on the basket's line at frame 30 (0.5 s)";
    EXPECT_NEAR(position("Apple").x, 0.4f, 1e-3);
}

TEST_F(DropResolution, DroppedAboveAMouthTheThingShrinksIsEatenAndGoesBack) {
    // A feeding plate below the drop: the thing lands on its point, shrinks, the bear eats it.
    loadPlayScene(R"({"name": "Bear", "position": [5, 0], "components": [
        {"class": "AnimationController", "clips": ["anim/kitchen/bear_idle.json", "anim/kitchen/bear_eat.json"]}]},
      {"name": "Plate", "position": [0, -2], "components": [{"class": "BoxCollider2D", "size": [2, 0.5]},
        {"class": "PlacingObjectData", "isAutoGet": true, "isTouchedObjectReset": true},
        {"class": "ColorHandler", "character": "Bear"}],
       "children": [{"name": "Point 1", "position": [0, 0.2]}]})"
                  ",\n" +
                  draggableJson("Apple", {-4, -2}, R"(["Plate"])"));
    // The helper's apple has no ColorHandler, so it gets one here, before the drop onto the plate,
    // which has a ColorHandler of its own naming the bear.
    object("Apple").addComponent<ColorHandler>().myColor = {1, 0, 0, 1};
    auto* bear = object("Bear").getComponent<engine::AnimationController>();
    dropAt("Apple", {0, 2});
    EXPECT_EQ(logLinesEqualTo("Check 2"), 1);
    EXPECT_EQ(object("Apple").parent(), engine().find("Plate/Point 1"));
    EXPECT_EQ(item("Apple").lastInteractedWithObject.get(), &object("Plate")) << "the steps after the shrink still run";
    EXPECT_NE(bear->currentState(), "EatNow") << "eaten when the shrink ends, not on the way";
    // The shrink takes 0.25 s. Only at its end does the bear play EatNow and the apple return to
    // its root, place and full scale; before that it is still a child of the plate's point.
    step(15);
    EXPECT_EQ(bear->currentState(), "EatNow");
    EXPECT_EQ(object("Apple").parent(), nullptr);
    EXPECT_EQ(position("Apple"), Vec3(-4, -2, 0));
    EXPECT_EQ(object("Apple").localScale(), Vec3(1, 1, 1));
}

TEST_F(DropResolution, AnAreasClipIsPlayedByTheThingItselfAndTheMoveArrives) {
    loadPlayScene(areaJson("Swing", {0, 0}, {3, 2}, {{0, 0}}, R"(, "clipToPlay": "anim/kitchen/bear_eat.json")") +
                  R"(, {"name": "Teddy", "position": [-4, -2], "components": [
        {"class": "SpriteRenderer", "sprite": "art/characters/bear.svg"}, {"class": "BoxCollider2D", "size": [0.9, 0.9]},
        {"class": "AnimationController", "clips": ["anim/kitchen/bear_idle.json", "anim/kitchen/bear_eat.json"]},
        {"class": "Interactable", "arrayOfAreasToCollideWith": ["Swing"], "animationToTrigger": "anim/kitchen/bear_idle.json"}]})");
    int placed = 0;
    object("Swing").getComponent<PlacingObjectData>()->OnObjectPlaced.add([&](engine::SceneObject*) { ++placed; });
    // Both animations could apply: the area's clipToPlay leads to EatNow, the teddy's own
    // animationToTrigger names the idle clip. Starting from rest with both present shows which one
    // is used.
    dropAt("Teddy", {0.3f, 0.2f});
    EXPECT_EQ(object("Teddy").getComponent<engine::AnimationController>()->currentState(), "EatNow")
        << "the area's clip wins over the thing's own animation to trigger";
    step(15);
    EXPECT_EQ(placed, 1) << "the move is not paused";
    EXPECT_EQ(position("Teddy"), Vec3(0, 0, 0));
}

TEST_F(DropResolution, AnAreaThatTakesThingsAwayShrinksThemAndPutsThemBack) {
    loadPlayScene(areaJson("Mouth", {0, 0}, {3, 2}, {{0, 0}}, R"(, "isTouchedObjectReset": true)") + ",\n" +
                  draggableJson("Apple", {-4, -2}, R"(["Mouth"])"));
    dropAt("Apple", {0, 0});
    EXPECT_EQ(object("Apple").parent(), engine().find("Mouth/Point 1"));
    // After the shrink everything the drop changed has to be undone: parent, position, scale and
    // lastInteractedWithObject. A thing left small or still tied to the area could not be used
    // again as new.
    step(15);
    EXPECT_EQ(object("Apple").parent(), nullptr);
    EXPECT_EQ(position("Apple"), Vec3(-4, -2, 0));
    EXPECT_EQ(object("Apple").localScale(), Vec3(1, 1, 1));
    EXPECT_EQ(item("Apple").lastInteractedWithObject.get(), nullptr);
}

TEST_F(DropResolution, AThingWithAnAnimationSnapsOntoThePointAndTheAreaPlaysIt) {
    // The bear is a seat: a thing dropped on it makes the bear play the thing's animation.
    loadPlayScene(
        R"({"name": "Bear", "position": [0, 0], "components": [
        {"class": "SpriteRenderer", "sprite": "art/characters/bear.svg"}, {"class": "BoxCollider2D", "size": [2, 3]},
        {"class": "PlacingObjectData", "isAutoGet": true},
        {"class": "AnimationController", "clips": ["anim/kitchen/bear_idle.json", "anim/kitchen/bear_eat.json"]},
        {"class": "Interactable", "isAllowToDrag": false}],
      "children": [{"name": "Lap", "position": [0, -0.5]}]})"
        ",\n" +
        draggableJson("Honey", {-4, -2}, R"(["Bear"])", 0, R"(, "animationToTrigger": "anim/kitchen/bear_eat.json")"));
    int placed = 0;
    object("Bear").getComponent<PlacingObjectData>()->OnObjectPlaced.add([&](engine::SceneObject*) { ++placed; });
    auto* bear = object("Bear").getComponent<engine::AnimationController>();
    dropAt("Honey", {0.3f, 0.2f});
    // The bear is an area and an Interactable at once, and its only point is Lap. The honey sits
    // at local zero right after the drop, without the 15 frames of a move.
    EXPECT_EQ(object("Honey").parent(), &object("Bear/Lap"));
    EXPECT_EQ(object("Honey").localPosition(), Vec3(0, 0, 0)) << "snapped onto the point";
    EXPECT_EQ(bear->currentState(), "EatNow");
    // The flag stays false while the honey is on the lap and turns true again when it is picked
    // up, as checked at the end.
    EXPECT_FALSE(object("Bear").getComponent<Interactable>()->isAllowToChangeAnimation);
    // Twice the 15 frames a move needs, so an event that was merely late would have been raised by
    // now.
    step(30);
    EXPECT_EQ(placed, 0) << "the move was paused, so it never arrives";

    // Taking the thing away returns the bear to its resting animation.
    press(at(0, -0.5f));
    step();
    // The press at (0, -0.5) lies on the bear's box too, but the bear may not be dragged, so the
    // honey is taken.
    EXPECT_EQ(ItemMover::selectedItem.get(), &object("Honey"));
    EXPECT_EQ(bear->currentState(), "Idle");
    EXPECT_TRUE(object("Bear").getComponent<Interactable>()->isAllowToChangeAnimation);
    EXPECT_EQ(item("Honey").lastInteractedWithObject.get(), nullptr);
}

TEST_F(DropResolution, ResolvingInPlaceKeepsTheThingOnItsOwnPoint) {
    loadPlayScene(areaJson("Shelf", {0, 0}, {4, 1}, {{-1, 0}, {1, 0}}) + ",\n" +
                  draggableJson("Cup", {5, 0}, R"(["Shelf"])"));
    engine::SceneObject& cup = object("Cup");
    cup.setParent(engine().find("Shelf/Point 2"), false);
    cup.setLocalPosition({0, 0, 0});
    // The argument 0 is the place of Shelf in the cup's list of areas, and the result is a child
    // index counted from 0, so 1 means Point 2. That point has a child, but the child is the cup
    // itself, which does not count as taking it.
    EXPECT_EQ(item("Cup").FindNearestAvailableChildPointInArea(0), 1) << "it already sits there";
    cup.detachToRoot();
    object("Shelf/Point 2").setParent(&object("Shelf"));
    // A bare object without components is enough to make a point taken. With Point 1 filled this
    // way, Point 2 is the only one left.
    auto& other = engine().createObject("Other", engine().find("Shelf/Point 1"));
    (void)other;
    EXPECT_EQ(item("Cup").FindNearestAvailableChildPointInArea(0), 1);
    // Now both points hold something other than the cup, and -1 is the answer for an area with no
    // free point; callers must not use it as an index.
    engine().createObject("Another", engine().find("Shelf/Point 2"));
    EXPECT_EQ(item("Cup").FindNearestAvailableChildPointInArea(0), -1) << "all taken";
}

}  // namespace
}  // namespace playhouse::testing
