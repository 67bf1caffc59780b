// The character bar in a small play scene: a bar of four standing points under the main camera,
// simple characters standing on some of them, a floor, and the panel button on a canvas.

#include <algorithm>
#include <cmath>

#include "engine/core/Camera.h"
#include "engine/render/MeshSprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "game/characters/CameraController.h"
#include "game/characters/CharacterBarController.h"
#include "game/characters/CharacterManager.h"
#include "game/core/ItemMover.h"
#include "game/interaction/PlacingObjectData.h"
#include "tests/game/CharacterFixture.h"
#include "tests/game/PlaySceneFixture.h"

namespace playhouse::testing {
namespace {

using engine::Vec2;
using engine::Vec3;

constexpr float kBarHeight = 3.0f;    // art/bar/bar.svg is 300 pixels high
// These counts hold only while one step() is a sixtieth of a second: 0.8 s x 60 = 48 frames here,
// and 3 s x 60 = 180 for the showcase below.
constexpr int kSlideFrames = 48;      // 0.8 s
constexpr int kShowcaseFrames = 180;  // 2 s + 1 s

// A character without a rig: what the bar needs of one (tag, CharacterManager, a picture, a box).
std::string simpleCharacter(const std::string& name) {
    // The box is 2.0 high and raised by 1.0, so its lower edge lies at the object's own position:
    // the position is the feet, and the middle of the body is 1.0 above. The name is pasted into
    // the JSON as it is, so it must not hold quotes or backslashes.
    return R"({"name": ")" + name + R"(", "tag": "Character",
      "components": [{"class": "SpriteRenderer", "sprite": "art/kitchen/pear.svg", "sortingOrder": 40},
                     {"class": "BoxCollider2D", "size": [1.2, 2.0], "offset": [0, 1.0]},
                     {"class": "CharacterManager", "arrayOfAreasToCollideWith": []}]})";
}

// Builds the bar scene from text and gives the tests short ways to its parts. The bar closes
// itself at start, so a test that opens it first lets kSlideFrames pass and then calls
// openFully(). The accessors look objects up anew at each call and need loadBar() to have run.
class CharacterBar : public PlaySceneFixture {
protected:
    // `occupants[k]` is the name of the character on point k ("" for a free point).
    void loadBar(const std::vector<std::string>& occupants, const std::string& barFields = "",
                 const std::string& extraObjects = "") {
        // Two texts grow side by side: the point objects themselves and the list of their paths,
        // which the bar's controller reads. Both use the same name, so a path leads to its point.
        std::string points;
        std::string list;
        for (size_t k = 0; k < occupants.size(); ++k) {
            std::string name = "Point " + std::to_string(k + 1);
            // Centres the points on the bar, 2.6 apart: four stand at x -3.9, -1.3, 1.3 and 3.9,
            // two at -1.3 and 1.3. Both numbers are made float before subtracting, as an unsigned
            // result below zero would wrap round.
            float x = (static_cast<float>(k) - (static_cast<float>(occupants.size()) - 1) / 2) * 2.6f;
            points += (k ? ", " : "") + std::string(R"({"name": ")") + name + R"(", "position": [)" +
                      std::to_string(x) + R"(, -1.25, 0])";
            // A free point gets no children at all, which is what on() relies on to report it as
            // empty.
            if (!occupants[k].empty()) points += R"(, "children": [)" + simpleCharacter(occupants[k]) + "]";
            points += "}";
            list += (k ? ", " : "") + std::string("\"Main Camera/Bar/") + name + "\"";
        }
        // The bar hangs under the camera, so its local z of 10 cancels the camera's -10. Its
        // middle at y -6.62 and its height of 3 put its top edge at -5.12, just below the view.
        // barFields is pasted behind another field and has to begin with a comma.
        std::string json = R"({"scene": "Bar", "objects": [
          {"name": "Main Camera", "tag": "MainCamera", "position": [0, 0, -10],
           "components": [{"class": "Camera", "orthographicSize": 5.12}, {"class": "CameraController"}],
           "children": [{"name": "Bar", "position": [0, -6.62, 10],
             "components": [{"class": "SpriteRenderer", "sprite": "art/bar/bar.svg"},
                            {"class": "CharacterBarController", "arrayOfStandingPoints": [)" +
                           list + R"(], "characterPanelTransform": "Canvas/Panel Button",
                             "ButtonYPositionWithHiddenPanel": 20, "ButtonYPositionWithShowingPanel": 320)" +
                           barFields + R"(}],
             "children": [)" +
                           points + R"(]}]},
          {"name": "Background", "components": [{"class": "SpriteRenderer", "sprite": "art/kitchen/background.svg",
                                                "sortingOrder": -1000}]},
          {"name": "Touch", "components": [{"class": "MainScript", "bgTransform": "Background"}]},
          {"name": "Mover", "components": [{"class": "ItemMover", "interactableLayer": ["InteractableObject"],
                                           "BottomYLimit": -3.5, "minScaling": 1, "maxScaling": 1}]},
          {"name": "Sound", "components": [{"class": "SoundManager", "effectSource": "Sound/Effects", "loopSource": "Sound/Loop"}],
           "children": [{"name": "Effects", "components": [{"class": "AudioSource", "playOnAwake": false}]},
                        {"name": "Loop", "components": [{"class": "AudioSource", "playOnAwake": false, "loop": true}]}]},
          )" + floorJson(-3.6f) +
                           R"(,
          {"name": "Canvas", "components": [{"class": "Canvas"}, {"class": "CanvasScaler", "uiScaleMode": "ScaleWithScreenSize",
             "referenceResolution": [1368, 1024], "matchWidthOrHeight": 1}, {"class": "RectTransform"}],
           "children": [{"name": "Panel Button", "position": [24, 20],
             "components": [{"class": "RectTransform", "anchorMin": [0, 0], "anchorMax": [0, 0], "pivot": [0, 0],
                             "sizeDelta": [150, 150]},
                            {"class": "Image", "sprite": "art/bar/panel_button.svg"}, {"class": "Button"}]}]})";
        // The comma is added here, so extraObjects is passed without a leading one, unlike
        // barFields. Several objects must be separated by the caller.
        if (!extraObjects.empty()) json += ",\n" + extraObjects;
        json += "]}";
        ASSERT_TRUE(loadSceneText(json, "bar scene")) << logText();
        step();
        // Any captured line fails the load, so a test that loads more than once clears the log
        // before each load.
        ASSERT_TRUE(engine::Log::captured().empty()) << logText();
    }

    CharacterBarController& bar() { return *CharacterBarController::instance; }
    engine::SceneObject& barObject() { return bar().sceneObject(); }
    engine::SceneObject& camera() { return engine::Camera::main()->sceneObject(); }
    engine::Button& button() { return *engine().find("Canvas/Panel Button")->getComponent<engine::Button>(); }
    engine::SceneObject& point(int k) { return object("Main Camera/Bar/Point " + std::to_string(k + 1)); }
    // The name of the character standing on point k, or "".
    std::string on(int k) {
        // Only the first child counts as the point's character. A second one on the same point
        // does not show up here.
        engine::SceneObject* c = point(k).child(0);
        return c ? c->name() : "";
    }
    // A tap on the panel button, where it is drawn now.
    void tapButton() {
        // The rectangle is read at each tap because the button moves between its two heights as
        // the bar opens and closes.
        engine::Rect r = engine().find("Canvas/Panel Button")->getComponent<engine::RectTransform>()->screenRect();
        tap({r.x + r.width / 2, r.y + r.height / 2});
        step();
    }
    void openFully() {
        tapButton();
        // Waits for the slide, the showcase and two spare frames, 48 + 180 + 2 = 230. That is
        // meant for the first opening, and the closing at start must be over, since a tap during a
        // slide is ignored.
        step(kSlideFrames + kShowcaseFrames + 2);
        ASSERT_TRUE(bar().isCharacterPanelOpen);
    }
    // Searches by name alone, because a character changes its parent as it moves between points
    // and scene, and a path to it would go out of date. The first match wins, so names must be
    // unique; a missing name throws.
    engine::SceneObject& named(const std::string& name) {
        for (engine::SceneObject* o : engine().allObjects())
            if (o->name() == name) return *o;
        throw MissingObject(name);
    }
    CharacterManager& manager(const std::string& name) { return *named(name).getComponent<CharacterManager>(); }
};

// Looks at the bar just after loading, while it is still closing, and again when the slide is
// done. The button must refuse presses in between and take them afterwards.
TEST_F(CharacterBar, StartsHiddenWithItsCharactersSmallAndNotDraggable) {
    loadBar({"A", "B", "", ""});
    EXPECT_FALSE(bar().isCharacterPanelOpen);
    EXPECT_TRUE(bar().isIgnoringPresses());
    EXPECT_FALSE(button().interactable) << "closing at start";
    step(kSlideFrames);
    EXPECT_FALSE(barObject().activeSelf()) << "a closed bar's object is inactive";
    EXPECT_TRUE(button().interactable);
    for (const char* name : {"A", "B"}) {
        engine::SceneObject& c = named(name);
        EXPECT_NEAR(c.localScale().x, 0.1f, 1e-4f) << name;
        EXPECT_FALSE(c.getComponent<CharacterManager>()->isAllowToDrag) << name;
        EXPECT_TRUE(c.getComponent<CharacterManager>()->isInCharacterBar) << name;
        EXPECT_EQ(c.getComponent<engine::SpriteRenderer>()->sortingLayerName, "Character_Layer") << name;
    }
    // The top edge of the bar meets the lower edge of the background (half its height below the camera).
    engine::Bounds b = barObject().getComponent<engine::SpriteRenderer>()->worldBounds();
    // The middle at -6.62 plus half the height, 1.5, gives -5.12.
    EXPECT_NEAR(b.max().y, -5.12f, 1e-3f);
    EXPECT_NEAR(b.center.z, 0, 1e-4f) << "the bar lies at world z 0";
}

TEST_F(CharacterBar, FindsItsPointsItselfAndGivesItsSizeToItsCharacters) {
    // The scene lists no standing points: the bar takes its children, in order.
    loadBar({"A", "", "B", ""}, R"(, "isAutoGetStandingPoints": true, "arrayOfStandingPoints": [],
                                   "MakeScalingUpFactor_CharacterScale": true)");
    ASSERT_EQ(bar().arrayOfStandingPoints.size(), 4u);
    EXPECT_EQ(bar().arrayOfStandingPoints[2].get(), &point(2));
    // Free points are left out of this list, so B has index 1 although it stands on the third
    // point.
    ASSERT_EQ(bar().barCharacters().size(), 2u);
    EXPECT_EQ(bar().barCharacters()[1]->name(), "B");
    EXPECT_EQ(manager("B").originalScale, (Vec3{0.7f, 0.7f, 1})) << "out in the scene it keeps the bar's size";
}

// Follows the first opening through its slide and showcase, then closes and opens again to show
// that the showcase runs once. Dragging must stay off until the bar counts as open.
TEST_F(CharacterBar, TheFirstOpeningLowersTheCameraAndShowsTheSlideOnce) {
    loadBar({"A", "", "", ""});
    step(kSlideFrames);
    tapButton();
    EXPECT_TRUE(barObject().activeSelf());
    EXPECT_NEAR(barObject().localPosition().x, -4.18f, 1e-4f) << "the showcase starts at the left";
    EXPECT_NEAR(barObject().localPosition().z, 10, 1e-4f);
    EXPECT_FALSE(button().interactable);
    step(kSlideFrames);
    // With the camera at -3 the view reaches down to -8.12, which is exactly the bar's lower edge
    // (-6.62 - 1.5). The open bar fills the lowest 3 units of the view.
    EXPECT_NEAR(camera().worldPosition().y, -kBarHeight, 1e-3f) << "the camera goes down by the bar's height";
    EXPECT_NEAR(camera().worldPosition().z, -10, 1e-4f);
    EXPECT_NEAR(named("A").localScale().x, 0.7f, 1e-4f);
    EXPECT_FALSE(manager("A").isAllowToDrag) << "not yet: the slide runs";
    // The bar's top edge now sits at the background's lower edge.
    EXPECT_NEAR(barObject().getComponent<engine::SpriteRenderer>()->worldBounds().max().y, -5.12f, 1e-3f);
    // Starts far left of any position the bar can take, so the first frame replaces it.
    float furthest = -100;
    int frames = 0;
    // The limit of 400 frames ends the loop if the bar does not open; about 180 are expected.
    while (!bar().isCharacterPanelOpen && frames < 400) {
        step();
        ++frames;
        furthest = std::max(furthest, barObject().localPosition().x);
        // Frame 100 lies within the first 2 s (120 frames), while the bar is still on its way to
        // the right.
        if (frames == 100) {
            EXPECT_FALSE(manager("A").isAllowToDrag) << "still sliding";
        }
    }
    EXPECT_NEAR(furthest, 3.69f, 1e-3f) << "slid to the right";
    EXPECT_NEAR(frames, kShowcaseFrames, 3) << "in 2 s there and 1 s back";
    EXPECT_NEAR(barObject().localPosition().x, 0, 1e-3f) << "and home";
    EXPECT_TRUE(bar().isCharacterPanelOpen);
    EXPECT_TRUE(manager("A").isAllowToDrag);
    EXPECT_TRUE(button().interactable);
    EXPECT_FALSE(bar().firstTimeOpen);

    tapButton();
    step(kSlideFrames + 1);
    EXPECT_FALSE(barObject().activeSelf());
    EXPECT_NEAR(camera().worldPosition().y, 0, 1e-3f);
    EXPECT_FALSE(manager("A").isAllowToDrag);
    EXPECT_NEAR(named("A").localScale().x, 0.1f, 1e-4f);

    tapButton();
    // Right after the tap the bar is at 0 and not at the showcase's start of -4.18. The 49 frames
    // below would also be too few for a showcase.
    EXPECT_NEAR(barObject().localPosition().x, 0, 1e-4f) << "later openings skip the slide";
    step(kSlideFrames + 1);
    EXPECT_TRUE(bar().isCharacterPanelOpen);
    EXPECT_TRUE(manager("A").isAllowToDrag);
}

// Taps once in each kind of slide: the closing at start, an opening and a later closing. If one
// were taken, the bar would end in the opposite state, so checking the final state is enough.
TEST_F(CharacterBar, TapsDuringTheSlidesDoNothing) {
    loadBar({"A", "", "", ""});
    tapButton();  // while it closes at start
    step(kSlideFrames);
    EXPECT_FALSE(barObject().activeSelf()) << "the tap while closing did not open it";
    tapButton();
    step(20);
    tapButton();  // while it opens
    step(kSlideFrames + kShowcaseFrames);
    EXPECT_TRUE(bar().isCharacterPanelOpen) << "the tap while opening did not close it";
    tapButton();
    step(10);
    tapButton();  // while it closes
    step(kSlideFrames);
    EXPECT_FALSE(bar().isCharacterPanelOpen);
    EXPECT_FALSE(barObject().activeSelf());
}

// Carries A from the first point to the third. B and C must each move one point to the left, so
// that the free point stays under the finger and A can land on it.
TEST_F(CharacterBar, TheFreePointFollowsACharacterDraggedAlongTheBar) {
    loadBar({"A", "B", "C", ""});
    step(kSlideFrames);
    openFully();
    Vec3 a = point(0).worldPosition();
    Vec3 target = point(2).worldPosition();
    press(at(a.x, a.y + 0.6f));
    step();
    ASSERT_EQ(ItemMover::selectedItem->name(), "A");
    EXPECT_EQ(on(0), "") << "picking A up frees its point";
    // Frames are counted from the one in which C moved over to its new point to the one in
    // which it stands there.
    int frame = 0, cMovedAt = -1, cSettledAt = -1;
    // Steps one frame and notes two moments, each only once. When C changes its point its local x
    // starts near 2.6, the distance between points, and it has settled when that value reaches 0.
    auto tick = [&] {
        step();
        ++frame;
        if (cMovedAt < 0 && on(1) == "C") cMovedAt = frame;
        if (cMovedAt >= 0 && cSettledAt < 0 && std::abs(named("C").localPosition().x) < 1e-3f) cSettledAt = frame;
    };
    for (int i = 1; i <= 8; ++i) {
        float t = static_cast<float>(i) / 8;
        move(at(a.x + (target.x - a.x) * t, a.y + 0.6f));
        tick();
    }
    // Picking up A freed the first point; B took it, C took B's, and the third was left free for
    // A.
    EXPECT_EQ(on(0), "B");
    EXPECT_EQ(on(1), "C");
    EXPECT_EQ(on(2), "");
    release(at(target.x, target.y + 0.6f));
    for (int i = 0; i < 4; ++i) tick();
    EXPECT_EQ(on(2), "A");
    EXPECT_FALSE(ItemMover::selectedItem);
    for (int i = 0; i < 30; ++i) tick();
    EXPECT_NEAR(named("B").localPosition().x, 0, 1e-3f) << "the others slid onto their new points";
    EXPECT_NEAR(named("C").localPosition().x, 0, 1e-3f);
    // A quarter of a second is 15 frames at 60 per second, with one frame of tolerance for when
    // the change is noticed.
    EXPECT_NEAR(cSettledAt - cMovedAt, 15, 1) << "the slide takes a quarter of a second";
}

// Brings in a character with a full rig that holds something, so the bar has to fit its size,
// drawing layer and hands, and also send the held cup away.
TEST_F(CharacterBar, ACharacterFromTheSceneDroppedOnTheBarStandsAtTheNearestFreePoint) {
    loadBar({"A", "", "", ""}, "",
            characterJson("Mia", {2, -3.6f}) + ",\n" +
                draggableJson("Cup", {8, 1}, R"(["Mia/Bones/Hips/Spine/LeftArm_1/LeftArm_3/Left Hand"])", 10));
    step(kSlideFrames);
    openFully();
    // Give Mia the cup, then carry Mia onto the bar near point 3.
    engine::SceneObject& hand = object("Mia/Bones/Hips/Spine/LeftArm_1/LeftArm_3/Left Hand");
    dragWorld(position("Cup").xy(), hand.worldPosition().xy(), 8);
    step(20);
    ASSERT_EQ(object("Cup").parent(), hand.child(0)) << "the cup is in Mia's hand";
    Vec3 feet = position("Mia");
    Vec3 third = point(2).worldPosition();
    // The grab and the drop use the same offset, 0.3 to the right and 2.0 above, so the feet
    // arrive exactly at the third point.
    dragWorld({feet.x + 0.3f, feet.y + 2.0f}, {third.x + 0.3f, third.y + 2.0f}, 8);
    engine::SceneObject& mia = named("Mia");
    EXPECT_EQ(mia.parent(), &point(2));
    EXPECT_NEAR(mia.localPosition().x, 0, 1e-4f);
    EXPECT_NEAR(mia.localScale().x, 0.7f, 1e-4f);
    EXPECT_TRUE(mia.getComponent<CharacterManager>()->isInCharacterBar);
    // A rigged character is drawn from several meshes. One left on another layer would be drawn
    // out of order with the rest, so each is checked.
    for (engine::MeshSprite* m : mia.getComponentsInChildren<engine::MeshSprite>())
        EXPECT_EQ(m->sortingLayerName, "Character_Layer");
    EXPECT_FALSE(hand.activeSelf()) << "its hands are turned off";
    EXPECT_EQ(object("Cup").parent(), nullptr) << "the cup went back to where it came from";
    EXPECT_NEAR(position("Cup").x, 8, 1e-3f);
}

TEST_F(CharacterBar, ACharacterDraggedOutToTheFloorStandsThere) {
    loadBar({"A", "", "", ""});
    step(kSlideFrames);
    openFully();
    Vec3 a = point(0).worldPosition();
    // A is gripped straight above its feet, so its x after the drop should match the finger's 1.5.
    dragWorld({a.x, a.y + 0.6f}, {1.5f, -3.2f}, 10);
    engine::SceneObject& character = named("A");
    EXPECT_EQ(character.parent(), nullptr);
    EXPECT_FALSE(character.getComponent<CharacterManager>()->isInCharacterBar);
    EXPECT_NEAR(character.worldPosition().x, 1.5f, 0.05f);
    EXPECT_EQ(character.getComponent<engine::SpriteRenderer>()->sortingLayerName, "Default");
    EXPECT_EQ(on(0), "");
}

// Lets the same character go at three heights around the bar's top edge. Each case loads a new
// scene, so the bar is closed and A is back on its point every time.
TEST_F(CharacterBar, ACharacterIsInTheBarWhenItsBodyIsOverItNotItsFeet) {
    // Pulled up out of the bar until its body is above the bar's top edge, a character is out,
    // though its feet still overlap that edge; let go with its body over the bar, it goes back.
    struct Case {
        float feetBelowTop;  // how far below the bar's top edge its feet are let go
        bool inBar;
    };
    // The top edge is at -5.12. Feet 0.3 below it put the middle of the body at -4.42, above the
    // edge and so out; feet 1.5 below put it at -5.62, over the bar and so in.
    const Case cases[] = {
        {0.3f, false},   // the body (1.0 above the feet) is above the bar
        {-0.5f, false},  // all of it above the bar
        {1.5f, true},    // the body over the bar
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.feetBelowTop);
        engine::Log::clearCaptured();
        // The floor of the place, down to the bar's top edge once it is open.
        loadBar({"A", "", "", ""}, "", R"({"name": "Floor", "tag": "Ground", "position": [0, -4.6],
          "components": [{"class": "BoxCollider2D", "size": [30, 1.4]}]})");
        step(kSlideFrames);
        openFully();
        Vec3 a = point(0).worldPosition();
        float top = barObject().getComponent<engine::SpriteRenderer>()->worldBounds().max().y;
        // The grip is 0.6 above the feet, so 0.6 is added to the target as well; the feet then end
        // at top - feetBelowTop.
        dragWorld({a.x, a.y + 0.6f}, {a.x + 3, top - c.feetBelowTop + 0.6f}, 10);
        engine::SceneObject& character = named("A");
        EXPECT_EQ(manager("A").isInCharacterBar, c.inBar);
        if (!c.inBar) {
            EXPECT_EQ(character.parent(), nullptr) << "out in the scene";
        }
    }
}

TEST_F(CharacterBar, ABarCharacterLetGoOverNothingGoesBackToTheNearestFreePoint) {
    loadBar({"A", "B", "", ""});
    step(kSlideFrames);
    openFully();
    Vec3 b = point(1).worldPosition();
    // Below the floor and above the bar nothing takes it: no area, no ground below.
    dragWorld({b.x, b.y + 0.6f}, {3.6f, -4.7f + 0.6f}, 8);
    engine::SceneObject& character = named("B");
    EXPECT_EQ(character.parent(), &point(3)) << "the free point nearest to where it was let go";
    EXPECT_TRUE(character.getComponent<CharacterManager>()->isInCharacterBar);
    EXPECT_NEAR(character.localScale().x, 0.7f, 1e-4f);
    EXPECT_EQ(character.getComponent<engine::SpriteRenderer>()->sortingLayerName, "Character_Layer");
    EXPECT_EQ(logLinesEqualTo("Resetting the Character Position."), 1);
}

// With two points and two characters there is no free point to choose. Mia is dropped close to the
// second point, which shows that the fallback is the first point and not the nearest.
TEST_F(CharacterBar, ACharacterDroppedOnAFullBarGoesToPointZeroAsASecondChild) {
    loadBar({"A", "B"}, "", characterJson("Mia", {2, -3.6f}));
    step(kSlideFrames);
    openFully();
    Vec3 feet = position("Mia");
    Vec3 second = point(1).worldPosition();
    dragWorld({feet.x + 0.3f, feet.y + 2.0f}, {second.x, second.y + 1.0f}, 8);
    EXPECT_EQ(named("Mia").parent(), &point(0));
    EXPECT_EQ(point(0).childCount(), 2u);
    EXPECT_EQ(on(0), "A") << "the first child stays the point's character";
}

TEST_F(CharacterBar, ScrollingFollowsTheFingerWithinItsLimits) {
    loadBar({"A", "", "", ""});
    step(kSlideFrames);
    openFully();
    // The bar is 26 units wide; the view is 13.68 wide: 6.16 to either side.
    EXPECT_NEAR(bar().scrollMinimumX(), -6.16f, 1e-3f);
    EXPECT_NEAR(bar().scrollMaximumX(), 6.16f, 1e-3f);
    Vec3 start = camera().worldPosition();
    // This height lies within the open bar, which reaches from -8.12 to -5.12. The drags begin at
    // x 3 and 5, away from A at -3.9, so they grip the bar and not a character.
    float y = -6.3f;
    drag(at(start.x + 3, y), at(start.x + 5, y), 10);
    step(3);
    EXPECT_NEAR(barObject().localPosition().x, 2, 1e-2f) << "the bar follows the finger";
    EXPECT_NEAR(camera().worldPosition().x, start.x, 1e-4f) << "the camera does not pan meanwhile";
    // The finger goes 11 to the left while the bar is at 2, which would take it to -9; it must
    // stop at -6.16.
    drag(at(start.x + 5, y), at(start.x - 6, y), 10);
    step(3);
    EXPECT_NEAR(barObject().localPosition().x, -6.16f, 1e-3f) << "never past the limit";
}

TEST_F(CharacterBar, ABarWithoutScrollingIsAsWideAsTheViewAndStays) {
    loadBar({"A", "", "", ""}, R"(, "isScrollingOff": true)");
    step(kSlideFrames);
    openFully();
    engine::SpriteRenderer& picture = *barObject().getComponent<engine::SpriteRenderer>();
    // Sliced drawing lets the picture take a new width without stretching its edges. At the width
    // of the view, 13.68, nothing is left over to scroll to.
    EXPECT_EQ(picture.drawMode, engine::SpriteDrawMode::Sliced);
    EXPECT_NEAR(picture.worldBounds().size.x, 13.68f, 1e-2f);
    float y = -6.3f;
    drag(at(1, y), at(4, y), 10);
    step(3);
    EXPECT_NEAR(barObject().localPosition().x, 0, 1e-3f);
}

TEST_F(CharacterBar, ClosingWhileOpeningLeavesItClosed) {
    loadBar({"A", "", "", ""});
    step(kSlideFrames);
    tapButton();
    step(10);
    // Called directly, 10 frames into the opening of 48, because a tap on the button would be
    // ignored at this moment.
    bar().ClosePanel();  // the save service closes the bar when the child leaves
    // Long enough for a full opening with its showcase, so an opening that was not cancelled would
    // show up in the checks below.
    step(kSlideFrames + kShowcaseFrames);
    EXPECT_FALSE(bar().isCharacterPanelOpen);
    EXPECT_FALSE(barObject().activeSelf());
    EXPECT_TRUE(button().interactable);
    EXPECT_NEAR(camera().worldPosition().y, 0, 1e-3f);
    EXPECT_FALSE(manager("A").isAllowToDrag);
}

TEST_F(CharacterBar, ASlideEndingDuringADragKeepsTheViewStill) {
    loadBar({"A", "", "", ""}, "", draggableJson("Cup", {2, 0}, "[]", 10));
    // A tap on nothing (its release frees the pan), then the closing at start ends while the cup
    // is carried across the scene.
    tap(at(-3, 2));
    step(4);
    press(at(2, 0));
    step();
    ASSERT_EQ(ItemMover::selectedItem->name(), "Cup");
    // At least six frames have passed since the bar began to close and this loop adds 48, so the
    // closing of 48 frames ends while the cup is held.
    for (int i = 1; i <= kSlideFrames; ++i) {
        move(at(2 + 0.05f * static_cast<float>(i), 0));
        step();
    }
    EXPECT_NEAR(camera().worldPosition().x, 0, 1e-4f) << "the camera did not pan under the cup";
    // 48 moves of 0.05 carry the cup 2.4, from 2 to 4.4. A view that panned would also shift the
    // cup away from this value.
    EXPECT_NEAR(position("Cup").x, 2 + 0.05f * kSlideFrames, 1e-3f);
    release(at(5, 0));
    step(4);
    // The flag is static and not tied to this scene's controller, so it has to be cleared when the
    // drag ends or the view would stay locked.
    EXPECT_FALSE(CameraController::stop) << "free again once the drag is over";
}

}  // namespace
}  // namespace playhouse::testing
