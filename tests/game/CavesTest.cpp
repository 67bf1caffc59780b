// The caves and the playground as places of the map: reached from their map screens, left with
// the back key, and remembering what the child moved; and the caves' toys played the real way.

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>

#include "engine/particles/ParticleSystem.h"
#include "engine/platform/Platform.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/MainScript.h"
#include "game/furniture/ItemDrag.h"
#include "game/interaction/Interactable.h"
#include "tests/game/RealSceneFixture.h"

namespace playhouse::testing {
namespace {

using engine::Vec2;
using engine::Vec3;

using Caves = RealSceneFixture;

// Runs the whole round trip for three places: open the map, go in, leave with the back key, and
// look for the saved file. Each case needs the previous one to have finished, because enter()
// starts from whatever scene is loaded then.
TEST_F(Caves, EachPlaceIsReachedFromItsMapScreenAndLeftWithTheBackKey) {
    struct Case {
        const char* map;
        const char* target;  // tapped on the map first ("" for a sign on the map's canvas)
        const char* button;  // then this button leads in
        const char* place;
    };
    for (Case c : {Case{"Jungle Map 3", "Lion Cave", "Lion Cave Canvas/Lion Cave Button", "Lion Cave"},
                   Case{"Jungle Map 3", "Dragon Cave", "Dragon Cave Canvas/Dragon Cave Button", "Dragon Cave"},
                   Case{"Jungle Map 2", "", "Canvas/Playground Sign", "Playground"}}) {
        SCOPED_TRACE(c.place);
        enter(c.map);
        // An empty target begins with the terminating zero, so this test is false and the
        // Playground case skips the first tap; its sign stands on the canvas from the start.
        if (*c.target) {
            tap(screenOf(object(c.target).worldPosition()));
            step();
        }
        engine::SceneObject& button = object(c.button);
        Vec3 p = button.worldPosition();
        // The cave buttons are tapped through their world position. The sign is tapped at the
        // fixed screen point (1204, 412) instead, and p is not used for it.
        tap(*c.target ? screenOf(p) : Vec2{684 + 520, 512 - 100});
        // An assertion rather than an expectation: the back key and the file check below make
        // sense only once the place is loaded.
        ASSERT_TRUE(stepUntilScene(c.place, 8)) << "through the loading screen";
        step(2);
        EXPECT_TRUE(loggedProblems().empty()) << logText();
        backKey();
        EXPECT_TRUE(stepUntilScene(c.map, 2));
        EXPECT_TRUE(std::filesystem::exists(engine::Platform::dataDirectory() / (std::string(c.place) + ".dat")))
            << "the place was saved on the way out";
    }
}

// Drags one thing per place, leaves by the back key, enters again and compares positions. The
// reference is where the thing stood half a second after the drop, not the drop point, so any
// settling after the release does not count as an error.
TEST_F(Caves, AThingMovedInAPlaceIsWhereItWasLeftAfterTheMap) {
    struct Case {
        const char* place;
        const char* map;  // where the back key leads
        const char* thing;
        float view;  // the camera's x while the thing is carried
        Vec2 to;
    };
    for (Case c : {Case{"Lion Cave", "Jungle Map 3", "Bone", 0, {-3.5f, -3.6f}},
                   Case{"Dragon Cave", "Jungle Map 3", "Crystal", 0, {-1.2f, -3.8f}},
                   Case{"Playground", "Jungle Map 2", "Paper Plane", 4, {6.0f, -3.6f}}}) {
        SCOPED_TRACE(c.place);
        enter(c.place);
        lookAt(c.view);
        Vec3 from = object(c.thing).worldPosition();
        dragWorld(from.xy() + Vec2{0, 0.3f}, c.to, 8);
        stepSeconds(0.5f);
        Vec3 left = object(c.thing).worldPosition();
        // Without this check a drag that missed the thing would pass: it would stand at its first
        // position both before and after the visit to the map.
        ASSERT_GT(std::abs(left.x - from.x), 0.5f) << "it was moved";
        backKey();
        ASSERT_TRUE(stepUntilScene(c.map, 2));
        enter(c.place);
        stepSeconds(1.2f);
        EXPECT_NEAR(object(c.thing).worldPosition().x, left.x, 1e-3f);
        EXPECT_NEAR(object(c.thing).worldPosition().y, left.y, 1e-3f);
    }
}

TEST_F(Caves, ThingsToCarryKeepTheirSizeInTheFinger) {
    // The drag sets a carried thing's scale from its height; a thing drawn big or small by its
    // scale alone would shrink or grow as soon as it is picked up, and keep that size once down.
    struct Case {
        const char* place;
        const char* thing;
    };
    for (Case c :
         {Case{"Dragon Cave", "Gold Coin"}, Case{"Dragon Cave", "Crystal"}, Case{"Playground", "Paper Plane"}}) {
        SCOPED_TRACE(c.thing);
        enter(c.place);
        lookAt(object(c.thing).worldPosition().x);
        // The width of the world bounds includes the object's scale, so it shows a change of size
        // whichever way the scale was set. The pointer belongs to this scene and is fetched again
        // for each case.
        auto* picture = object(c.thing).getComponent<engine::SpriteRenderer>();
        float atRest = picture->worldBounds().size.x;
        Vec2 from = object(c.thing).worldPosition().xy() + Vec2{0, 0.2f};
        press(at(from.x, from.y));
        step();
        // Six moves of 0.2 carry the thing 1.2 to the right, slightly raised. The release below
        // uses the same end point, so letting go adds no further movement.
        for (int i = 1; i <= 6; ++i) {
            move(at(from.x + 0.2f * i, from.y + 0.3f));
            step();
        }
        float held = picture->worldBounds().size.x;
        release(at(from.x + 1.2f, from.y + 0.3f));
        stepSeconds(1);
        // While held, some shrinking with height is allowed: a picture 1.0 wide may measure
        // between 0.8 and 1.05. Once down it must be back within 5 percent, 0.95 to 1.05.
        EXPECT_GT(held, 0.8f * atRest);
        EXPECT_LT(held, 1.05f * atRest);
        EXPECT_NEAR(picture->worldBounds().size.x, atRest, 0.05f * atRest) << "once let go";
    }
}

// On the first visit (no state file yet) the loose gold coin and crystal on the cave's floor are
// drawn by their height: |trunc(100 x half the background's height) - trunc(100 x y)| on
// "Default", in front of what stands higher up.
TEST_F(Caves, OnTheFirstVisitTheLooseThingsAreDrawnByTheirHeight) {
    enter("Dragon Cave");
    for (const char* name : {"Gold Coin", "Crystal"}) {
        SCOPED_TRACE(name);
        engine::SceneObject& thing = object(name);
        // Both products are truncated before the subtraction. With a half height of 5 and a thing
        // at y -3.5 this gives |500 - (-350)| = 850; at y -3 it gives 800, so the lower thing is
        // drawn in front.
        const int expected = std::abs(static_cast<int>(std::trunc(MainScript::maxHeightFromCenter * 100.0f)) -
                                      static_cast<int>(std::trunc(thing.worldPosition().y * 100.0f)));
        EXPECT_EQ(thing.getComponent<Interactable>()->GetLowesetSortingOrder(), expected);
        EXPECT_EQ(thing.getComponent<engine::SpriteRenderer>()->sortingLayerName, "Default");
    }
}

TEST_F(Caves, TheDragonsSwapLedgesWithAPopAtEachTap) {
    enter("Dragon Cave");
    engine::SceneObject& first = object("dragon 1");
    // Taken once, while the first dragon is shown, and used for both taps: the second tap must
    // work at the same spot although the other dragon is now the active one.
    Vec2 onThem = first.worldPosition().xy() + Vec2{0.2f, 1.4f};
    tapWorld(onThem);
    step();
    EXPECT_FALSE(first.activeSelf());
    engine::SceneObject& other = object("dragon 2");
    // The count of plays adds up over the test: one after the first tap, two after the second, and
    // still two after the tap on the rock.
    EXPECT_EQ(plays("audio/dragon_pop.wav"), 1);
    tapWorld(onThem);
    step();
    EXPECT_TRUE(first.activeSelf());
    EXPECT_FALSE(other.activeSelf());
    EXPECT_EQ(plays("audio/dragon_pop.wav"), 2);
    tapWorld({-11, -2});  // the rock beside them: nothing
    step();
    EXPECT_TRUE(first.activeSelf());
    EXPECT_EQ(plays("audio/dragon_pop.wav"), 2);
}

TEST_F(Caves, TheGoldHeapSpraysCoinsWhereItIsPressed) {
    enter("Dragon Cave");
    lookAt(6);
    engine::SceneObject& heap = object("Gold Heap");
    auto* coins = heap.find("Coins")->getComponent<engine::ParticleSystem>();
    // Two presses on either side of the heap's middle. Coins that sprayed from a fixed point could
    // match at most one of them, so the particle system has to move at each press.
    for (float dx : {-1.2f, 0.9f}) {
        Vec2 p = heap.worldPosition().xy() + Vec2{dx, 0};
        tapWorld(p);
        step();
        EXPECT_TRUE(coins->isPlaying());
        EXPECT_NEAR(coins->sceneObject().worldPosition().x, p.x, 1e-3f);
        EXPECT_NEAR(coins->sceneObject().worldPosition().y, p.y, 1e-3f);
    }
    EXPECT_EQ(plays("audio/coins.wav"), 2) << "one clink a press";
    // Particles are counted a few frames after the press, which gives the system time to emit;
    // right after the press only its playing state and position are checked.
    step(6);
    EXPECT_GT(coins->particleCount(), 0);
}

TEST_F(Caves, TheCheerButtonCheersAndSparklesWhereItStandsAndSaysWhichSparkles) {
    enter("Lion Cave");
    Vec3 button = object("Cheer Canvas/Cheer").worldPosition();
    // The view is aimed 4 units to the right of the button, so sparkles placed in the middle of
    // the view instead of at the button would miss the x check.
    lookAt(button.x + 4);
    auto* sparkles = object("Cheer Sparkles").getComponent<engine::ParticleSystem>();
    tapWorld(button.xy());
    step();
    EXPECT_EQ(plays("audio/hooray.wav"), 1);
    EXPECT_TRUE(sparkles->isPlaying());
    EXPECT_NEAR(sparkles->sceneObject().worldPosition().x, button.x, 1e-3f);
    EXPECT_NEAR(sparkles->sceneObject().worldPosition().y, button.y, 1e-3f);
    // std::count compares whole lines, so the log must hold exactly one line with this text and
    // nothing added to it.
    EXPECT_EQ(std::count(logLines().begin(), logLines().end(), "particles Cheer Sparkles"), 1) << logText();
}

// Follows one press from start to end: held, shaken, let go, faded and home. The order matters,
// since the sound is checked once in the middle of its fade and once after it.
TEST_F(Caves, TheRattleShakesWhileHeldAndSpringsBackToItsRock) {
    enter("Lion Cave");
    lookAt(6);
    engine::SceneObject& rattle = object("Rattle");
    Vec3 home = rattle.worldPosition();
    auto* drag = rattle.getComponent<ItemDrag>();
    press(at(home.x, home.y));
    step();
    EXPECT_TRUE(drag->isColide);
    // Six moves take the rattle 3 to the left and 1.8 up, well away from home, so the position
    // checks at the end prove that it came back.
    for (int i = 1; i <= 6; ++i) {
        move(at(home.x - 0.5f * i, home.y + 0.3f * i));
        step();
    }
    EXPECT_TRUE(object("Rattle/Ring").activeSelf()) << "its ring shows while held";
    EXPECT_TRUE(object("Rattle/Stars").getComponent<engine::ParticleSystem>()->isPlaying());
    engine::AudioSource* shake = drag->audioOnInteraction.get();
    EXPECT_TRUE(shake->isPlaying());
    EXPECT_EQ(plays("audio/cloth.wav"), 1) << "the scene's drag sound";
    release(at(home.x - 3, home.y + 1.8f));
    step();
    EXPECT_FALSE(object("Rattle/Stars").getComponent<engine::ParticleSystem>()->isPlaying())
        << "the stars stop at once";
    // A quarter of a second after the release the sound must still play, but more quietly. Another
    // 0.3 s later, 0.55 s in all, it must have stopped and the rattle must be on its rock.
    stepSeconds(0.25f);
    EXPECT_TRUE(shake->isPlaying()) << "fading out, not cut";
    EXPECT_LT(shake->volume(), 1);
    stepSeconds(0.3f);
    EXPECT_FALSE(shake->isPlaying());
    EXPECT_NEAR(rattle.worldPosition().x, home.x, 1e-3f);
    EXPECT_NEAR(rattle.worldPosition().y, home.y, 1e-3f);
    EXPECT_FALSE(rattle.find("Ring")->activeSelf());
}

}  // namespace
}  // namespace playhouse::testing
