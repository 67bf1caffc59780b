// The houses' toys played the real way: the kettle pours tea into a cup (and the child is
// praised), the salt shaker sprinkles while it is held, and an instrument in a character's hand
// makes it play.

#include <algorithm>
#include <cmath>

#include "engine/anim/AnimationController.h"
#include "engine/core/Log.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Collider2D.h"
#include "game/core/SoundManager.h"
#include "game/interaction/Interactable.h"
#include "tests/game/PraiseSeen.h"
#include "tests/game/RealSceneFixture.h"

namespace playhouse::testing {
namespace {

using engine::Vec2;
using engine::Vec3;

// Drags toys through real house scenes and checks what each toy sets off. Each test enters a room,
// fetches its objects by path, brings the place into view with lookAt and then drags, mostly
// through carry. After that it steps time and reads animation states, particles and sounds, so the
// waits are part of what is tested. A pour, for example, is looked at about 1.3 s after the drop,
// while it runs, and again at about 2 s, when it must be over.
class HouseToys : public RealSceneFixture {
protected:
    // Carries a thing held at `grab` above its position so that its position ends at `to`.
    void carry(engine::SceneObject& thing, Vec2 to, Vec2 grab) {
        // Read before the drag, since the thing moves with it. The same grab offset goes on both
        // ends, so the thing travels exactly from `from` to `to`: a cup held 0.4 above its
        // position is also let go 0.4 above the target.
        Vec2 from = thing.worldPosition().xy();
        dragWorld(from + grab, to + grab, 8);
        stepSeconds(0.3f);
    }
    bool draggable(engine::SceneObject& o) { return o.getComponent<Interactable>()->isAllowToDrag; }
    std::string state(engine::SceneObject& o) { return o.getComponent<engine::AnimationController>()->currentState(); }
};

TEST_F(HouseToys, AKettlePutOnACupPoursTeaAndGoesBackToAFreeSpot) {
    enter("Kitchen Interior");
    engine::SceneObject& cup = object("Upper Shelf/Point 1/Red Cup");
    engine::SceneObject& kettle = object("Fridge Top/Point 2/Kettle");
    // The kettle's starting point, kept so that the end of the test can tell that the kettle came
    // back to it.
    engine::SceneObject& home = object("Fridge Top/Point 2");
    lookAt(6);
    carry(cup, object("Table Top/Point 2").worldPosition().xy(), {0, 0.4f});
    ASSERT_EQ(cup.parent(), &object("Table Top/Point 2"));

    // The target is worked out from the cup's position after its own move, so the cup has to be on
    // the table before the kettle is carried.
    lookAt(-3.5f);
    carry(kettle, cup.worldPosition().xy() + Vec2{0.2f, 0.3f}, {0, 0.6f});  // set down on the cup
    ASSERT_EQ(kettle.parent(), cup.find("Point")) << "the kettle stands on the cup";
    const auto& lines = engine::Log::captured();
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "Jug placed on Cup"), 1) << logText();
    EXPECT_EQ(state(kettle), "Put Tea");
    EXPECT_FALSE(draggable(cup)) << "the cup stays put while tea is poured";
    EXPECT_FALSE(draggable(kettle));
    stepSeconds(1.0f);
    EXPECT_GT(kettle.localEulerAngles().z, 20) << "tipped over the cup";
    EXPECT_FALSE(draggable(cup));

    // With the 0.3 s inside carry and the 1.0 s above, this makes about 2 s since the drop. The
    // pour has to end between 1.3 s and 2 s for both sets of checks to hold.
    stepSeconds(0.7f);
    EXPECT_TRUE(cup.find("Steam")->getComponent<engine::ParticleSystem>()->isPlaying()) << "the tea steams";
    EXPECT_TRUE(draggable(cup));
    EXPECT_TRUE(draggable(kettle));
    EXPECT_EQ(kettle.parent(), &home) << "back on its free spot";
    EXPECT_NEAR(kettle.localPosition().x, 0, 1e-4f);
}

TEST_F(HouseToys, TeaPouredIntoACupIsPraisedOnceAtTheEndOfThePour) {
    enter("Kitchen Interior");
    engine::SceneObject& cup = object("Upper Shelf/Point 2/Blue Cup");
    engine::SceneObject& kettle = object("Fridge Top/Point 2/Kettle");
    lookAt(6);
    carry(cup, object("Table Top/Point 2").worldPosition().xy(), {0, 0.4f});
    ASSERT_EQ(cup.parent(), &object("Table Top/Point 2"));
    lookAt(-3.5f);
    carry(kettle, cup.worldPosition().xy() + Vec2{0.2f, 0.3f}, {0, 0.6f});
    ASSERT_EQ(kettle.parent(), cup.find("Point"));
    EXPECT_EQ(state(kettle), "Put Tea");

    // Same timing as in the test above: 1.3 s after the drop is still within the pour, and 0.7 s
    // later it is over. The praise must fall between the two looks.
    stepSeconds(1.0f);
    EXPECT_EQ(cheersOnCamera(), 0) << "not while the tea is still pouring";
    EXPECT_TRUE(praiseBursts(engine()).empty());
    stepSeconds(0.7f);
    ASSERT_TRUE(draggable(kettle)) << "the pour has ended";
    EXPECT_EQ(cheersOnCamera(), 1) << "a cheer on the camera";
    EXPECT_GE(plays("audio/applause_1.wav"), 1) << "and the task sound";
    std::vector<engine::ParticleSystem*> bursts = praiseBursts(engine());
    // Stops the test here if there is no burst, because the lines below index the first one.
    ASSERT_EQ(bursts.size(), 1u) << "one burst of stars";
    EXPECT_GT(bursts[0]->particleCount(), 0) << "that shows";
    Vec3 camera = engine::Camera::main()->sceneObject().worldPosition();
    EXPECT_NEAR(bursts[0]->sceneObject().worldPosition().x, camera.x, 1e-3f) << "in the middle of the view";
    EXPECT_NEAR(bursts[0]->sceneObject().worldPosition().y, camera.y, 1e-3f);

    // Long enough for the burst to die out, and for a second cheer to show up if one pour were
    // praised twice.
    stepSeconds(3);
    EXPECT_EQ(cheersOnCamera(), 1) << "once a pour";
    EXPECT_EQ(praiseCopies(engine()), 0) << "the stars are gone after their burst";
    EXPECT_TRUE(loggedProblems().empty()) << logText();
}

TEST_F(HouseToys, TheSaltShakerTiltsInHalfASecondAndSprinklesWhileHeldAndStandsUpInAFifth) {
    enter("Kitchen Interior");
    lookAt(6);
    engine::SceneObject& shaker = object("Spice Shelf/Point 1/Salt Shaker");
    auto* salt = shaker.find("Salt")->getComponent<engine::ParticleSystem>();
    // Turns an angle of 0 to 360 into a signed one, so 330 reads as -30. A shaker turning the
    // wrong way then gives a negative tilt and fails the check for more than 1, while 150 stays
    // 150.
    auto tilt = [&] {
        float z = shaker.worldEulerAngles().z;
        return z > 180 ? z - 360 : z;
    };
    // Frames stepped until the shaker's tilt is within half a degree of `angle` (at most 2 s).
    auto framesUntilTilted = [&](float angle) {
        // Steps before it looks, so the smallest answer is 1. If the tilt never arrives the answer
        // is -1, which lies outside both ranges expected below.
        for (int frames = 1; frames <= 120; ++frames) {
            step();
            if (std::abs(tilt() - angle) < 0.5f) return frames;
        }
        return -1;
    };
    Vec2 grab = shaker.worldPosition().xy() + Vec2{0, 0.7f};
    press(at(grab.x, grab.y));
    step();
    move(at(grab.x + 0.5f, grab.y + 1));
    step();
    EXPECT_GT(tilt(), 1) << "it turns the short way, to the left";
    EXPECT_LT(tilt(), 150);
    // The two steps since the press are already spent, so 28 more make the 30 frames of half a
    // second.
    EXPECT_NEAR(framesUntilTilted(150), 28, 1) << "tipped over in half a second (30 frames from the press)";
    EXPECT_TRUE(salt->isPlaying());
    engine::AudioSource* loop = SoundManager::instance->loopSource.get();
    EXPECT_TRUE(loop->isPlaying());
    EXPECT_EQ(loop->clip()->path, "audio/shake.wav");
    move(at(grab.x + 2.5f, grab.y - 3));  // over the floor, where it falls with its tilt
    step();
    release(at(grab.x + 2.5f, grab.y - 3));
    // The wait of 0.05 s is 3 frames and the turn of 0.2 s is 12, together 15, which is within the
    // 16 give or take 1 allowed here.
    EXPECT_NEAR(framesUntilTilted(0), 16, 1)
        << "upright a fifth of a second after the release's 0.05 s wait, as it falls";
    EXPECT_FALSE(salt->isEmitting());
    EXPECT_FALSE(loop->isPlaying());
}

TEST_F(HouseToys, AGuitarOrADrumInAHandMakesTheCharacterPlayUntilItIsTakenAway) {
    struct Case {
        const char* instrument;
        const char* state;
    };
    // The room is entered anew for each instrument, so the references are fetched inside the loop,
    // after enter.
    for (Case c : {Case{"Guitar", "PlayGuitar"}, Case{"Baja", "PlayBaja"}}) {
        SCOPED_TRACE(c.instrument);
        enter("Bedroom Interior");
        engine::SceneObject& grandma = object("Grandma");
        engine::SceneObject& thing = object(c.instrument);
        engine::SceneObject& hand = object("Grandma/Bones/Hips/Spine/RightArm_1/RightArm_3/Right Hand");
        lookAt(std::string(c.instrument) == "Guitar" ? -3 : 4);
        EXPECT_NE(state(grandma), c.state) << "nothing plays at the start";
        stepSeconds(0.2f);
        // She starts in some state other than this one, so finding her in it at the end shows that
        // taking the instrument away put her there.
        EXPECT_NE(state(grandma), "Ideal Position");
        // Centres the view halfway between the instrument and the hand, so both ends of the drag
        // are equally far from its middle.
        lookAt((thing.worldPosition().x + hand.worldPosition().x) / 2);
        carry(thing, hand.worldPosition().xy(), {0, 0.4f});
        ASSERT_EQ(thing.parent(), hand.find("Point"));
        EXPECT_EQ(state(grandma), c.state);
        stepSeconds(1);
        EXPECT_EQ(state(grandma), c.state) << "it goes on playing";
        // Taken by the middle of its collider, wherever the playing hand holds it.
        Vec2 middle = thing.getComponent<engine::Collider2D>()->bounds().center.xy() - thing.worldPosition().xy();
        // The grab offset was measured after a second of playing, from where the instrument is
        // now; a fixed offset like the 0.4 above might miss it in the moving hand.
        carry(thing, grandma.worldPosition().xy() + Vec2{2.5f, -0.6f}, middle);
        ASSERT_NE(thing.parent(), hand.find("Point"));
        EXPECT_EQ(state(grandma), "Ideal Position");
    }
}

}  // namespace
}  // namespace playhouse::testing
