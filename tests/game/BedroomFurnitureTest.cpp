// The bedroom's wardrobe doors, the drawer under the bed, the ceiling lamp, the television and
// the toy box, played by tapping them.

#include "engine/render/SpriteRenderer.h"
#include "game/characters/CameraController.h"
#include "game/core/ItemMover.h"
#include "game/furniture/LockerObject.h"
#include "game/furniture/StateChangerObject.h"
#include "game/interaction/Interactable.h"
#include "tests/game/RealSceneFixture.h"

namespace playhouse::testing {
namespace {

using engine::Vec2;

// Plays the furniture with taps and drags at world points, lets frames pass with step, and reads
// the result back from item states, the audio log and the objects in the scene. SetUp enters the
// bedroom afresh for each test, which turns the view with lookAt before touching anything. The
// locker tests are about when the contents may be dragged; the others follow a switch, a round of
// pictures and a press that goes on as a drag.
class BedroomFurniture : public RealSceneFixture {
protected:
    void SetUp() override {
        RealSceneFixture::SetUp();
        enter("Bedroom Interior");
    }
    LockerObject& locker(const std::string& name) { return *object(name).getComponent<LockerObject>(); }
};

TEST_F(BedroomFurniture, TheWardrobeDoorsLockTheClothesInUntilBothAreOpen) {
    lookAt(-6.16f);
    step(60);
    const char* clothes[] = {"Red Shirt", "Purple Skirt", "Pink Shoes"};
    for (const char* c : clothes) EXPECT_FALSE(draggable(c)) << c;
    // Sounds made before this point are left out of the counts below.
    engine::AudioLog::clear();
    tapWorld({-8.95f, 1.5f});
    tapWorld({-6.95f, 1.5f});
    EXPECT_EQ(plays("audio/door_open.wav"), 2);
    // At 60 frames a second the unlocking must fall between 50 and 60 frames after the second tap,
    // so about one second.
    step(50);
    EXPECT_FALSE(draggable("Red Shirt")) << "not before the doors have swung open";
    step(10);
    for (const char* c : clothes) EXPECT_TRUE(draggable(c)) << c;

    // Shut again (the right door now lies to the right of its hinge): locked at once.
    tapWorld({-4.95f, 1.5f});
    EXPECT_EQ(locker("Wardrobe Right Door").CurrentState(), lockerState::close);
    // One shut door is enough to lock all three pieces, though the left door still stands open.
    for (const char* c : clothes) EXPECT_FALSE(draggable(c)) << c;
    EXPECT_EQ(plays("audio/door_close.wav"), 1);
}

TEST_F(BedroomFurniture, TheDrawerUnderTheBedShowsTheSocksAndATapPairLeavesItShut) {
    lookAt(6.16f);
    // engine().find passes over inactive objects, so null here means hidden, not deleted.
    EXPECT_EQ(engine().find("Socks"), nullptr) << "hidden in the shut drawer";
    tapWorld({9.9f, -2.85f});
    EXPECT_EQ(locker("Bed Drawer").CurrentState(), lockerState::open);
    step(6);
    ASSERT_NE(engine().find("Socks"), nullptr);
    EXPECT_TRUE(draggable("Socks"));
    tapWorld({9.9f, -3.4f});  // the pulled-out front
    EXPECT_EQ(engine().find("Socks"), nullptr);

    // Opened and shut again within a tenth of a second: shut, and the socks stay locked in.
    tapWorld({9.9f, -2.85f});
    tapWorld({9.9f, -3.4f});
    // Half a second gives an unlocking left over from the first tap time to fire; it must not free
    // the socks.
    step(30);
    EXPECT_EQ(locker("Bed Drawer").CurrentState(), lockerState::close);
    auto inside = locker("Bed Drawer").objectsInside();
    ASSERT_EQ(inside.size(), 1u);
    EXPECT_FALSE(inside[0]->isAllowToDrag);
    EXPECT_FALSE(inside[0]->sceneObject().activeInHierarchy());
}

TEST_F(BedroomFurniture, TheLampLightsWithItsClickAndTheTelevisionGoesRoundItsPictures) {
    lookAt(6.16f);
    engine::AudioLog::clear();
    tapWorld({6.9f, 2.62f});
    EXPECT_TRUE(object("Ceiling Lamp").find("Light")->activeSelf());
    EXPECT_TRUE(object("Ceiling Lamp").find("Lit Shade")->activeSelf());
    EXPECT_EQ(plays("audio/switch.wav"), 1);
    tapWorld({6.9f, 2.62f});
    EXPECT_FALSE(object("Ceiling Lamp").find("Light")->activeSelf());

    auto shown = [&] { return object("Television").getComponent<engine::SpriteRenderer>()->sprite->path; };
    // Five taps on four pictures: the set starts on tv.svg, and the fifth tap comes round to the
    // fish again.
    const char* pictures[] = {"tv_fish.svg", "tv_rainbow.svg", "tv_stars.svg", "tv.svg", "tv_fish.svg"};
    for (const char* p : pictures) {
        tapWorld({11.2f, 1.4f});
        EXPECT_EQ(shown(), std::string("art/bedroom/furniture/") + p);
    }
    EXPECT_EQ(plays("audio/change.wav"), 5);
}

TEST_F(BedroomFurniture, TheToyBoxPutsAToyIntoTheFingerAndTheSamePressCarriesIt) {
    const float box = object("Toy Box").worldPosition().x;
    lookAt(box - 2.1f);
    // The Rocket comes twice: its second drop is at x 1.8, so the one found by name must lie there
    // and not at -3.
    const char* toys[] = {"Rocket", "Red Ball", "Toy Blocks", "Rubber Duck", "Rocket"};
    float x = -3.0f;
    for (const char* name : toys) {
        SCOPED_TRACE(name);
        press(at(box, -3.7f));
        step();
        ASSERT_TRUE(ItemMover::selectedItem);
        EXPECT_EQ(ItemMover::selectedItem->name(), name);
        // Six equal moves with the finger down; at i = 3 it is halfway from the box to x.
        for (int i = 1; i <= 6; ++i) {
            move(at(box + (x - box) * i / 6.0f, -3.7f));
            step();
        }
        release(at(x, -3.7f));
        step(40);
        engine::SceneObject* toy = engine().find(name);
        EXPECT_NEAR(toy->worldPosition().x, x, 0.05) << "carried off and let go on the floor";
        EXPECT_TRUE(draggable(name));
        x += 1.2f;
    }
    EXPECT_FALSE(CameraController::stop);
}

}  // namespace
}  // namespace playhouse::testing
