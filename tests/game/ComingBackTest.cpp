// Coming back to a place as it was left: after the back key, and after the app went to the
// background (where a phone may end it without asking). The switchers and state changers come
// back quietly, without the taps' sounds and without holding the camera pan.

#include <algorithm>
#include <functional>

#include "engine/anim/AnimationController.h"
#include "engine/audio/AudioSystem.h"
#include "engine/platform/Platform.h"
#include "engine/render/MeshSprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "game/characters/CameraController.h"
#include "game/characters/CharacterManager.h"
#include "game/characters/ClothAttacherObjects.h"
#include "game/interaction/AttacherObjects.h"
#include "game/persistence/StateSaverAndLoader.h"
#include "nrbf/SceneStateFile.h"
#include "tests/game/RealSceneFixture.h"

namespace playhouse::testing {
namespace {

using engine::Vec2;
using engine::Vec3;

class ComingBack : public RealSceneFixture {
protected:
    enum class Way { BackKey, Closing, KilledInTheBackground };
    static const char* describe(Way way) {
        return way == Way::BackKey   ? "the back key"
               : way == Way::Closing ? "the program closed"
                                     : "killed in the background";
    }
    // Leaves the place (by the back key; or the program is asked to close, or goes to the
    // background and is ended there, and starts again) and enters it again, its stored state back.
    void leaveAndComeBack(const std::string& scene, Way way = Way::BackKey) {
        if (way == Way::BackKey) {
            backKey();
            step(30);
            ASSERT_NE(engine().activeSceneName(), scene) << "the back key left the place";
        } else {
            if (way == Way::Closing)
                engine().applicationWillClose();
            else
                engine().setInBackground(true);
            // A new start of the program on the same data folder.
            useContentDir(projectContentDir());
        }
        engine::AudioLog::clear();
        enter(scene);
        stepSeconds(1.1f);
    }
    std::string televisionPicture() {
        return object("Television").getComponent<engine::SpriteRenderer>()->sprite->path;
    }
    bool lampLit() { return object("Ceiling Lamp").find("Light")->activeSelf(); }
};

TEST_F(ComingBack, TheBedroomsLampAndTelevisionComeBackQuietlyAndTheFirstSwipePans) {
    enter("Bedroom Interior");
    stepSeconds(1.1f);
    lookAt(6.16f);
    tapWorld({6.9f, 2.62f});  // the lamp on
    tapWorld({11.2f, 1.4f});  // the television: fish,
    tapWorld({11.2f, 1.4f});  // then the rainbow
    ASSERT_TRUE(lampLit());
    ASSERT_EQ(televisionPicture(), "art/bedroom/furniture/tv_rainbow.svg");

    leaveAndComeBack("Bedroom Interior");
    EXPECT_TRUE(lampLit());
    EXPECT_TRUE(object("Ceiling Lamp").find("Lit Shade")->activeSelf());
    EXPECT_EQ(televisionPicture(), "art/bedroom/furniture/tv_rainbow.svg");
    EXPECT_EQ(plays("audio/switch.wav"), 0) << "no click from a lamp nobody touched";
    EXPECT_EQ(plays("audio/change.wav"), 0);
    EXPECT_FALSE(CameraController::stop) << "the restore holds no press";

    // The child's first swipe across the room moves the view.
    const float cameraX = object("Main Camera").worldPosition().x;
    EXPECT_NEAR(cameraX, 6.16f, 0.01f) << "the view as it was left";
    dragWorld({cameraX - 2, 3.8f}, {cameraX + 1, 3.8f});
    step(2);
    EXPECT_LT(object("Main Camera").worldPosition().x, cameraX - 1) << "the first swipe pans";
    tapWorld({6.9f, 2.62f});
    EXPECT_FALSE(lampLit()) << "one tap switches the restored lamp off";
    EXPECT_EQ(plays("audio/switch.wav"), 1);
}

// What a log reader follows of a save and a restore, each line whole, and the second the place
// shows as designed before it is put back: a second of game time, which stands still while the
// settings panel is open.
TEST_F(ComingBack, TheBedroomIsPutBackOneSecondOfPlayAfterItIsEntered) {
    const std::filesystem::path file = engine::Platform::dataDirectory() / "Bedroom Interior.dat";
    auto tapGear = [&] {
        engine::Rect r = object("Setting Panel/Settings Button").getComponent<engine::RectTransform>()->screenRect();
        tap({r.x + r.width / 2, r.y + r.height / 2});
    };
    enter("Bedroom Interior");
    EXPECT_EQ(logLinesEqualTo("Saving Path Name = " + file.string()), 1) << logText();
    stepSeconds(1.1f);
    lookAt(6.16f);
    tapWorld({6.9f, 2.62f});  // the lamp on
    ASSERT_TRUE(lampLit());
    engine::Log::clearCaptured();
    backKey();
    step(30);
    EXPECT_EQ(logLinesEqualTo("State is Saving,..."), 1) << logText();
    EXPECT_TRUE(std::filesystem::exists(file)) << "the place's own file, named after it";

    for (bool settingsOpen : {false, true}) {
        SCOPED_TRACE(settingsOpen ? "the settings panel opened at once" : "left to play");
        enter("Bedroom Interior");
        EXPECT_EQ(logLinesEqualTo("State is Loading,..."), 1) << logText();
        EXPECT_FALSE(lampLit()) << "the designed place first";
        int frames = 1;  // the first frame
        if (settingsOpen) {
            tapGear();  // the panel fans out, then the game stands still
            frames += framesUntil([&] { return engine().timeScale() == 0; });
            step(90);  // a second and a half with the game paused
            EXPECT_FALSE(lampLit()) << "the wait is in game time";
            tapGear();
        }
        frames += framesUntil([&] { return lampLit(); });
        EXPECT_NEAR(frames, 60, 2) << "one second";
        backKey();
        step(30);
    }
}

TEST_F(ComingBack, GoingToTheBackgroundSavesThePlaceAndStopsTimeAndSoundUntilItComesBack) {
    enter("Bedroom Interior");
    stepSeconds(1.1f);
    lookAt(6.16f);
    tapWorld({6.9f, 2.62f});  // the lamp on
    StateSaverAndLoader& saver = *StateSaverAndLoader::instance;
    ASSERT_FALSE(std::filesystem::exists(saver.statePath()));

    // Something moving when the app goes away: a tween of a picture on the wall.
    engine::SceneObject& tv = object("Television");
    const Vec3 tvAt = tv.worldPosition();
    engine::tweenPositionX(tv, tvAt.x + 2, 1.0f);
    step(6);
    const float tvXBefore = tv.worldPosition().x;
    engine().setInBackground(true);
    auto record = nrbf::readMyLevelDataFile(saver.statePath());
    ASSERT_TRUE(record.ok()) << logText();
    EXPECT_EQ(record->arrayOfSwitcherObjectsUsed, std::vector<bool>{false}) << "saved with the lamp on";
    EXPECT_TRUE(engine().system<engine::AudioSystem>().outputPaused());

    const double time = engine().time().time, realTime = engine().time().unscaledTime;
    step(120);
    EXPECT_EQ(engine().time().time, time) << "time stands still in the background";
    EXPECT_EQ(engine().time().unscaledTime, realTime);
    EXPECT_EQ(tv.worldPosition().x, tvXBefore);

    engine().setInBackground(false);
    EXPECT_FALSE(engine().system<engine::AudioSystem>().outputPaused());
    step(6);
    EXPECT_GT(tv.worldPosition().x, tvXBefore) << "and goes on when the app is back";
    EXPECT_TRUE(lampLit()) << "play goes on as it was";
}

// The highest order among the character's own pictures (what it holds left out).
int ownHighest(engine::SceneObject& character) {
    int highest = -1000000;
    for (auto* m : character.getComponentsInChildren<engine::MeshSprite>(true))
        highest = std::max(highest, m->sortingOrder);
    return highest;
}

TEST_F(ComingBack, InTheBedroomOneIsDressedOneLiesInBedAndOneHoldsABalloonAsLeft) {
    for (Way way : {Way::BackKey, Way::Closing, Way::KilledInTheBackground}) {
        SCOPED_TRACE(describe(way));
        useContentDir(projectContentDir());
        enter("Bedroom Interior");
        std::filesystem::remove(StateSaverAndLoader::instance->statePath());
        stepSeconds(1.1f);
        // Leo (in shirt 1) takes the wardrobe's red shirt (shirt 0); his old one lies folded on the floor.
        lookAt(-6);
        carryCharacter("Leo", {-8.5f, -4.3f});
        tapWorld({-8.95f, 1.5f});
        tapWorld({-6.95f, 1.5f});
        step(60);
        const Vec3 leo = object("Leo").worldPosition();
        dragWorld(object("Red Shirt").worldPosition().xy(), leo.xy() + Vec2{0, 1.0f}, 8);
        step(40);
        ASSERT_EQ(object("Leo").getComponent<CharacterManager>()->currentShirtNumber, 0);
        ASSERT_EQ(object("Red Shirt").getComponent<ClothAttacherObjects>()->currentIndexHolding, 1);
        lookAt(object("Bed").worldPosition().x);
        carryCharacter("Papa", object("Bed/Point 1").worldPosition().xy() + Vec2{0.2f, 0.3f});
        step(30);
        lookAt(-2);
        carryCharacter("Mia", {-2, -3.0f});
        step(30);
        engine::SceneObject& hand = *object("Mia").getComponent<CharacterManager>()->arrayOfHands[1];
        const Vec3 balloon = object("Red Balloon").worldPosition();
        lookAt(balloon.x);
        dragWorld(balloon.xy(), hand.worldPosition().xy(), 8);
        step(30);
        ASSERT_EQ(object("Papa").parent(), engine().find("Bed/Point 1"));
        ASSERT_EQ(object("Red Balloon").parent(), hand.child(0));
        ASSERT_GT(object("Red Balloon").getComponent<Interactable>()->GetLowesetSortingOrder(),
                  ownHighest(object("Mia")));

        leaveAndComeBack("Bedroom Interior", way);
        EXPECT_TRUE(loggedProblems().empty()) << logText();
        // Leo wears the red shirt, and his old one is the folded shirt on the floor.
        CharacterManager& dressed = *object("Leo").getComponent<CharacterManager>();
        EXPECT_EQ(dressed.currentShirtNumber, 0);
        EXPECT_TRUE(object("Leo").find("Shirts/Shirt 0")->activeSelf());
        EXPECT_FALSE(object("Leo").find("Shirts/Shirt 1")->activeSelf());
        auto& item = *object("Red Shirt").getComponent<ClothAttacherObjects>();
        EXPECT_EQ(item.currentIndexHolding, 1);
        EXPECT_EQ(object("Red Shirt").getComponent<engine::SpriteRenderer>()->sprite, item.arrayOfFoldedTextures[1]);
        EXPECT_NEAR(object("Red Shirt").worldPosition().y, object("Floor").worldPosition().y, 1e-3) << "on the floor";
        // Papa lies in bed again, under the blanket, eyes shut.
        engine::SceneObject& papa = object("Papa");
        EXPECT_EQ(papa.parent(), engine().find("Bed/Point 1"));
        EXPECT_EQ(papa.getComponent<engine::AnimationController>()->currentState(), "Lie");
        step(30);
        EXPECT_NEAR(papa.find("Bones/Hips")->localEulerAngles().z, 90, 0.5f) << "lying across the bed";
        EXPECT_TRUE(papa.find("SpriteMeshes/Eyelids")->activeSelf());
        EXPECT_GT(object("Blanket").getComponent<engine::SpriteRenderer>()->sortingOrder, ownHighest(papa));
        // Mia holds the balloon in front of her, its string going to where it is.
        engine::SceneObject& held = object("Red Balloon");
        EXPECT_EQ(held.parent(), object("Mia").getComponent<CharacterManager>()->arrayOfHands[1]->child(0));
        EXPECT_GT(held.getComponent<Interactable>()->GetLowesetSortingOrder(), ownHighest(object("Mia")))
            << "in her hand, not behind her";
        ThreadRenderer* thread = held.getComponent<AttacherObjects>()->thread();
        ASSERT_NE(thread, nullptr);
        EXPECT_LT(
            Vec3::distance(thread->arrayOfThreadPoints.back()->worldPosition(), held.find("Tie")->worldPosition()),
            1e-3f);

        // Taken out of bed, Papa stands up as after any drop.
        lookAt(9);
        dragWorld(papa.worldPosition().xy() + Vec2{0, 0.45f}, {6.5f, -3.4f}, 8);
        EXPECT_EQ(papa.getComponent<engine::AnimationController>()->currentState(), "Idle");
    }
}

}  // namespace
}  // namespace playhouse::testing
