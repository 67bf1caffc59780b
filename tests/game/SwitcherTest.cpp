// Switchers and state changers in small play scenes: a lamp, running water, a flame's burst,
// curtains and a television, each tapped the way a child would.

#include "engine/anim/AnimationController.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Reflection.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "game/characters/CameraController.h"
#include "game/furniture/StateChangerObject.h"
#include "game/furniture/SwitcherObject.h"
#include "tests/game/PlaySceneFixture.h"

namespace playhouse::testing {
namespace {

// A lamp whose light is its child; the glow on the wall is an object of its own that the scene
// shows lit already.
std::string lamp(const std::string& switcherExtras = "") {
    // The extras are pasted inside the SwitcherObject's braces after its last field, so they must
    // begin with a comma, as in the isAlreadyOn test. Light starts inactive and Glow does not,
    // which gives the two targets different states before the first tap.
    return R"({"name": "Lamp", "position": [2, 2],
      "components": [{"class": "SpriteRenderer", "sprite": "art/kitchen/mug.svg", "sortingOrder": 50},
                     {"class": "BoxCollider2D", "size": [1.2, 1.2]},
                     {"class": "SwitcherObject", "arrayOfToTurnOn": ["Lamp/Light", "Glow"], "tappingSound": "audio/button.wav")" +
           switcherExtras + R"(}],
      "children": [{"name": "Light", "active": false,
                    "components": [{"class": "SpriteRenderer", "sprite": "art/kitchen/plate.svg", "sortingOrder": 40}]}]},
    {"name": "Glow", "position": [2, 3.5]})";
}

// A particle switcher: `looping` water, or a one-shot flame burst of 0.5 s.
std::string effect(bool loopBased) {
    // These fields are pasted into the ParticleSystem below. The burst has an emission rate of 0,
    // so its particles come from the 8 at time 0, and their lifetime of 2 s outlasts the system's
    // 0.5 s; the burst test depends on both.
    std::string system = loopBased ? R"("looping": true, "duration": 1, "emissionRate": 30, "startLifetime": 0.5)"
                                   : R"("looping": false, "duration": 0.5, "emissionRate": 0, "startLifetime": 2,
                                        "bursts": [{"time": 0, "count": 8}])";
    // With playOnAwake false the water waits for the switcher, so any particles in the tests come
    // from a tap.
    return R"({"name": "Tap", "position": [-2, 1],
      "components": [{"class": "SpriteRenderer", "sprite": "art/kitchen/kettle.svg", "sortingOrder": 50},
                     {"class": "BoxCollider2D", "size": [1.4, 1.4]},
                     {"class": "SwitcherObject", "isParticleSystemBased": true, "isParticleLoopBased": )" +
           std::string(loopBased ? "true" : "false") + R"(, "arrayOfParticleSystems": ["Tap/Water"],
                      "tappingSound": "audio/place.wav"}],
      "children": [{"name": "Water", "position": [0, -0.5],
                    "components": [{"class": "ParticleSystem", "playOnAwake": false, )" +
           system + R"(}]}]})";
}

std::string curtains() {
    // The starting picture, the banana, is not in the list, so the first tap is a visible change
    // to entry 0.
    return R"({"name": "Curtains", "position": [-3, 2],
      "components": [{"class": "SpriteRenderer", "sprite": "art/kitchen/banana.svg", "sortingOrder": 50},
                     {"class": "BoxCollider2D", "size": [1.4, 1.4]},
                     {"class": "StateChangerObject", "isSpriteBased": true, "tappingSound": "audio/button.wav",
                      "arrayOfSpritesToChangeWith": ["art/kitchen/apple.svg", "art/kitchen/pear.svg", "art/kitchen/orange.svg"]}]})";
}

std::string television(const std::string& clips = R"(["anim/kitchen/bear_eat.json", "anim/kitchen/bear_idle.json"])") {
    // The clips text must be a whole JSON array. The state changer steps through this list, while
    // the AnimationController has its own list in another order, so the default makes the first
    // tap ask for the eating clip.
    return R"({"name": "Television", "position": [3, -2],
      "components": [{"class": "SpriteRenderer", "sprite": "art/kitchen/banana.svg", "sortingOrder": 50},
                     {"class": "BoxCollider2D", "size": [1.4, 1.4]},
                     {"class": "AnimationController", "clips": ["anim/kitchen/bear_idle.json", "anim/kitchen/bear_eat.json"]},
                     {"class": "StateChangerObject", "tappingSound": "audio/button.wav",
                      "arrayOfAnimatioinClips": )" +
           clips + "}]}";
}

class Switcher : public PlaySceneFixture {
protected:
    // These helpers dereference what they find without a check, so the test must have loaded the
    // matching scene first.
    SwitcherObject& switcher(const std::string& path) { return *object(path).getComponent<SwitcherObject>(); }
    engine::AudioSource& sourceOf(const std::string& path) { return *switcher(path).audioSource(); }
    engine::ParticleSystem& water() { return *object("Tap/Water").getComponent<engine::ParticleSystem>(); }
    // Light is looked up through its parent because it must be found while inactive too.
    bool lit() { return object("Lamp").find("Light")->activeSelf(); }
    // Relies on the engine's find() not returning an object that is switched off: a null result is
    // read as dark.
    bool glowing() { return engine().find("Glow") != nullptr; }
    void tapWorld(float x, float y) { tap(at(x, y)); }
};

TEST_F(Switcher, ALampTogglesAllItsObjectsToTheSameStateWithItsSound) {
    loadPlayScene(lamp());
    // touchCount tells what the next tap will do, not the present state: true means the tap
    // switches on, false that it switches off.
    EXPECT_TRUE(switcher("Lamp").touchCount) << "off";
    EXPECT_TRUE(glowing()) << "as the scene left it";
    // The tap sets one state on both targets instead of flipping each: Light goes from off to on,
    // and Glow, already on, stays on. Flipping would darken Glow here.
    tapWorld(2, 2);
    EXPECT_TRUE(lit());
    EXPECT_TRUE(glowing());
    EXPECT_FALSE(switcher("Lamp").touchCount) << "on";
    EXPECT_EQ(plays("audio/button.wav"), 1);
    tapWorld(2, 2);
    EXPECT_FALSE(lit());
    EXPECT_FALSE(glowing()) << "both go off together, whatever each was before";
    EXPECT_EQ(plays("audio/button.wav"), 2);
    // The collider is 1.2 wide around x = 2 and ends at 2.6, so 4.5 misses it.
    tapWorld(4.5f, 2);  // beside the lamp
    EXPECT_FALSE(lit());
}

TEST_F(Switcher, ALampThatStartsOnGoesOffAtTheFirstTap) {
    // The flag sets the switcher's idea of its state and leaves the objects alone: Light is still
    // inactive in the scene, so it is Glow going dark that shows the first tap switched off.
    loadPlayScene(lamp(R"(, "isAlreadyOn": true)"));
    EXPECT_FALSE(switcher("Lamp").touchCount);
    tapWorld(2, 2);
    EXPECT_FALSE(lit());
    EXPECT_FALSE(glowing());
}

TEST_F(Switcher, APressHoldsTheCameraPanUntilItsRelease) {
    loadPlayScene(lamp());
    engine::Vec3 cameraAt = object("Main Camera").worldPosition();
    press(at(2, 2));
    step();
    EXPECT_TRUE(CameraController::stop);
    // Drags left in steps of 0.5 from x = 2 to x = -1. The lamp's collider ends at 1.4, so from
    // the second move (x = 1) the pointer is off the lamp and the hold has to last without it.
    for (int i = 1; i <= 6; ++i) {
        move(at(2 - i * 0.5f, 2));
        step();
    }
    EXPECT_EQ(object("Main Camera").worldPosition().x, cameraAt.x) << "the lamp's press never pans";
    release(at(-1, 2));
    step();
    // The flag is static and shared, so a release that did not clear it would leave the camera
    // stuck for good.
    EXPECT_FALSE(CameraController::stop);
}

TEST_F(Switcher, RunningWaterAndItsSoundGoOnUntilTheNextTap) {
    loadPlayScene(effect(true));
    tapWorld(-2, 1);
    step(30);
    engine::AudioSource& source = sourceOf("Tap");
    EXPECT_TRUE(water().isEmitting());
    EXPECT_TRUE(source.isPlaying());
    // The scene text gives Tap no AudioSource, so the source, its loop flag and the volume of 0.3
    // are not set by the scene.
    EXPECT_TRUE(source.loop()) << "the switcher's own source loops";
    EXPECT_FLOAT_EQ(source.volume(), 0.3f);
    EXPECT_EQ(source.clip()->path, "audio/place.wav");
    EXPECT_FALSE(switcher("Tap").touchCount);

    tapWorld(-2, 1);
    EXPECT_FALSE(water().isEmitting());
    EXPECT_FALSE(source.isPlaying());
    // Switching off also takes the clip away, so a stopped source holds nothing that could be
    // started again.
    EXPECT_EQ(source.clip(), nullptr);
    EXPECT_TRUE(switcher("Tap").touchCount);
}

TEST_F(Switcher, ABurstStopsItsSoundAfterItsTimeAndEveryTapBurstsAgain) {
    loadPlayScene(effect(false));
    engine::AudioSource& source = sourceOf("Tap");
    tapWorld(-2, 1);
    EXPECT_EQ(water().particleCount(), 8);
    EXPECT_TRUE(source.isPlaying());
    // Unlike looping water, a burst does not flip the flag: it ends by itself, so there is no off
    // state for a tap to reach.
    EXPECT_TRUE(switcher("Tap").touchCount) << "stays ready for the next burst";
    // This check and the next one sit just before and just after the 0.5 s mark, so a sound that
    // stops too early or too late fails one of them.
    step(27);  // 0.48 s after the tap
    EXPECT_TRUE(source.isPlaying());
    step(2);
    EXPECT_FALSE(source.isPlaying()) << "stopped after the system's 0.5 s";
    EXPECT_EQ(source.clip(), nullptr);

    // Two bursts 0.3 s apart: the second one's sound lasts its own 0.5 s.
    tapWorld(-2, 1);
    step(16);
    tapWorld(-2, 1);
    // Three bursts of 8 make 24: the one from the first part of the test is also still in the air,
    // since particles live for 2 s.
    EXPECT_EQ(water().particleCount(), 24) << "a new burst while the last particles still fly";
    // By now the first burst's 0.5 s is over and the second's is not. A stop left over from the
    // first tap would have cut the sound here, so each tap has to restart the wait.
    step(20);  // 0.57 s after the first of the two
    EXPECT_TRUE(source.isPlaying());
    step(10);
    EXPECT_FALSE(source.isPlaying());
}

TEST_F(Switcher, CurtainsCycleThroughTheirPicturesAndWrap) {
    loadPlayScene(curtains());
    // Reads the sprite again at each call, so it gives the picture after the latest tap.
    auto shown = [&] { return object("Curtains").getComponent<engine::SpriteRenderer>()->sprite->path; };
    const char* expected[] = {"art/kitchen/apple.svg", "art/kitchen/pear.svg", "art/kitchen/orange.svg",
                              "art/kitchen/apple.svg", "art/kitchen/pear.svg"};
    for (const char* e : expected) {
        tapWorld(-3, 2);
        EXPECT_EQ(shown(), e);
    }
    EXPECT_EQ(plays("audio/button.wav"), 5);
    // Here touchCount is the index of the next picture: five taps show entries 0, 1, 2, 0, 1,
    // which leaves 2.
    EXPECT_EQ(object("Curtains").getComponent<StateChangerObject>()->touchCount, 2);
}

TEST_F(Switcher, ATelevisionPlaysItsClipsInTurn) {
    loadPlayScene(television());
    auto* controller = object("Television").getComponent<engine::AnimationController>();
    // These are state names, not file names: bear_eat.json plays as EatNow. Two clips and three
    // taps make the last one check the wrap to entry 0.
    const char* expected[] = {"EatNow", "Idle", "EatNow"};
    for (const char* e : expected) {
        tapWorld(3, -2);
        EXPECT_EQ(controller->currentState(), e);
    }
}

TEST_F(Switcher, AStateAlreadyPlayingCarriesOnWhenItsEntryIsTappedAgain) {
    // Two entries of the same clip: the second tap asks for the state that is playing.
    loadPlayScene(television(R"(["anim/kitchen/bear_eat.json", "anim/kitchen/bear_eat.json"])"));
    auto* controller = object("Television").getComponent<engine::AnimationController>();
    tapWorld(3, -2);
    ASSERT_EQ(controller->currentState(), "EatNow");
    // Lets the state run past 0.1 s first; without that, a restart to 0 could not be told from
    // carrying on.
    step(10);
    float before = controller->stateTime();
    ASSERT_GT(before, 0.1f);
    tapWorld(3, -2);
    EXPECT_EQ(controller->currentState(), "EatNow");
    // At least, not equal, which leaves room for time that passes during the tap itself.
    EXPECT_GE(controller->stateTime(), before) << "the state carries on, not from its start";
}

}  // namespace
}  // namespace playhouse::testing
