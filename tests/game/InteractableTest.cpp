// An interactable's sorting rules, its way back to the scene's place, and its sounds.

#include "engine/render/SpriteRenderer.h"
#include "game/core/ItemMover.h"
#include "game/interaction/Interactable.h"
#include "game/interaction/PlacingObjectData.h"
#include "tests/game/PlaySceneFixture.h"

namespace playhouse::testing {
namespace {

using engine::Vec3;

// Checks an interactable on small scenes built from JSON instead of a real room. The sorting and
// reset tests call its methods directly, while the sound and event tests go through simulated
// drags and presses, so they cover the pick-up and release path as well. toy() and orders() look
// the thing up by name at every call, so threePartThing() has to run before them.
class Interactables : public PlaySceneFixture {
protected:
    // A thing of three parts with orders 3, 5 and 4; the last part is inactive.
    void threePartThing() {
        // The three orders differ so that a shift can be told from setting one value everywhere.
        // The inactive part has the middle order, which leaves the lowest and the highest to the
        // active ones.
        loadPlayScene(R"({"name": "Toy", "components": [{"class": "SpriteRenderer", "sprite": "art/kitchen/pot.svg", "sortingOrder": 3},
            {"class": "BoxCollider2D"}, {"class": "Interactable"}],
          "children": [{"name": "Lid", "components": [{"class": "SpriteRenderer", "sprite": "art/kitchen/pot.svg", "sortingOrder": 5}]},
                       {"name": "Steam", "active": false, "components": [{"class": "SpriteRenderer", "sprite": "art/kitchen/crumb.svg", "sortingOrder": 4}]}]})");
    }
    Interactable& toy() { return *object("Toy").getComponent<Interactable>(); }
    std::vector<int> orders() {
        std::vector<int> out;
        // The argument true includes inactive children; without it Steam would be left out. The
        // values come in the order Toy, Lid, Steam, as the expected lists assume.
        for (auto* s : object("Toy").getComponentsInChildren<engine::SpriteRenderer>(true)) out.push_back(s->sortingOrder);
        return out;
    }
};

TEST_F(Interactables, SortingByPlaceShiftsEveryPartInactiveOnesToo) {
    threePartThing();
    EXPECT_EQ(toy().GetLowesetSortingOrder(), 3);
    EXPECT_EQ(toy().GetHighestSortingOrder(), 5);
    toy().ChangeMySortingOrderAccordingToPlace(10, "Default");
    // The lowest order moves to the given one and the rest keep their distance: the shift is 10 -
    // 3 = 7, so 3, 5 and 4 become 10, 12 and 11.
    EXPECT_EQ(orders(), (std::vector<int>{10, 12, 11}));
    toy().ChangeMySortingOrderAccordingToPlace(10, "Default");
    EXPECT_EQ(orders(), (std::vector<int>{10, 12, 11})) << "a second call changes nothing";
    toy().ChangeMySortingOrderAccordingToPlace(-2, "Character_Layer");
    // The shift is counted from the present lowest order, -2 - 10 = -12, which turns 10, 12 and 11
    // into -2, 0 and -1. Negative orders are allowed.
    EXPECT_EQ(orders(), (std::vector<int>{-2, 0, -1}));
    for (auto* s : object("Toy").getComponentsInChildren<engine::SpriteRenderer>(true))
        EXPECT_EQ(s->sortingLayerName, "Character_Layer");
}

TEST_F(Interactables, SortingByHeightInTheWorld) {
    // The expected orders depend on the screen height: half of 1080 is the 540 in the cases below.
    engine().screen().height = 1080;
    engine().screen().width = 1920;
    threePartThing();
    struct Case {
        float y;
        int order;
    };
    // The orders follow |540 - trunc(y * 100)|: y 6 gives |540 - 600| = 60, and y -2.5 gives 540 +
    // 250 = 790. At y -0.005 the product -0.5 is cut to 0, so the order is 540, where rounding
    // down would give 541. Each case starts with the order left by the one before, which must not
    // influence the result.
    for (Case c : {Case{6, 60}, Case{5.4f, 0}, Case{-0.005f, 540}, Case{-2.5f, 790}, Case{2, 340}}) {
        object("Toy").setWorldPosition({0, c.y, 0});
        toy().ChangeMySortingOrderAccordingToWorld();
        EXPECT_EQ(toy().GetLowesetSortingOrder(), c.order) << "at y " << c.y;
    }
}

TEST_F(Interactables, ResetMePutsTheThingBackWithItsLocalRotationAsWorldRotation) {
    loadPlayScene(R"({"name": "Hook", "rotation": 30, "position": [2, 1], "children": [
        {"name": "Hat", "position": [0.5, 0], "rotation": 10, "scale": [-1, 1],
         "components": [{"class": "SpriteRenderer", "sprite": "art/kitchen/cheese.svg", "sortingOrder": 7},
                        {"class": "BoxCollider2D"}, {"class": "Interactable"}]}]})");
    engine::SceneObject& hat = object("Hook/Hat");
    Interactable& item = *hat.getComponent<Interactable>();
    // From here on everything that ResetMe() has to bring back is first put out of place, so that
    // each check below could fail if its part were not restored.
    item.isAllowToDrag = false;
    hat.detachToRoot();
    hat.setWorldPosition({-3, -3, 0});
    hat.setLocalScale({0.4f, 0.4f, 0.4f});
    item.ChangeMySortingOrderAccordingToPlace(300, "Drag_Layer");
    hat.getComponent<engine::Collider2D>()->setEnabled(false);

    item.ResetMe();
    EXPECT_EQ(hat.parent(), &object("Hook"));
    EXPECT_EQ(hat.localPosition(), Vec3(0.5f, 0, 0));
    EXPECT_EQ(hat.localScale(), Vec3(-1, 1, 1));
    // The hook is turned by 30 and the hat by 10 within it, so restoring the local rotation as
    // such would give 40 in the world. The expected 10 means that the hat ends up at -20 relative
    // to the hook.
    EXPECT_NEAR(hat.worldEulerAngles().z, 10, 1e-3) << "the recorded local rotation, applied as a world rotation";
    EXPECT_TRUE(item.isAllowToDrag) << "the start value";
    EXPECT_TRUE(hat.getComponent<engine::Collider2D>()->enabled());
    EXPECT_EQ(item.GetLowesetSortingOrder(), 7);
    EXPECT_EQ(hat.getComponent<engine::SpriteRenderer>()->sortingLayerName, "Default");
}

TEST_F(Interactables, AnAreasSoundsWinOverTheThingsOwnAndALoopingOwnSoundStopsAtTheNextPickUp) {
    // Both areas accept the bell, but only Loud brings a sound of its own. A drop on Loud must
    // therefore play the area's clink, and a drop on Quiet must fall back to the bell's looping
    // sound.
    loadPlayScene(areaJson("Loud", {-3, 0}, {2, 2}, {{0, 0}}, R"(, "arrayOfObjectPlacedSounds": ["audio/clink.wav"])") + ",\n" +
                  areaJson("Quiet", {3, 0}, {2, 2}, {{0, 0}}) + ",\n" +
                  draggableJson("Bell", {0, -3}, R"(["Loud", "Quiet"])", 0,
                                R"(, "arrayOfObjectPlacedSounds": ["audio/yum.wav"], "isLoopType": true)"));
    Interactable& bell = *object("Bell").getComponent<Interactable>();
    dragWorld({0, -3}, {-3, 0});
    EXPECT_EQ(plays("audio/clink.wav"), 1);
    EXPECT_EQ(plays("audio/yum.wav"), 0);
    step(15);  // its move onto the point ends before it is taken again

    dragWorld({-3, 0}, {3, 0});
    ASSERT_TRUE(bell.myAudioSource);
    EXPECT_TRUE(bell.myAudioSource->isPlaying()) << "its own sound loops on its own source";
    EXPECT_TRUE(bell.myAudioSource->loop());
    EXPECT_FLOAT_EQ(bell.myAudioSource->volume(), 0.5f);

    // There is no release here, so it is the pick-up alone that has to silence the loop, not the
    // next drop.
    press(at(3, 0));
    step();
    EXPECT_FALSE(bell.myAudioSource->isPlaying()) << "the pick-up stops it";
    EXPECT_EQ(bell.myAudioSource->clip(), nullptr);
}

TEST_F(Interactables, PickUpAndReleaseEventsAreRaised) {
    loadPlayScene(draggableJson("Toy", {2, 1}));
    Interactable& toyItem = *object("Toy").getComponent<Interactable>();
    // Both handlers write into one list, so the checks cover the order of the events as well as
    // their number.
    std::vector<std::string> heard;
    toyItem.OnTouchDown.add([&] { heard.push_back("down"); });
    toyItem.OnTouchEnded.add([&] { heard.push_back("ended"); });
    // previousPosition is static and belongs to no single item. Seeing it at zero first shows that
    // the later (2, 1, 0) comes from this pick-up.
    ASSERT_EQ(ItemMover::previousPosition, Vec3(0, 0, 0)) << "nothing was picked up yet";
    press(at(2, 1));
    step();
    EXPECT_EQ(heard, (std::vector<std::string>{"down"}));
    EXPECT_EQ(ItemMover::selectedItem.get(), &object("Toy"));
    EXPECT_EQ(ItemMover::previousPosition, Vec3(2, 1, 0)) << "where the thing was when it was picked up";
    release(at(2, 1));
    step(4);
    EXPECT_EQ(heard, (std::vector<std::string>{"down", "ended"}));
    EXPECT_EQ(object("Toy").layer(), engine::Layers::kInteractableObject);
}

}  // namespace
}  // namespace playhouse::testing
