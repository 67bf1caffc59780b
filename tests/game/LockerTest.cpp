// Lockers in small play scenes: a cupboard door that swings on its hinge and a drawer that
// swaps its picture, each guarding a shelf with a cup on it.

#include "engine/physics/Collider2D.h"
#include "game/characters/CameraController.h"
#include "game/furniture/LockerObject.h"
#include "game/interaction/Interactable.h"
#include "game/interaction/PlacingObjectData.h"
#include "tests/game/PlaySceneFixture.h"

namespace playhouse::testing {
namespace {

using engine::Vec2;

// A shelf at the origin with two points, a cup on the first and a saucer under the cup's point
// as its second child (which no locker rule counts); a plate in the open to drag around.
std::string shelfWithCup(const std::string& shelfExtras = "") {
    std::string shelf = areaJson("Shelf", {0, 0}, {1.6f, 1.0f}, {{-0.4f, 0}, {0.4f, 0}}, shelfExtras);
    // The cup sits on Point 1; a second thing on the same point is not "inside" by the rule.
    std::string cup = draggableJson("Cup", {0, 0}, "[\"Shelf\"]", 10);
    std::string saucer = draggableJson("Saucer", {0, 0}, "[\"Shelf\"]", 9);
    size_t at = shelf.find(R"("name": "Point 1", "position": [-0.4, 0])");
    shelf.insert(shelf.find('}', at), ", \"children\": [" + cup + ", " + saucer + "]");
    return shelf + ",\n" + draggableJson("Plate", {4, 0}, "[\"Shelf\"]", 10);
}

// A door hinged at x = -1 covering the shelf (2 units wide), swinging open to 150 degrees.
std::string swingDoor(const std::string& lockerExtras = "") {
    return R"({"name": "Door", "position": [-1, 0],
      "components": [{"class": "BoxCollider2D", "size": [2, 2], "offset": [1, 0], "isTrigger": true},
                     {"class": "LockerObject", "arrayOfAreaUnderConsidration": ["Shelf"], "rotationAngleY": 150,
                      "openingSound": "audio/place.wav", "closingSound": "audio/place_low.wav")" +
           lockerExtras + R"(}],
      "children": [{"name": "Picture", "position": [1, 0],
                    "components": [{"class": "SpriteRenderer", "sprite": "art/kitchen/shelf.svg", "sortingOrder": 500}]}]})";
}

// A drawer in image mode: the closed front covers the shelf, the open drawer reaches lower.
std::string imageDrawer(const std::string& lockerExtras = "") {
    return R"({"name": "Drawer",
      "components": [{"class": "LockerObject", "isAngleBased": false, "arrayOfAreaUnderConsidration": ["Shelf"],
                      "OpenStateImage": "Drawer/Open", "CloseStateImage": "Drawer/Closed",
                      "openingSound": "audio/place.wav", "closingSound": "audio/place_low.wav")" +
           lockerExtras + R"(}],
      "children": [{"name": "Closed", "position": [0, 0],
                    "components": [{"class": "SpriteRenderer", "sprite": "art/kitchen/tray.svg", "sortingOrder": 500}]},
                   {"name": "Open", "position": [0, -1.5],
                    "components": [{"class": "SpriteRenderer", "sprite": "art/kitchen/tray.svg", "sortingOrder": 500}]}]})";
}

class Locker : public PlaySceneFixture {
protected:
    LockerObject& locker(const std::string& path) { return *object(path).getComponent<LockerObject>(); }
    Interactable& item(const std::string& path) { return *object(path).getComponent<Interactable>(); }
    bool shelfOpen() { return object("Shelf").getComponent<engine::Collider2D>()->enabled(); }
    void tapWorld(Vec2 p) { tap(at(p.x, p.y)); }
    // Objects below a guarded area or a picture, found also while they are hidden.
    engine::SceneObject& guarded(const std::string& locker, const std::string& below = "") {
        engine::SceneObject& area = this->locker(locker).arrayOfAreaUnderConsidration.at(0)->sceneObject();
        return below.empty() ? area : *area.find(below);
    }
    engine::SceneObject& picture(const std::string& name) { return *object("Drawer").find(name); }
};

TEST_F(Locker, StartsClosedWithItsSoundAndTheThingsInsideLocked) {
    loadPlayScene(shelfWithCup() + ",\n" + swingDoor());
    EXPECT_EQ(locker("Door").CurrentState(), lockerState::close);
    EXPECT_EQ(plays("audio/place_low.wav"), 1) << "the closing sound at start";
    EXPECT_FALSE(item("Cup").isAllowToDrag);
    EXPECT_TRUE(item("Saucer").isAllowToDrag) << "only the first child of a point is inside";
    EXPECT_FALSE(shelfOpen());
}

TEST_F(Locker, ASwingOpensInOneSecondAndOnlyThenFreesTheThingsInside) {
    loadPlayScene(shelfWithCup() + ",\n" + swingDoor());
    step(60);
    engine::AudioLog::clear();

    tapWorld({0, 0.5f});  // on the closed door
    EXPECT_EQ(locker("Door").CurrentState(), lockerState::open) << "the state changes at the tap";
    EXPECT_EQ(plays("audio/place.wav"), 1);
    step(50);  // 0.87 s after the tap: still swinging, still locked
    EXPECT_FALSE(item("Cup").isAllowToDrag);
    EXPECT_FALSE(shelfOpen());
    step(10);
    EXPECT_TRUE(item("Cup").isAllowToDrag);
    EXPECT_TRUE(shelfOpen());
    EXPECT_NEAR(object("Door").worldEulerAngles().y, 150, 0.01);

    // The cup now comes off its point with the finger, onto the other one.
    dragWorld(object("Cup").worldPosition().xy(), {0.4f, 0.1f});
    EXPECT_EQ(object("Cup").parent(), engine().find("Shelf/Point 2"));
}

TEST_F(Locker, ATapDuringTheSwingIsIgnoredAndTheNextOneReversesIt) {
    loadPlayScene(shelfWithCup() + ",\n" + swingDoor());
    step(60);
    tapWorld({0, 0.5f});
    step(20);
    engine::AudioLog::clear();
    // Mid-swing the door covers less of the shelf: tap by the hinge, where it still is.
    tapWorld({-0.9f, 0.5f});
    EXPECT_EQ(locker("Door").CurrentState(), lockerState::open);
    EXPECT_EQ(plays("audio/place_low.wav"), 0);
    step(40);
    ASSERT_TRUE(item("Cup").isAllowToDrag);

    // Open at 150 degrees the door lies to the left of its hinge.
    tapWorld({-2.2f, 0.5f});
    EXPECT_EQ(locker("Door").CurrentState(), lockerState::close);
    EXPECT_FALSE(item("Cup").isAllowToDrag) << "closing locks at the tap, before the door is shut";
    EXPECT_FALSE(shelfOpen());
    EXPECT_EQ(plays("audio/place_low.wav"), 1);
    step(62);
    EXPECT_NEAR(object("Door").worldEulerAngles().y, 0, 0.01);
}

TEST_F(Locker, ATouchOutsideChangesNothingAndLeavesThePanFree) {
    loadPlayScene(shelfWithCup() + ",\n" + swingDoor());
    step(60);
    press(at(6, 3));
    step();
    EXPECT_FALSE(CameraController::stop);
    release(at(6, 3));
    step();
    EXPECT_EQ(locker("Door").CurrentState(), lockerState::close);

    press(at(0, 0.5f));  // on the door: the pan is held while the finger is down
    step();
    EXPECT_TRUE(CameraController::stop);
    release(at(0, 0.5f));
    step();
    EXPECT_FALSE(CameraController::stop);
}

TEST_F(Locker, ADropOntoAClosedShelfFindsNoArea) {
    loadPlayScene(shelfWithCup() + ",\n" + swingDoor());
    step(60);
    dragWorld({4, 0}, {0.4f, 0.1f});
    EXPECT_EQ(object("Plate").parent(), nullptr) << "not on the free point of the closed shelf";
    EXPECT_EQ(engine().find("Shelf/Point 2")->childCount(), 0u);
}

TEST_F(Locker, ImageModeSwapsPicturesAndUnlocksATenthOfASecondLater) {
    loadPlayScene(shelfWithCup() + ",\n" + imageDrawer());
    EXPECT_FALSE(picture("Open").activeSelf());
    EXPECT_TRUE(picture("Closed").activeSelf());

    tapWorld({1, 0});  // the closed front, beside the things on the shelf
    EXPECT_EQ(locker("Drawer").CurrentState(), lockerState::open);
    EXPECT_TRUE(picture("Open").activeSelf());
    EXPECT_FALSE(picture("Closed").activeSelf());
    EXPECT_FALSE(item("Cup").isAllowToDrag);
    step(5);
    EXPECT_TRUE(item("Cup").isAllowToDrag);

    tapWorld({1, 0});  // the closed front's place: only the open picture counts now
    EXPECT_EQ(locker("Drawer").CurrentState(), lockerState::open);
    tapWorld({1, -1.5f});
    EXPECT_EQ(locker("Drawer").CurrentState(), lockerState::close);
    EXPECT_FALSE(item("Cup").isAllowToDrag);
}

TEST_F(Locker, ImageModeClosedAgainWithinATenthOfASecondStaysLocked) {
    loadPlayScene(shelfWithCup() + ",\n" + imageDrawer());
    tapWorld({1, 0});      // opens; the unlock waits 0.1 s
    tapWorld({1, -1.5f});  // closes 2 frames later
    step(30);
    EXPECT_EQ(locker("Drawer").CurrentState(), lockerState::close);
    EXPECT_FALSE(item("Cup").isAllowToDrag);
    EXPECT_FALSE(shelfOpen());
}

TEST_F(Locker, HidingAreasAndTheAreaWithoutPoints) {
    // An area without points: every direct interactable child is inside.
    std::string box = areaJson("Shelf", {0, 0}, {1.6f, 1.0f}, {}, R"(, "isAutoGet": false)");
    box.insert(box.rfind(']'), draggableJson("Ball", {-0.3f, 0}, "[]", 10) + ", " + draggableJson("Top", {0.3f, 0}, "[]", 10) +
                                   R"(, {"name": "Label", "position": [0, 0]})");
    loadPlayScene(box + ",\n" + imageDrawer(R"(, "isToHideAlsoWhenClosed": true)"));
    auto draggable = [&](const std::string& name) { return guarded("Drawer", name).getComponent<Interactable>()->isAllowToDrag; };
    EXPECT_FALSE(guarded("Drawer").activeSelf()) << "hidden with all it holds";
    EXPECT_FALSE(draggable("Ball"));
    EXPECT_FALSE(draggable("Top"));
    tapWorld({1, 0});
    step(6);
    EXPECT_TRUE(guarded("Drawer").activeSelf());
    EXPECT_TRUE(draggable("Ball"));
    EXPECT_TRUE(draggable("Top"));
}

TEST_F(Locker, ALockerThatDoesNotWorkIndependentlyIsDrivenByItsState) {
    loadPlayScene(shelfWithCup() + ",\n" + swingDoor(R"(, "isWorkingIndependently": false)"));
    step(60);
    tapWorld({0.6f, 0.8f});
    EXPECT_EQ(locker("Door").CurrentState(), lockerState::close) << "taps are not its business";
    EXPECT_FALSE(CameraController::stop);

    locker("Door").CurrentState(lockerState::open);
    step(61);
    EXPECT_TRUE(item("Cup").isAllowToDrag);
    // Closed again while the opening swing runs: that swing's end must not unlock it.
    locker("Door").CurrentState(lockerState::close);
    step(10);
    locker("Door").CurrentState(lockerState::open);
    step(10);
    locker("Door").CurrentState(lockerState::close);
    step(90);
    EXPECT_FALSE(item("Cup").isAllowToDrag);
    EXPECT_NEAR(object("Door").worldEulerAngles().y, 0, 0.01);
}

TEST_F(Locker, TwoDoorsOnOneShelfFreeItOnlyWhenBothAreOpen) {
    std::string rightDoor = R"({"name": "Right Door", "position": [1, 0],
      "components": [{"class": "BoxCollider2D", "size": [1, 2], "offset": [-0.5, 0], "isTrigger": true},
                     {"class": "LockerObject", "arrayOfAreaUnderConsidration": ["Shelf"], "rotationAngleY": 150,
                      "openingSound": "audio/place.wav", "closingSound": "audio/place_low.wav"}]})";
    std::string leftDoor = swingDoor();
    leftDoor.replace(leftDoor.find(R"("size": [2, 2], "offset": [1, 0])"), 32, R"("size": [1, 2], "offset": [0.5, 0])");
    loadPlayScene(shelfWithCup() + ",\n" + leftDoor + ",\n" + rightDoor);
    step(60);
    tapWorld({-0.6f, 0.8f});
    step(61);
    EXPECT_EQ(locker("Door").CurrentState(), lockerState::open);
    EXPECT_FALSE(item("Cup").isAllowToDrag) << "still behind the shut right door";
    EXPECT_FALSE(shelfOpen());
    tapWorld({0.6f, 0.8f});
    step(61);
    EXPECT_TRUE(item("Cup").isAllowToDrag);
    EXPECT_TRUE(shelfOpen());
}

TEST_F(Locker, AThingThatComesBackIntoAClosedLockerStaysLocked) {
    loadPlayScene(shelfWithCup() + ",\n" + swingDoor());
    item("Cup").ResetMe();  // as a thing swallowed elsewhere comes back to its place
    EXPECT_TRUE(item("Cup").isAllowToDrag);
    step();
    EXPECT_FALSE(item("Cup").isAllowToDrag);
}

}  // namespace
}  // namespace playhouse::testing
