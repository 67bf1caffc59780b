// The character bar of the real rooms, played the way a child would: the panel button, taking a
// character out of the bar onto the floor, putting one from the room back, scrolling.

#include <string>

#include "engine/core/Camera.h"
#include "engine/render/MeshSprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "game/characters/CameraController.h"
#include "game/characters/CharacterBarController.h"
#include "game/characters/CharacterManager.h"
#include "game/core/ItemMover.h"
#include "game/core/MainScript.h"
#include "game/persistence/StateSaverAndLoader.h"
#include "tests/game/PlaySceneFixture.h"

namespace playhouse::testing {
namespace {

using engine::Vec2;
using engine::Vec3;

// By the head, well above the hands (a finger on a held thing takes the thing); a character in
// the bar is smaller.
constexpr Vec2 kGrab{0, 2.6f};
constexpr Vec2 kGrabInBar{0, 1.2f};
// Frames to wait for the bar to slide in or out, and then for the scrolling it shows after
// opening. A test that wants to drag characters has to wait for both, since isAllowToDrag stays
// false until the showing is over.
constexpr int kSlideFrames = 48;
constexpr int kShowcaseFrames = 180;

struct Room {
    const char* scene;
    const char* inBar;      // a character that starts in the bar, or "" when none does
    const char* outside;    // a character that starts out in the room
    const char* heldThing;  // a thing that may go into the hands of `outside`
    Vec2 floorSpot;         // where a character stands on the floor, in the first view
};

const Room kRooms[] = {
    {"Kitchen Interior", "Grandma", "Papa", "Carrot", {4.5f, -3.8f}},
    {"Bedroom Interior", "", "Mia", "Baja", {2.8f, -4.2f}},
    {"Playground", "Grandma", "Mia", "Paper Plane", {1.2f, -4.3f}},
    {"Lion Cave", "Papa", "Mia", "Ball Of Wool", {2.5f, -4.2f}},
    {"Dragon Cave", "Mama", "Mia", "Crystal", {1.8f, -4.2f}},
    {"Market", "Grandma", "Mia", "Grapes", {-2.5f, -3.5f}},
};

class RoomBar : public PlaySceneFixture, public ::testing::WithParamInterface<Room> {
protected:
    void SetUp() override {
        PlaySceneFixture::SetUp();
        ASSERT_TRUE(loadScene(GetParam().scene));
        step();
        ASSERT_TRUE(loggedProblems().empty()) << logText();
        // bar() dereferences this instance without a check, so a room without a bar has to stop
        // here.
        ASSERT_TRUE(CharacterBarController::instance) << GetParam().scene << " has a character bar";
    }
    CharacterBarController& bar() { return *CharacterBarController::instance; }
    engine::SceneObject& barObject() { return bar().sceneObject(); }
    engine::SceneObject& camera() { return engine::Camera::main()->sceneObject(); }
    engine::SceneObject& panelButton() { return *bar().characterPanelTransform; }
    // Searches all objects, because characters in the closed bar are not active and object() finds
    // active ones only. Requiring a CharacterManager skips other objects that share the name. The
    // exception ends the test when nobody matches.
    engine::SceneObject& who(const std::string& name) {
        for (engine::SceneObject* o : engine().allObjects())
            if (o->name() == name && o->getComponent<CharacterManager>()) return *o;
        throw MissingObject(name);
    }
    CharacterManager& character(const std::string& name) { return *who(name).getComponent<CharacterManager>(); }
    void tapPanelButton() {
        engine::Rect r = panelButton().getComponent<engine::RectTransform>()->screenRect();
        tap({r.x + r.width / 2, r.y + r.height / 2});
        step();
    }
    void carry(const std::string& name, Vec2 feet) {
        Vec3 from = who(name).worldPosition();
        // Chosen by where the character is before the drag, and used at both ends so that the feet
        // land on `feet`. From the bar the finger presses 1.2 above the feet, in the room 2.6.
        Vec2 grab = character(name).isInCharacterBar ? kGrabInBar : kGrab;
        dragWorld(from.xy() + grab, feet + grab, 10);
    }
    std::string layerOf(const std::string& name) {
        return who(name).getComponentsInChildren<engine::MeshSprite>().front()->sortingLayerName;
    }
    // Gives the index of the standing point whose direct child the character is, or -1 when it is
    // on none. An index can still be compared after the scene is reloaded, which a pointer could
    // not.
    int standingPointOf(const std::string& name) {
        for (size_t k = 0; k < bar().arrayOfStandingPoints.size(); ++k)
            if (who(name).parent() == bar().arrayOfStandingPoints[k].get()) return static_cast<int>(k);
        return -1;
    }
};

TEST_P(RoomBar, ASwipeAtTheStartPansTheView) {
    // The bar closes itself at the start without sliding anything in sight; that must not hold
    // the view still while the child's first swipe goes by (well within the time of a slide).
    const CameraController& pan = *CameraController::instance;
    Vec3 start = camera().worldPosition();
    float towards = start.x - pan.minimum_CameraX > pan.maximum_CameraX - start.x ? -1.0f : 1.0f;
    float top = start.y + 4.6f;
    drag(at(start.x + towards, top), at(start.x - towards, top), 10);
    EXPECT_NEAR(camera().worldPosition().x, start.x + 2 * towards, 0.5f) << "the view followed the finger";
}

TEST_P(RoomBar, StartsHiddenAndOpensBelowTheRoom) {
    const Room& room = GetParam();
    step(kSlideFrames);
    EXPECT_FALSE(barObject().activeSelf()) << "hidden at start";
    EXPECT_FALSE(bar().isCharacterPanelOpen);
    if (*room.inBar) {
        // Characters have three sizes here: 0.1 in the closed bar, 0.7 in the open one and about 1
        // in the room.
        EXPECT_NEAR(who(room.inBar).localScale().x, 0.1f, 1e-4f);
        EXPECT_FALSE(character(room.inBar).isAllowToDrag);
        EXPECT_TRUE(character(room.inBar).isInCharacterBar);
    }
    EXPECT_GE(panelButton().getComponent<engine::RectTransform>()->size().x, 80) << "big enough for a small finger";

    Vec3 cameraBefore = camera().worldPosition();
    tapPanelButton();
    step(20);
    tapPanelButton();  // a tap while it slides does nothing
    // The 20 frames before the second tap and 2 allowed for the tap leave 26 of the 48. The camera
    // is therefore checked when the first slide is due to end, and a second tap that had reversed
    // or restarted it would show.
    step(kSlideFrames - 22);
    // Opening lowers the camera by the bar's height, and the room stays where it is. The bar then
    // fills the strip between the room's bottom edge, at -maxHeightFromCenter, and the bottom of
    // the view.
    EXPECT_NEAR(camera().worldPosition().y, cameraBefore.y - bar().barHeight(), 1e-3f);
    EXPECT_NEAR(camera().worldPosition().z, -10, 1e-4f);
    engine::Bounds drawn = barObject().getComponent<engine::SpriteRenderer>()->worldBounds();
    EXPECT_NEAR(drawn.max().y, -MainScript::maxHeightFromCenter, 1e-3f) << "the bar sits just below the room";
    EXPECT_NEAR(drawn.center.z, 0, 1e-4f);
    EXPECT_NEAR(drawn.min().y, engine::Camera::main()->viewBounds().min().y, 1e-3f) << "and fills the view's bottom";
    if (*room.inBar) {
        EXPECT_FALSE(character(room.inBar).isAllowToDrag) << "not while the bar shows that it scrolls";
    }
    // isCharacterPanelOpen is expected only after the showcase, not when the slide ends; the 2
    // extra frames are slack.
    step(kShowcaseFrames + 2);
    EXPECT_TRUE(bar().isCharacterPanelOpen);
    if (*room.inBar) {
        EXPECT_TRUE(character(room.inBar).isAllowToDrag);
        EXPECT_NEAR(who(room.inBar).localScale().x, 0.7f, 1e-4f);
    }

    // Panning the room carries the bar along: it stays in view.
    camera().setWorldPosition({cameraBefore.x + 3, camera().worldPosition().y, -10});
    step();
    EXPECT_NEAR(barObject().worldPosition().x, camera().worldPosition().x, 1e-3f);

    tapPanelButton();
    step(20);
    tapPanelButton();  // nor while it closes
    step(kSlideFrames - 20);
    EXPECT_FALSE(barObject().activeSelf());
    EXPECT_FALSE(bar().isCharacterPanelOpen);
    EXPECT_NEAR(camera().worldPosition().y, cameraBefore.y, 1e-3f);
}

TEST_P(RoomBar, NothingOfTheClosedBarPeeksIntoTheViewFromTheFirstFrame) {
    // SetUp stepped the first frame; the next second covers the closing slides the bar once
    // played at the start.
    for (int frame = 0; frame <= 60; ++frame) {
        SCOPED_TRACE("frame " + std::to_string(frame));
        const float viewBottom = engine::Camera::main()->viewBounds().min().y;
        for (engine::SceneObject* standing : bar().barCharacters()) {
            float top = viewBottom - 10;
            for (engine::MeshSprite* part : standing->getComponentsInChildren<engine::MeshSprite>())
                for (const Vec3& p : part->worldVertices()) top = std::max(top, p.y);
            EXPECT_LE(top, viewBottom + 1e-3f) << standing->name() << " shows above the bottom of the view";
        }
        if (barObject().activeInHierarchy()) {
            EXPECT_LE(barObject().getComponent<engine::SpriteRenderer>()->worldBounds().max().y, viewBottom + 1e-3f);
        }
        EXPECT_NEAR(panelButton().localPosition().y, bar().ButtonYPositionWithHiddenPanel, 1e-3f)
            << "the button does not slide";
        step();
    }
}

TEST_P(RoomBar, HandsCharactersOutAndTakesThemBack) {
    const Room& room = GetParam();
    step(kSlideFrames);
    tapPanelButton();
    step(kSlideFrames + kShowcaseFrames + 2);
    ASSERT_TRUE(bar().isCharacterPanelOpen);
    // Taken with the bar open, so its y is already the lowered one. Floor spots use only its x,
    // because their y is a world height that the bar does not change.
    const engine::Vec3 view = camera().worldPosition();

    // A character from the room, with a thing in its hand, dropped onto the bar.
    std::string name = room.outside;
    // The thing, its parent and its place are recorded before anything moves: it is reparented
    // under the hand, and later has to be back under the same parent at the same x.
    engine::SceneObject& thing = object(room.heldThing);
    engine::SceneObject* thingHome = thing.parent();
    Vec3 thingStart = thing.worldPosition();
    engine::SceneObject& hand = *character(name).arrayOfHands[0];
    // Bring the character into view first, then give it the thing.
    carry(name, {room.floorSpot.x + view.x, room.floorSpot.y});
    step(40);
    ASSERT_FALSE(character(name).isInCharacterBar);
    dragWorld(thing.worldPosition().xy() + Vec2{0, 0.3f}, hand.worldPosition().xy(), 10);
    step(20);
    // A held thing hangs under the hand's first child, not under the hand itself.
    ASSERT_EQ(thing.parent(), hand.child(0)) << room.heldThing << " is in " << name << "'s hand";

    // The camera's y is already lowered by the bar's height, so 4.4 below it is a spot on the bar.
    Vec2 barSpot{view.x + 1.2f, camera().worldPosition().y - 4.4f};
    carry(name, barSpot);
    int k = standingPointOf(name);
    ASSERT_GE(k, 0) << name << " stands in the bar";
    EXPECT_EQ(who(name).parent()->child(0), &who(name));
    EXPECT_NEAR(who(name).localScale().x, 0.7f, 1e-4f);
    EXPECT_EQ(layerOf(name), "Character_Layer");
    EXPECT_TRUE(character(name).isInCharacterBar);
    EXPECT_FALSE(hand.activeSelf()) << "its hands are off";
    EXPECT_EQ(thing.parent(), thingHome) << "what it held went back";
    EXPECT_NEAR(thing.worldPosition().x, thingStart.x, 1e-3f);
    // It went to the free point nearest to where it was let go.
    float best = 1e9f;
    // The point the character took now has a child, so it is let in by name next to the points
    // that are still empty. Points held by others are left out, as they were not free. The
    // smallest distance found must equal the character's own.
    for (const auto& p : bar().arrayOfStandingPoints)
        if (p.get() == who(name).parent() || p->childCount() == 0)
            best = std::min(best, std::abs(p->worldPosition().x - barSpot.x));
    EXPECT_NEAR(std::abs(who(name).worldPosition().x - barSpot.x), best, 1e-3f);

    // And out again onto the floor, where it stands.
    carry(name, {room.floorSpot.x + view.x, room.floorSpot.y});
    step(40);
    EXPECT_EQ(standingPointOf(name), -1);
    EXPECT_FALSE(character(name).isInCharacterBar);
    EXPECT_EQ(layerOf(name), "Default");
    EXPECT_NEAR(who(name).worldPosition().x, room.floorSpot.x + view.x, 0.05f);
    EXPECT_TRUE(hand.activeSelf()) << "hands on again in the room";
    EXPECT_EQ(bar().arrayOfStandingPoints[static_cast<size_t>(k)]->childCount(), 0u) << "its point is free again";

    if (*room.inBar) {
        // Three units to the left, clear of the character that was just put down on the floor
        // spot.
        carry(room.inBar, {room.floorSpot.x + view.x - 3, room.floorSpot.y});
        step(40);
        EXPECT_EQ(standingPointOf(room.inBar), -1) << room.inBar << " came out of the bar";
        // The tolerance accepts 0.8 to 1.2, wide enough for rooms that scale their characters a
        // little, yet it rules out both the open bar's 0.7 and the closed bar's 0.1.
        EXPECT_NEAR(who(room.inBar).localScale().x, 1, 0.2f) << "at a room's size, not the closed bar's";
    }
}

TEST_P(RoomBar, ACharacterPulledJustAboveTheOpenBarStaysInTheRoom) {
    // A child's natural pull: straight up, let go as soon as the person is above the bar. Its
    // feet are then in the lowest strip of the room, below the floor's line: the floor keeps it
    // there, it does not fly back into the bar.
    const Room& room = GetParam();
    if (!*room.inBar) GTEST_SKIP() << "nobody waits in this place's bar";
    step(kSlideFrames);
    tapPanelButton();
    step(kSlideFrames + kShowcaseFrames + 2);
    ASSERT_TRUE(bar().isCharacterPanelOpen);
    Vec3 from = who(room.inBar).worldPosition();
    float top = barObject().getComponent<engine::SpriteRenderer>()->worldBounds().max().y;
    // Taken by the body, it keeps the finger's offset: its feet end 0.3 above the bar's top edge.
    dragWorld(from.xy() + kGrabInBar, Vec2{from.x + 0.5f, top + 0.3f} + kGrabInBar, 10);
    step(40);
    EXPECT_EQ(standingPointOf(room.inBar), -1) << room.inBar << " is out of the bar";
    EXPECT_FALSE(character(room.inBar).isInCharacterBar);
    EXPECT_NEAR(who(room.inBar).worldPosition().x, from.x + 0.5f, 0.05f) << "where it was let go";
}

TEST_P(RoomBar, APullThatStartsSidewaysStillTakesTheCharacterOut) {
    // A small hand rarely pulls straight up: it slides along the bar first, then lifts.
    const Room& room = GetParam();
    if (!*room.inBar) GTEST_SKIP() << "nobody waits in this place's bar";
    step(kSlideFrames);
    tapPanelButton();
    step(kSlideFrames + kShowcaseFrames + 2);
    Vec3 from = who(room.inBar).worldPosition();
    Vec3 barAt = barObject().localPosition();
    Vec2 finger = from.xy() + kGrabInBar;
    press(screenOf({finger.x, finger.y, 0}));
    step();
    for (int i = 1; i <= 6; ++i) {  // 1.2 units sideways
        move(screenOf({finger.x + 0.2f * static_cast<float>(i), finger.y, 0}));
        step();
    }
    for (int i = 1; i <= 8; ++i) {  // then 3.5 up, into the room
        move(screenOf({finger.x + 1.2f, finger.y + 0.44f * static_cast<float>(i), 0}));
        step();
    }
    release(screenOf({finger.x + 1.2f, finger.y + 3.5f, 0}));
    step(40);
    EXPECT_NEAR(barObject().localPosition().x, barAt.x, 1e-3f) << "the bar did not scroll";
    EXPECT_EQ(standingPointOf(room.inBar), -1) << room.inBar << " is out of the bar";
    EXPECT_NEAR(who(room.inBar).worldPosition().x, from.x + 1.2f, 0.05f);
}

TEST_P(RoomBar, ScrollsWithTheFingerWithinItsEnds) {
    step(kSlideFrames);
    tapPanelButton();
    step(kSlideFrames + kShowcaseFrames + 2);
    Vec3 view = camera().worldPosition();
    float y = view.y - 4.0f - 0.3f;  // on the bar, above the characters' feet, away from them
    float x = view.x + 5.5f;
    // Moving the finger 2 units to the left should shift the bar by the same 2 units, to a local x
    // of -2.
    drag(at(x, y), at(x - 2, y), 10);
    step(3);
    EXPECT_NEAR(barObject().localPosition().x, -2, 0.02f);
    EXPECT_NEAR(camera().worldPosition().x, view.x, 1e-4f) << "the room did not pan";
    // Another 10 units would bring the bar to -12, so this drag is meant to run past the end and
    // leave the bar at scrollMinimumX().
    drag(at(x - 2, y), at(x - 12, y), 12);
    step(3);
    EXPECT_NEAR(barObject().localPosition().x, bar().scrollMinimumX(), 1e-3f);
    EXPECT_LT(barObject().getComponent<engine::SpriteRenderer>()->worldBounds().min().x,
              engine::Camera::main()->viewBounds().min().x + 1e-3f)
        << "the bar still covers the view's width";
}

TEST_P(RoomBar, WhoWasLeftInTheBarIsThereOnTheNextVisit) {
    const Room& room = GetParam();
    if (!StateSaverAndLoader::instance) GTEST_SKIP() << room.scene << " has no save service yet";
    step(kSlideFrames);
    tapPanelButton();
    step(kSlideFrames + kShowcaseFrames + 2);
    const Vec3 view = camera().worldPosition();
    Vec3 leftAt;
    if (*room.inBar) {
        carry(room.inBar, {room.floorSpot.x + view.x, room.floorSpot.y});
        step(40);
        ASSERT_EQ(standingPointOf(room.inBar), -1);
        leftAt = who(room.inBar).worldPosition();
    }
    carry(room.outside, {view.x + 1.2f, view.y - 4.4f});
    int k = standingPointOf(room.outside);
    ASSERT_GE(k, 0) << room.outside << " at " << who(room.outside).worldPosition().x;
    StateSaverAndLoader::instance->SaveTheState();

    ASSERT_TRUE(loadScene(room.scene));
    step();
    stepSeconds(1.1f);
    EXPECT_EQ(standingPointOf(room.outside), k) << room.outside << " is back on the same standing point";
    EXPECT_TRUE(character(room.outside).isInCharacterBar);
    if (*room.inBar) {
        EXPECT_EQ(standingPointOf(room.inBar), -1) << room.inBar << " is still out in the room";
        EXPECT_FALSE(character(room.inBar).isInCharacterBar) << "so clothes dress " << room.inBar << " at once";
        EXPECT_NEAR(who(room.inBar).worldPosition().x, leftAt.x, 0.05f) << "standing where it was left";
        EXPECT_NEAR(who(room.inBar).worldPosition().y, leftAt.y, 0.05f);
    }
    EXPECT_FALSE(character(room.outside).isAllowToDrag) << "while the bar is closed";
    tapPanelButton();
    step(kSlideFrames + kShowcaseFrames + 2);
    EXPECT_TRUE(character(room.outside).isAllowToDrag);
    EXPECT_NEAR(who(room.outside).localScale().x, 0.7f, 1e-4f);
}

std::string roomName(const ::testing::TestParamInfo<Room>& info) {
    std::string n = info.param.scene;
    // Test names may not contain spaces, so only the first word is kept: "Kitchen Interior"
    // becomes "Kitchen". Rooms therefore need different first words, because the names within a
    // suite must be unique.
    return n.substr(0, n.find(' '));
}

INSTANTIATE_TEST_SUITE_P(Rooms, RoomBar, ::testing::ValuesIn(kRooms), roomName);

// On the widest phones the open bar reaches from one side of the view to the other while it
// shows that it scrolls, at rest and scrolled to either end: no strip of the room shows beside it.
class RoomBarOnWideScreens : public PlaySceneFixture {};

TEST_F(RoomBarOnWideScreens, CoversTheViewsWidthWhileItSlidesAtRestAndAtBothEnds) {
    for (int width : {2276, 2458}) {  // 20:9 and 2.4:1, 1024 high
        SCOPED_TRACE(width);
        engine().screen().width = width;
        ASSERT_TRUE(loadScene("Kitchen Interior"));
        step(kSlideFrames + 1);
        CharacterBarController& bar = *CharacterBarController::instance;
        auto coversTheView = [&bar](const std::string& when) {
            const engine::Bounds view = engine::Camera::main()->viewBounds();
            const engine::Bounds drawn = bar.sceneObject().getComponent<engine::SpriteRenderer>()->worldBounds();
            EXPECT_LE(drawn.min().x, view.min().x + 1e-3f) << when << ": the room shows left of the bar";
            EXPECT_GE(drawn.max().x, view.max().x - 1e-3f) << when << ": the room shows right of the bar";
        };
        engine::Rect r = bar.characterPanelTransform->getComponent<engine::RectTransform>()->screenRect();
        tap({r.x + r.width / 2, r.y + r.height / 2});
        step(kSlideFrames + 1);
        for (int f = 0; f <= kShowcaseFrames; f += 15) {
            coversTheView("the showcase slide, frame " + std::to_string(f));
            step(15);
        }
        ASSERT_TRUE(bar.isCharacterPanelOpen);
        const engine::Bounds view = engine::Camera::main()->viewBounds();
        const float y = view.center.y - 4.3f;  // on the bar, below the characters' knees
        coversTheView("at rest");
        drag(at(view.center.x + 3, y), at(view.center.x + 9, y), 10);
        step(3);
        coversTheView("scrolled right");
        drag(at(view.center.x + 9, y), at(view.center.x - 3, y), 10);
        step(3);
        coversTheView("scrolled left");
        EXPECT_LT(bar.scrollMinimumX(), bar.scrollMaximumX()) << "it has room to scroll";
        EXPECT_NEAR(bar.sceneObject().localPosition().x, bar.scrollMinimumX(), 1e-3f) << "it scrolled to its end";
    }
}

}  // namespace
}  // namespace playhouse::testing
