// The small reactions in small play scenes, where their edge cases show: praise with empty lists,
// hiding and pulsing helpers, blinking, a sound-and-sparkle button with nothing to play, a
// kettle with nowhere to go back to, and a drag item that jumps back.

#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"
#include "game/furniture/ItemsDrag.h"
#include "game/interaction/Interactable.h"
#include "game/interaction/Kattle.h"
#include "game/shell/BlinkEffect.h"
#include "game/shell/GeneralFunctions.h"
#include "game/shell/SoundParticlesController.h"
#include "tests/game/PlaySceneFixture.h"

namespace playhouse::testing {
namespace {

using engine::Vec3;

// Builds a tiny scene for each test, calls one helper or makes one drag, then reads the result
// from sprites, colliders, tweens, the audio log and the text log. The tests favour the cases with
// little to work on: empty lists, a null object, no clip, no free place. Scenes are put together
// as JSON text by spriteObject and the fixture's draggableJson; what is passed as extra goes
// inside the components list, so it must begin with a comma. GeneralFunctions is reached through
// its static instance, which is read only after a scene holding one has been loaded.
std::string spriteObject(const std::string& name, engine::Vec2 p, const std::string& extra = "") {
    return R"({"name": ")" + name + R"(", "position": [)" + std::to_string(p.x) + ", " + std::to_string(p.y) +
           R"(], "components": [{"class": "SpriteRenderer", "sprite": "art/kitchen/apple.svg", "sortingOrder": 50},
             {"class": "BoxCollider2D", "size": [1, 1]})" + extra + "]}";
}

class ToyParts : public PlaySceneFixture {};

TEST_F(ToyParts, PraiseWithEmptyListsPlaysNothingAndBreaksNothing) {
    struct Case {
        const char* fields;
        int plays;
        int sparkles;
    };
    // Emits nothing by itself: no start on awake, no steady emission, one burst of 5. A copy that
    // plays is over after about 0.2 + 0.3 = 0.5 seconds, well inside the 2 seconds waited below.
    const std::string sparkle = R"({"name": "Sparkle", "components": [{"class": "ParticleSystem", "playOnAwake": false,
        "looping": false, "duration": 0.2, "startLifetime": 0.3, "emissionRate": 0, "bursts": [{"time": 0, "count": 5}]}]})";
    for (Case c : {Case{"", 0, 0}, Case{R"(, "soundsAppreciation": ["audio/cheer.wav"])", 1, 0},
                   Case{R"(, "particlesAppreciation": ["Sparkle"])", 0, 1},
                   Case{R"(, "soundsAppreciation": ["audio/cheer.wav"], "taskSounds": ["Task"], "particlesAppreciation": ["Sparkle"])", 2, 1}}) {
        SCOPED_TRACE(c.fields);
        // The log is shared by the whole run, so without this the plays of the earlier cases would
        // be counted again.
        engine::AudioLog::clear();
        // The Task source does not play on awake; otherwise yum.wav would be logged even when
        // praise plays nothing.
        loadPlayScene(sparkle + R"(, {"name": "Task", "components": [{"class": "AudioSource", "clip": "audio/yum.wav", "playOnAwake": false}]},
            {"name": "Praise", "components": [{"class": "GeneralFunctions")" + std::string(c.fields) + "}]}");
        GeneralFunctions* praise = GeneralFunctions::instance.get();
        ASSERT_NE(praise, nullptr);
        praise->yahoo();
        praise->randomSound();
        step();
        // With the cheer alone yahoo gives 1 play and randomSound another, so 2. With the task
        // sound as well it is 2 + 1 = 3, and with no sounds it stays 0 because randomSound has
        // nothing to choose from.
        int expected = c.plays + (c.plays > 0 ? 1 : 0);  // randomSound plays the clip once more
        EXPECT_EQ(plays("audio/cheer.wav") + plays("audio/yum.wav"), expected);
        // The 1 is the Sparkle object of the scene itself, which remains as the pattern for the
        // copies.
        EXPECT_EQ(static_cast<int>(engine().findComponents<engine::ParticleSystem>().size()), 1 + c.sparkles)
            << "a copy of the sparkle bursts at the camera";
        stepSeconds(2);
        EXPECT_EQ(engine().findComponents<engine::ParticleSystem>().size(), 1u) << "and goes once it has burst";
        EXPECT_TRUE(loggedProblems().empty()) << logText();
    }
}

TEST_F(ToyParts, HelpersHideByAlphaAndPulseByScale) {
    loadPlayScene(spriteObject("Star", {1, 1}) + R"(, {"name": "Praise", "components": [{"class": "GeneralFunctions"}]})");
    GeneralFunctions& helpers = *GeneralFunctions::instance;
    engine::SceneObject& star = object("Star");
    helpers.objectVisibility(&star, 0);
    EXPECT_EQ(star.getComponent<engine::SpriteRenderer>()->color.a, 0);
    EXPECT_TRUE(star.getComponent<engine::Collider2D>()->enabled()) << "hidden, but still there to be touched";
    // Hiding and touch are separate switches: objectVisibility changed only the alpha, and this
    // call alone turns the collider off.
    helpers.turnColider(&star, 0);
    EXPECT_FALSE(star.getComponent<engine::Collider2D>()->enabled());
    helpers.objectBlink(&star, 1);
    // A second call does not replace the first pulse but adds another, so callers that repeat it
    // pile up tweens.
    helpers.objectBlink(&star, 1);
    EXPECT_EQ(engine::tweenCount(star), 2) << "two pulses on the same object";
    helpers.objectBlink(&star, 0);
    EXPECT_EQ(engine::tweenCount(star), 2) << "switching it off whitens the sprites but leaves the pulse";
    EXPECT_EQ(star.getComponent<engine::SpriteRenderer>()->color, engine::Color::white());
    helpers.objectVisibility(nullptr, 1);  // nothing to change: nothing happens
}

TEST_F(ToyParts, ABlinkStaysInEachStateBetweenNoTimeAndOneSecond) {
    loadPlayScene(spriteObject("Eyes", {0, 0}, R"(, {"class": "BlinkEffect"})"));
    auto* blink = object("Eyes").getComponent<BlinkEffect>();
    auto* sprite = object("Eyes").getComponent<engine::SpriteRenderer>();
    int changes = 0;
    // Read before the first frame, so a change in that very frame is counted too.
    float alpha = sprite->color.a;
    for (int frame = 0; frame < 600; ++frame) {
        step();
        EXPECT_GE(blink->lastWait(), 0);
        EXPECT_LE(blink->lastWait(), 1);
        if (sprite->color.a != alpha) ++changes;
        alpha = sprite->color.a;
        // Exact values on purpose: the blink switches between hidden and shown and has no fade in
        // between.
        EXPECT_TRUE(alpha == 0 || alpha == 1);
    }
    // Even if each wait lasted the full second, ten seconds would hold about ten changes; shorter
    // waits only give more.
    EXPECT_GE(changes, 10) << "ten seconds of blinking";
}

TEST_F(ToyParts, ASoundAndSparkleButtonWithNothingSetDoesNothing) {
    // The source is set to loop and to play on awake, the opposite of what the button wants, so
    // the check below shows that the controller turns the loop off itself. No clip and no
    // particles are given.
    loadPlayScene(R"({"name": "Button", "components": [{"class": "AudioSource", "playOnAwake": true, "loop": true},
        {"class": "SoundParticlesController"}]})");
    auto* button = object("Button").getComponent<SoundParticlesController>();
    auto* source = object("Button").getComponent<engine::AudioSource>();
    EXPECT_FALSE(source->loop());
    button->PlayEffect();
    step();
    EXPECT_FALSE(source->isPlaying());
    EXPECT_TRUE(loggedProblems().empty()) << logText();
}

TEST_F(ToyParts, AKettleWithEveryPlaceTakenStaysOnTheCupButBothCanBeCarriedAgain) {
    loadPlayScene(draggableJson("Cup", {0, 0}) + "," + draggableJson("Kettle", {3, 0}) + "," +
                  draggableJson("Apple", {-3, 0}, "[]", 0, "", "art/kitchen/apple.svg") + R"(,
        {"name": "Spot", "position": [-3, 0]})");
    // Sharing a position with the spot is not enough: the apple becomes its child, and that is
    // what makes the spot count as taken.
    object("Apple").setParent(&object("Spot"));
    auto& kettle = object("Kettle").addComponent<Kattle>();
    kettle.placingAreas = {&object("Spot")};
    kettle.cup = &object("Cup");
    // Both are locked first, so the checks below can pass only if AfterAnimation unlocks them. It
    // is called directly, without playing the pouring.
    object("Kettle").getComponent<Interactable>()->isAllowToDrag = false;
    object("Cup").getComponent<Interactable>()->isAllowToDrag = false;
    kettle.AfterAnimation();
    EXPECT_TRUE(object("Kettle").getComponent<Interactable>()->isAllowToDrag);
    EXPECT_TRUE(object("Cup").getComponent<Interactable>()->isAllowToDrag);
    EXPECT_EQ(object("Kettle").parent(), nullptr) << "it stays where it poured";
    // The message has to be in the log, yet not among the problems checked next, so it must stay
    // below the level of a warning.
    EXPECT_TRUE(logContains("every place of the kettle is taken"));
    EXPECT_TRUE(loggedProblems().empty()) << "ordinary play, no warning: " << logText();
}

TEST_F(ToyParts, APieceThatDoesNotFlyJumpsBackAtOnceAtItsHeldScale) {
    loadPlayScene(spriteObject("Piece", {1, 0}, R"(, {"class": "ItemsDrag", "originalScale": [1, 1, 1], "isAssembling": true})"));
    engine::SceneObject& piece = object("Piece");
    piece.setLocalScale({0.6f, 0.6f, 1});  // assembled smaller than it is held
    dragWorld({1, 0}, {-2, 2}, 6);
    // No step between the drop and this check: a piece that glided home would still be on its way
    // here.
    EXPECT_NEAR(piece.worldPosition().x, 1, 1e-4f) << "back at once";
    EXPECT_NEAR(piece.worldPosition().y, 0, 1e-4f);
    // The piece was 0.6 in size before the drag and its originalScale is 1, so 1 is expected: the
    // drop does not bring back the scale it had when it was picked up.
    EXPECT_NEAR(piece.localScale().x, piece.getComponent<ItemsDrag>()->originalScale.x, 1e-4f) << "not the assembled scale";
    EXPECT_TRUE(piece.getComponent<engine::Collider2D>()->enabled());
}

}  // namespace
}  // namespace playhouse::testing
