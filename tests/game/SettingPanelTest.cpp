// The settings panel in the kitchen (it is in every scene): it fans out and pauses the game,
// switches the music and the vibration, asks before going home, and answers the back key.

#include <cmath>
#include <functional>

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/RigidBody2D.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/core/ItemMover.h"
#include "game/shell/SettingPanel.h"
#include "tests/game/ShellFixture.h"

namespace playhouse::testing {
namespace {

constexpr const char* kGear = "Setting Panel/Settings Button";

class SettingsInTheKitchen : public ShellFixture {
protected:
    // Some tests below call TearDown and SetUp themselves to start afresh for each case. That
    // keeps the calls paired with the ones the test framework makes, so everything a test relies
    // on at its start has to be set up here.
    void SetUp() override {
        ShellFixture::SetUp();
        startAt("Kitchen Interior");
    }
    // Asked for anew on every call, so tests can keep using it after a scene change. It may only
    // be called while a panel exists.
    SettingPanel& panel() { return *SettingPanel::Instance(); }
    // The wait lets the fan-out finish. Tests read the paused state and the places of the buttons
    // straight after this call, and both would be wrong halfway through the opening.
    void openPanel() {
        tapUi(kGear);
        stepSeconds(0.55f);
    }
    engine::AudioSource& music() { return *object("BGSound").getComponent<engine::AudioSource>(); }
    // A position local to the button's parent, so differences between two buttons can be compared
    // directly with the spacing of the slots.
    float y(const std::string& button) { return object("Setting Panel/" + button).localPosition().y; }
};

TEST_F(SettingsInTheKitchen, OpeningPausesTweensAndPhysicsAndSoundAndClosingResumesThem) {
    engine::SceneObject& ball = make("Ball");
    ball.setWorldPosition({2, 3, 0});  // in the air above the plate, clear of the cooker hood
    ball.addComponent<engine::RigidBody2D>();
    ball.addComponent<engine::CircleCollider2D>();
    engine::SceneObject& bear = object("Bear");
    // Ten seconds is far longer than the test takes to open, wait and close, so the tween still
    // has way to go when the game resumes and the bear can be seen moving again.
    engine::tweenPositionX(bear, bear.worldPosition().x + 5, 10);
    step();

    openPanel();
    ASSERT_TRUE(panel().isPaused());
    EXPECT_FLOAT_EQ(engine().timeScale(), 0);
    EXPECT_FLOAT_EQ(engine::AudioListener::volume(), 0);
    EXPECT_TRUE(activeInHierarchy("Setting Panel/Dimmer"));
    EXPECT_TRUE(activeInHierarchy("Setting Panel/Touch Cover"));
    // Read only after the pause has begun, because ball and bear still move while the panel opens.
    // The frames run on for a second below while game time stands at 0.
    float ballY = ball.worldPosition().y, bearX = bear.worldPosition().x;
    stepSeconds(1);
    EXPECT_FLOAT_EQ(ball.worldPosition().y, ballY) << "physics stands still";
    EXPECT_FLOAT_EQ(bear.worldPosition().x, bearX) << "tweens stand still";

    tapUi("Setting Panel/Close Button");
    EXPECT_FLOAT_EQ(engine().timeScale(), 1);
    EXPECT_FLOAT_EQ(engine::AudioListener::volume(), 1);
    EXPECT_FALSE(activeInHierarchy("Setting Panel/Dimmer"));
    // The buttons fold in 0.3 s and answer taps again 0.5 s after the close.
    auto gear = [&] { return object(kGear).getComponent<engine::Button>(); };
    // The steps add up to 0.27, 0.32, 0.45 and 0.50 seconds after the close: just before and just
    // after the fold ends at 0.3, then just before and just at the moment when the buttons answer
    // again at 0.5.
    stepSeconds(0.27f);
    EXPECT_GT(std::abs(y("Close Button") - y("Settings Button")), 0.01f) << "still folding";
    stepSeconds(0.05f);
    EXPECT_NEAR(y("Close Button"), y("Settings Button"), 1e-3) << "the buttons folded back";
    stepSeconds(0.13f);
    EXPECT_FALSE(gear()->interactable) << "the panel rests while it folds";
    stepSeconds(0.05f);
    EXPECT_TRUE(gear()->interactable);
    EXPECT_LT(ball.worldPosition().y, ballY - 0.1f);
    EXPECT_GT(bear.worldPosition().x, bearX);
}

TEST_F(SettingsInTheKitchen, WhileOpenAPressOnTheDimmedKitchenTakesNothing) {
    stepSeconds(1.2f);  // the place is restored
    engine::SceneObject& cup = object("Upper Shelf/Point 1/Red Cup");
    engine::SceneObject& camera = object("Main Camera");
    // Puts the cup in the middle of the view across, so camera and cup share the same x. That is
    // why the check on panning below can compare the camera with the cup's old position.
    camera.setWorldPosition({cup.worldPosition().x, camera.worldPosition().y, camera.worldPosition().z});
    // Works out the screen point at the time of each call, from the middle of the collider, so the
    // press lands on the cup wherever cup and camera are by then.
    auto grab = [&] { return screenOf(cup.getComponent<engine::Collider2D>()->bounds().center); };
    const engine::Vec3 before = cup.worldPosition();
    openPanel();
    const engine::Vec2 from = grab();
    drag(from, from + engine::Vec2{200, -150}, 10);
    step(4);
    EXPECT_EQ(ItemMover::selectedItem, nullptr) << "the cover over the kitchen is no place to take a cup";
    EXPECT_NEAR(engine::Vec3::distance(cup.worldPosition(), before), 0, 1e-4f);
    EXPECT_NEAR(camera.worldPosition().x, before.x, 1e-4f) << "nor to pan";
    EXPECT_TRUE(panel().isPaused());

    // Shut, the same press takes the cup.
    tapUi("Setting Panel/Close Button");
    stepSeconds(0.6f);
    drag(grab(), grab() + engine::Vec2{200, -150}, 10);
    step(4);
    // The counterpart to the check above: the same gesture moves the cup once the panel is shut,
    // so it was the cover that held it still and not a press that missed.
    EXPECT_GT(engine::Vec3::distance(cup.worldPosition(), before), 1);
}

TEST_F(SettingsInTheKitchen, ASecondPressWhileOpeningLeavesThePanelOpenAndPaused) {
    tapUi(kGear);
    // Comes before the fan-out is over. If it counted as a press to close, the panel would be
    // folded and the game running again a second later.
    tapUi(kGear);
    stepSeconds(1);
    EXPECT_TRUE(panel().openMenu);
    EXPECT_TRUE(panel().isPaused());
    EXPECT_FLOAT_EQ(engine().timeScale(), 0);
}

TEST_F(SettingsInTheKitchen, TheButtonsFanOutDownwardsAndTheMenuGivesTheHomeButtonNoSlot) {
    openPanel();
    float gear = y("Settings Button");
    // The slots are 150 apart, counted from the gear: music 1, vibration 2, home 3 and close 4,
    // which gives 4 x 150 = 600. In the menu the home button stays folded on the gear and close
    // moves up to slot 3, 450 away.
    EXPECT_NEAR(y("Music Button"), gear - 150, 1e-3);
    EXPECT_NEAR(y("Vibration Button"), gear - 300, 1e-3);
    EXPECT_NEAR(y("Home Button"), gear - 450, 1e-3);
    EXPECT_NEAR(y("Close Button"), gear - 600, 1e-3);

    tapUi("Setting Panel/Close Button");
    stepSeconds(0.6f);
    startAt("MainMenu");
    openPanel();
    EXPECT_NEAR(y("Home Button"), gear, 1e-3) << "the menu has no way home";
    EXPECT_NEAR(y("Close Button"), gear - 450, 1e-3) << "the close button takes the home button's slot";
}

TEST_F(SettingsInTheKitchen, TheLandscapeLayoutFansOutToTheRight) {
    // Has to be set before the panel opens, since the fan-out is what places the buttons. The
    // spacing stays the same and only the axis and the direction change.
    panel().isGameLandscape = true;
    auto x = [&](const std::string& b) { return object("Setting Panel/" + b).localPosition().x; };
    float gear = x("Settings Button");
    openPanel();
    EXPECT_NEAR(x("Music Button"), gear + 150, 1e-3);
    EXPECT_NEAR(x("Close Button"), gear + 600, 1e-3);
    // Each button's offset is written as it fans out.
    EXPECT_TRUE(logHasRun({"Diff:0", "Diff:150", "Diff:300", "Diff:450"})) << logText();
    EXPECT_TRUE(panel().isPaused());
}

TEST_F(SettingsInTheKitchen, MusicOffSilencesEverySoundAndOnBringsTheMusicBackAtAThird) {
    openPanel();
    tapUi("Setting Panel/Music Button");
    EXPECT_FALSE(SettingPanel::playMusic);
    EXPECT_EQ(object("Setting Panel/Music Button").getComponent<engine::Image>()->sprite, panel().musicOff);
    tapUi("Setting Panel/Close Button");
    // Closing normally brings the volume back to 1, as the first test shows. Here the music switch
    // has the last word, so resuming the game must not undo it.
    EXPECT_FLOAT_EQ(engine::AudioListener::volume(), 0) << "closing with music off keeps everything silent";
    stepSeconds(0.6f);  // the buttons rest while they fold
    openPanel();
    tapUi("Setting Panel/Music Button");
    EXPECT_TRUE(SettingPanel::playMusic);
    // The volume returns as soon as the switch is tapped, while the panel is still open, without
    // waiting for the close.
    EXPECT_FLOAT_EQ(engine::AudioListener::volume(), 1);
    for (auto& source : panel().bgSounds) EXPECT_FLOAT_EQ(source->volume(), 0.3f);
}

TEST_F(SettingsInTheKitchen, TurningVibrationOnVibratesOnceAndOffDoesNot) {
    openPanel();
    // Vibration starts switched on, so the first tap turns it off and must leave the count at 0;
    // the second turns it on and vibrates once.
    tapUi("Setting Panel/Vibration Button");
    EXPECT_FALSE(panel().vibration);
    EXPECT_EQ(engine::Platform::vibrationCount(), 0);
    tapUi("Setting Panel/Vibration Button");
    EXPECT_TRUE(panel().vibration);
    EXPECT_EQ(engine::Platform::vibrationCount(), 1);
}

TEST_F(SettingsInTheKitchen, HomeAsksFirstAndYesGoesToTheMenuWithTimeAndSoundBack) {
    openPanel();
    tapUi("Setting Panel/Home Button");
    ASSERT_TRUE(activeInHierarchy("Setting Panel/Confirmation/Popup"));
    EXPECT_EQ(engine().activeSceneName(), "Kitchen Interior");
    tapUi("Setting Panel/Confirmation/Popup/Card/Yes Button");
    step();
    EXPECT_EQ(engine().activeSceneName(), "MainMenu");
    step();
    EXPECT_FLOAT_EQ(engine().timeScale(), 1);
    EXPECT_FLOAT_EQ(engine::AudioListener::volume(), 1);
    EXPECT_FALSE(panel().openMenu);
    EXPECT_FALSE(activeInHierarchy("Setting Panel/Confirmation/Popup"));
    // The kitchen's panel lives on into the menu, which brings one of its own. Two of them would
    // compete for the same buttons and the same pause, so exactly one may be left.
    EXPECT_EQ(engine().findComponents<SettingPanel>(true).size(), 1u) << "the menu's own panel removed itself";
}

TEST_F(SettingsInTheKitchen, TheBackKeyAsksToGoHomeAndNoResumesTheMusicAndTheSoundOnlyWhenTheSwitchIsOn) {
    for (bool musicOn : {true, false}) {
        SCOPED_TRACE(musicOn ? "music on" : "music off");
        TearDown();  // each case starts the app afresh
        SetUp();
        // The home question answers the back key in a place without a back key of its own.
        engine().destroyNow(object("Back Key"));
        if (!musicOn) {
            openPanel();
            tapUi("Setting Panel/Music Button");
            tapUi("Setting Panel/Close Button");
            stepSeconds(0.6f);
        }
        backKey();
        step();
        ASSERT_TRUE(activeInHierarchy("Setting Panel/Confirmation/Popup"));
        EXPECT_FLOAT_EQ(engine().timeScale(), 0);
        EXPECT_FLOAT_EQ(engine::AudioListener::volume(), 0);
        // The question stops the music source itself as well as setting the volume to 0, so No has
        // two things to bring back. With the switch off it brings back neither, and only time runs
        // on.
        EXPECT_TRUE(music().isPaused());
        tapUi("Setting Panel/Confirmation/Popup/Card/No Button");
        EXPECT_FALSE(activeInHierarchy("Setting Panel/Confirmation/Popup"));
        EXPECT_FLOAT_EQ(engine().timeScale(), 1);
        // The switch silences every sound: with it off, No keeps the app silent.
        EXPECT_FLOAT_EQ(engine::AudioListener::volume(), musicOn ? 1 : 0);
        EXPECT_EQ(music().isPaused(), !musicOn);
    }
}

TEST_F(SettingsInTheKitchen, TheOpenPanelAndTheHomeQuestionEachShadeThePlaceHalfBlack) {
    // Marks a shade that must not be active at all. No alpha is negative, so it cannot be confused
    // with 0, which stands for a shade that is active but fully clear.
    constexpr float kHidden = -1;
    auto tapNo = [this] { tapUi("Setting Panel/Confirmation/Popup/Card/No Button"); };
    struct Case {
        const char* what;
        std::function<void()> play;
        float dimmer;  // alpha of the panel's black dimmer, or kHidden
        float popup;   // alpha of the question's own black shade, or kHidden
    };
    // When the question opens over the panel, the dimmer goes to 0 while the question's own shade
    // is at 0.5. Both at 0.5 would let through only 0.5 x 0.5 = 0.25 of the light, and the place
    // would look darker than half black.
    const Case cases[] = {
        {"the panel open", [this] { openPanel(); }, 0.5f, kHidden},
        {"home asked from the open panel: one shade, the question's",
         [this] {
             openPanel();
             tapUi("Setting Panel/Home Button");
         },
         0, 0.5f},
        {"No: back to the open panel",
         [&] {
             openPanel();
             tapUi("Setting Panel/Home Button");
             tapNo();
         },
         0.5f, kHidden},
        {"the back key's question", [this] { backKey(), step(); }, kHidden, 0.5f},
        {"No to the back key's question",
         [&] {
             backKey(), step();
             tapNo();
         },
         kHidden, kHidden},
        {"the panel closed again",
         [this] {
             openPanel();
             tapUi("Setting Panel/Close Button");
             stepSeconds(0.6f);
         },
         kHidden, kHidden},
    };
    auto expectShade = [this](const std::string& path, float alpha) {
        if (alpha == kHidden) {
            EXPECT_FALSE(activeInHierarchy(path)) << path;
            return;
        }
        EXPECT_TRUE(activeInHierarchy(path)) << path;
        const engine::Color c = object(path).getComponent<engine::Image>()->color;
        // Colour channels are not negative, so a sum of 0 means that red, green and blue are each
        // 0.
        EXPECT_FLOAT_EQ(c.r + c.g + c.b, 0) << path << " is black";
        EXPECT_FLOAT_EQ(c.a, alpha) << path;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TearDown();
        SetUp();
        engine().destroyNow(object("Back Key"));  // the place asks instead of leaving
        c.play();
        expectShade("Setting Panel/Dimmer", c.dimmer);
        expectShade("Setting Panel/Confirmation/Popup", c.popup);
    }
}

TEST_F(SettingsInTheKitchen, YesOnTheBackKeysQuestionGoesHomeWithTheSoundOn) {
    engine().destroyNow(object("Back Key"));  // a place without a back key of its own asks instead
    backKey();
    step();
    // Makes sure the question really muted the sound first; otherwise the volume of 1 in the menu
    // would prove nothing.
    ASSERT_FLOAT_EQ(engine::AudioListener::volume(), 0);
    tapUi("Setting Panel/Confirmation/Popup/Card/Yes Button");
    step(2);
    EXPECT_EQ(engine().activeSceneName(), "MainMenu");
    EXPECT_FLOAT_EQ(engine().timeScale(), 1);
    EXPECT_FLOAT_EQ(engine::AudioListener::volume(), 1) << "the menu is not mute";
    EXPECT_FALSE(activeInHierarchy("Setting Panel/Confirmation/Popup")) << "the question does not cover the menu";
}

TEST_F(SettingsInTheKitchen, TheBackKeyFoldsAnOpenPanelAndTheLoadingScreenHasNoConfirmation) {
    openPanel();
    backKey();
    step();
    EXPECT_FALSE(panel().openMenu);
    EXPECT_FALSE(activeInHierarchy("Setting Panel/Confirmation/Popup"));
    // Here the kitchen keeps its own back key, unlike in the tests that remove it. The extra steps
    // give it time to act, so a press that reached both the panel and the kitchen would show as a
    // change of scene.
    step(10);
    EXPECT_EQ(engine().activeSceneName(), "Kitchen Interior")
        << "the place's own back key waits while the panel is open";

    startAt("Loading");
    EXPECT_FALSE(activeInHierarchy("Setting Panel/Confirmation"));
}

TEST_F(SettingsInTheKitchen, LoadingASceneWhileThePanelIsOpenResumesAndFoldsIt) {
    openPanel();
    ASSERT_TRUE(panel().isPaused());
    // Nobody taps the close button here, so loading the scene has to undo the pause, the silence
    // and the open menu by itself. Otherwise the menu would start with time standing still.
    startAt("MainMenu");
    EXPECT_FLOAT_EQ(engine().timeScale(), 1);
    EXPECT_FLOAT_EQ(engine::AudioListener::volume(), 1);
    EXPECT_FALSE(panel().openMenu);
    stepSeconds(0.6f);
    EXPECT_NEAR(y("Close Button"), y("Settings Button"), 1e-3);
}

}  // namespace
}  // namespace playhouse::testing

namespace playhouse::testing {
namespace {

// A button clicks only for a press that began on it and ends on it: a thing carried onto the
// gear, a pan that ends there, or a press on another button that slides over it, leave the
// panel folded and the child in the kitchen.
class GesturesEndingOnTheGear : public SettingsInTheKitchen {
protected:
    // The middle is the left edge plus half the width and the bottom edge plus half the height, in
    // screen pixels, which is what drag expects.
    engine::Vec2 middleOf(const std::string& path) {
        engine::Rect r = object(path).getComponent<engine::RectTransform>()->screenRect();
        return {r.x + r.width / 2, r.y + r.height / 2};
    }
    // Takes only a thing that is active, since a hidden one cannot be pressed. Finding none throws
    // and ends the test instead of dragging from a meaningless point.
    engine::Vec2 screenOfThing(const std::string& name) {
        for (engine::SceneObject* o : engine().allObjects())
            if (o->name() == name && o->activeInHierarchy()) return screenOf(o->worldPosition());
        throw std::runtime_error("no thing " + name);
    }
};

TEST_F(GesturesEndingOnTheGear, NeverOpenThePanel) {
    struct Gesture {
        const char* what;
        // Functions instead of fixed points, because the scene is loaded again for every gesture
        // and the places of the carrot and the buttons can only be read after that.
        std::function<engine::Vec2()> from, to;
    };
    auto gear = [this] { return middleOf(kGear); };
    auto wall = [] { return engine::Vec2{700, 874}; };
    const Gesture gestures[] = {
        {"the carrot carried onto the gear", [this] { return screenOfThing("Carrot"); }, gear},
        {"a pan of the wall that ends on the gear", wall, gear},
        {"a press on the character bar's button that slides onto the gear",
         [this] { return middleOf("Character Panel/Panel Button"); }, gear},
        {"a press on the gear that slides off it", gear, wall},
    };
    for (const Gesture& g : gestures) {
        startAt("Kitchen Interior");
        stepSeconds(1.2f);
        drag(g.from(), g.to(), 20);
        // Longer than the 0.55 seconds the panel is given to open elsewhere, so a panel set off by
        // the gesture would be open and paused by now and not missed halfway.
        stepSeconds(1);
        EXPECT_FALSE(panel().isPaused()) << g.what;
        EXPECT_NEAR(y("Home Button"), y("Settings Button"), 1e-3f) << g.what << ": the buttons stay folded";
        EXPECT_EQ(engine().activeSceneName(), "Kitchen Interior") << g.what;
    }
    // And a real tap still opens it.
    tapUi(kGear);
    // Without this check the gestures above would also pass if the gear did not work at all.
    stepSeconds(0.55f);
    EXPECT_TRUE(panel().isPaused());
}

}  // namespace
}  // namespace playhouse::testing
