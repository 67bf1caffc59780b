// The kitchen's cupboards, fridge, tap, stove and fruit crate, played by tapping them.

#include "engine/audio/AudioSource.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "game/furniture/LockerObject.h"
#include "game/furniture/ObjectGenerator.h"
#include "game/furniture/SwitcherObject.h"
#include "game/interaction/Interactable.h"
#include "tests/game/RealSceneFixture.h"

namespace playhouse::testing {
namespace {

using engine::Vec2;

// Plays the kitchen's furniture by tapping fixed world points and checks doors, hidden contents,
// particles and sounds. Every test starts from a freshly entered kitchen, turns the view to the
// piece, taps it, steps some frames and then reads the piece's component or the log of played
// sounds. Frame counts stand for times, and a tap uses up a few frames of its own. The tapped
// points are tied to the room's layout, so moving furniture means changing them too.
class KitchenFurniture : public RealSceneFixture {
protected:
    void SetUp() override {
        // The base set-up comes first, as enter relies on the fixture being ready.
        RealSceneFixture::SetUp();
        enter("Kitchen Interior");
    }
    LockerObject& locker(const std::string& name) { return *object(name).getComponent<LockerObject>(); }
};

TEST_F(KitchenFurniture, ACupboardDoorSwingsOpenInASecondAndOnlyThenTheBowlComesOut) {
    lookAt(-6.16f);
    step(60);
    EXPECT_FALSE(draggable("Bowl"));
    // Drops the sounds played so far, so that the count of 1 below belongs to this tap alone.
    engine::AudioLog::clear();
    tapWorld({-5.7f, -2.0f});
    EXPECT_EQ(locker("Left Cupboard Door").CurrentState(), lockerState::open);
    EXPECT_EQ(plays("audio/door_open.wav"), 1);
    tapWorld({-6.4f, -2.0f});  // during the swing: swallowed
    EXPECT_EQ(locker("Left Cupboard Door").CurrentState(), lockerState::open);
    // Forty frames and the taps come to about 0.7 s, so the door is still swinging although its
    // state already says open. The bowl must wait for the end of the swing, not for the state.
    step(40);
    EXPECT_FALSE(draggable("Bowl"));
    step(18);  // a second after the first tap
    EXPECT_TRUE(draggable("Bowl"));

    Vec2 bowl = object("Bowl").worldPosition().xy();
    dragWorld(bowl, {3.8f, 0.1f}, 10);
    // The bowl hangs on one of the table's points, and the table is that point's parent; which
    // point it took does not matter.
    EXPECT_EQ(object("Bowl").parent()->parent(), &object("Table Top")) << "carried to the table";
}

TEST_F(KitchenFurniture, AThingDroppedOntoAShutCupboardFindsNoPlaceInIt) {
    lookAt(-6.16f);
    step(60);
    Vec2 bowlHome = object("Bowl").worldPosition().xy();
    // The loaf from the tray, let go over the right cupboard's free point while its door is shut.
    dragWorld(object("Loaf").worldPosition().xy(), {-2.9f, -2.4f}, 10);
    step(30);
    EXPECT_NE(object("Loaf").parent(), engine().find("Right Cupboard/Point 2"));
    EXPECT_EQ(object("Bowl").worldPosition().xy().x, bowlHome.x);
}

TEST_F(KitchenFurniture, TheFridgeShowsItsInsideAndHidesItAgainWhenShut) {
    lookAt(-6.16f);
    // A find from the engine gives null for a hidden thing, which is how this test tells a shut
    // fridge from an open one.
    EXPECT_EQ(engine().find("Milk"), nullptr) << "hidden while the fridge is shut";
    tapWorld({-8.05f, -1.0f});
    EXPECT_EQ(plays("audio/fridge_open.wav"), 1);
    step(6);
    ASSERT_NE(engine().find("Milk"), nullptr);
    EXPECT_TRUE(draggable("Milk"));
    tapWorld({-9.95f, -1.0f});  // the open door
    EXPECT_EQ(engine().find("Milk"), nullptr);
    // The sound log is not cleared in this test, so the closing sound from the start of the scene
    // is counted as well.
    EXPECT_EQ(plays("audio/fridge_close.wav"), 2) << "once at start, once now";
}

TEST_F(KitchenFurniture, TheTapAndTheStoveRunUntilTappedAgain) {
    struct Case {
        const char* switcher;
        const char* system;
        Vec2 at;
        const char* sound;
    };
    const Case cases[] = {{"Tap", "Tap/Water", {-5.2f, 1.1f}, "audio/water.wav"},
                          {"Stove Knobs", "Stove Knobs/Flame 1", {-1.07f, -1.08f}, "audio/flame.wav"}};
    lookAt(-6.16f);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.switcher);
        auto* system = object(c.system).getComponent<engine::ParticleSystem>();
        auto* source = object(c.switcher).getComponent<SwitcherObject>()->audioSource();
        tapWorld(c.at);
        step(20);
        EXPECT_GT(system->particleCount(), 5);
        EXPECT_TRUE(source->isPlaying());
        EXPECT_EQ(source->clip()->path, c.sound);
        tapWorld(c.at);
        // Checked right after the tap: no new particles may come, but those already out are left
        // to finish.
        EXPECT_FALSE(system->isEmitting());
        EXPECT_FALSE(source->isPlaying());
    }
}

TEST_F(KitchenFurniture, TheTapsWaterFallsIntoTheSinksBasinAndEndsBehindItsFrontWall) {
    lookAt(-6.16f);
    auto* water = object("Tap/Water").getComponent<engine::ParticleSystem>();
    auto* front = object("Tray/Basin Front").getComponent<engine::SpriteRenderer>();
    const engine::Bounds wall = front->worldBounds();
    EXPECT_GT(front->sortingOrder, water->sortingOrder) << "the wall is drawn over the water";
    tapWorld({-5.2f, 1.1f});
    int ending = 0;
    for (int frame = 0; frame < 60; ++frame) {
        step();
        for (const auto& drop : water->particles()) {
            const engine::Vec3 drop3 = water->worldPositionOf(drop);
            EXPECT_GT(drop3.x, wall.min().x + 0.1f) << "over the basin, not the drainer";
            EXPECT_LT(drop3.x, wall.max().x - 0.1f);
            EXPECT_GT(drop3.y, wall.min().y) << "never out of the basin's bottom";
            // Picks drops in their last two frames of life, since a drop past its lifetime can no
            // longer be looked at. A drop may be seen twice here, so `ending` counts sightings and
            // not drops.
            if (drop.age > drop.lifetime - 2 * kFrame) {
                ++ending;
                EXPECT_LT(drop3.y, wall.max().y) << "a drop ends behind the basin's front wall";
            }
        }
    }
    // Without this, the check on where drops end would also pass if no drop had ever been seen
    // ending.
    EXPECT_GT(ending, 10);
}

TEST_F(KitchenFurniture, TheCookerHoodPuffsSteamAndItsWhooshStopsAfterThePuff) {
    lookAt(-3);
    auto* steam = object("Cooker Hood/Steam").getComponent<engine::ParticleSystem>();
    auto* hood = object("Cooker Hood").getComponent<SwitcherObject>();
    tapWorld({-0.85f, 2.8f});
    // All ten are there straight after the tap: the puff is one burst, not a stream.
    EXPECT_EQ(steam->particleCount(), 10);
    EXPECT_TRUE(hood->audioSource()->isPlaying());
    EXPECT_EQ(hood->audioSource()->clip()->path, "audio/hood.wav");
    step(66);  // 1.13 s after the tap
    EXPECT_TRUE(hood->audioSource()->isPlaying());
    // 72 frames are 1.2 s, and the tap's own frames carry the time just past the end of the puff.
    step(6);
    EXPECT_FALSE(hood->audioSource()->isPlaying()) << "stopped after the puff's 1.2 s";
    EXPECT_TRUE(hood->touchCount) << "off: ready for the next puff";
    tapWorld({-0.85f, 2.8f});
    // At least ten, as steam from the first puff may still be in the air.
    EXPECT_GE(steam->particleCount(), 10);
    EXPECT_TRUE(hood->audioSource()->isPlaying());
}

TEST_F(KitchenFurniture, TheCrateHandsOutFruitOneATapAndStartsAgain) {
    const engine::Vec3 crate = engine().find("Fruit Crate")->worldPosition();
    lookAt(crate.x);
    // Four fruits and five taps: the last tap has to take the apple back from the floor, where the
    // first one left it.
    const char* order[] = {"Crate Apple", "Crate Banana", "Crate Pear", "Crate Orange", "Crate Apple"};
    for (const char* name : order) {
        SCOPED_TRACE(name);
        tapWorld({crate.x, crate.y - 0.15f});
        step(40);
        engine::SceneObject* fruit = engine().find(name);
        ASSERT_NE(fruit, nullptr);
        EXPECT_EQ(fruit->parent(), nullptr) << "out of the crate";
        EXPECT_TRUE(draggable(name));
        EXPECT_LT(fruit->worldPosition().y, -3.0f) << "fell to the floor";
    }
    // One sound for each tap. For the fifth this count matters most, because the apple was already
    // loose on the floor and would pass the checks above without being handed out again.
    EXPECT_EQ(plays("audio/hand_out.wav"), 5);
}

}  // namespace
}  // namespace playhouse::testing
