// Going from one place to another: the play button's wipe, the loading screen with its bar, its
// label and its single interstitial, the turn to portrait for the arcade games, and the settings
// panel that comes along into the next place.

#include <cmath>
#include <fstream>
#include <set>

#include "engine/ui/Button.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/shell/LoadingBar.h"
#include "game/shell/NextButtonEventClick.h"
#include "game/shell/ScreenFader.h"
#include "game/shell/SettingPanel.h"
#include "game/shell/SplashController.h"
#include "tests/game/ShellFixture.h"

namespace playhouse::testing {
namespace {

class Transition : public ShellFixture {
protected:
    // The menu of a later run, its buttons popped in and clickable.
    void menuReady() {
        // Set before the menu starts, so that it comes up as in a later run from its first frame.
        notTheFirstRun();
        startAt("MainMenu");
        stepSeconds(7.6f);
    }
    // Looks the label up anew at each call, so it works only while the Loading scene is the active
    // one.
    std::string label() { return object("Loading Canvas/Label").getComponent<engine::Text>()->text; }
};

TEST_F(Transition, PlayWipesThroughLoadingOntoTheMapAskingForOneInterstitialOnlyWhenOnline) {
    for (bool isOnline : {true, false}) {
        SCOPED_TRACE(isOnline ? "online" : "offline");
        TearDown();  // each case starts the app afresh
        SetUp();
        online(isOnline);
        menuReady();
        tapUi("Menu Canvas/Play Button");
        EXPECT_FALSE(object("Menu Canvas/Play Button").getComponent<engine::Button>()->interactable)
            << "a second tap during the wipe does nothing";
        EXPECT_TRUE(activeInHierarchy("Main Camera/Wipe/Wipe Picture"));
        tapUi("Menu Canvas/Play Button");
        stepSeconds(2.05f);
        // The wipe covers the menu in black.
        auto* wipe = object("Main Camera/Wipe/Wipe Picture").getComponent<engine::Image>();
        EXPECT_FLOAT_EQ(wipe->fillAmount, 1);
        EXPECT_EQ(wipe->color, (engine::Color{0, 0, 0, 1}));
        // The transition switched the menu's and the panel's buttons off and waits 0.8 real seconds.
        EXPECT_FALSE(object("Menu Canvas/Rate Button").getComponent<engine::Button>()->enabled());
        engine::SceneObject& gear = object("Setting Panel/Settings Button");
        EXPECT_FALSE(gear.getComponent<engine::Button>()->interactable);
        EXPECT_FLOAT_EQ(gear.getComponent<engine::Image>()->color.a, 0);
        EXPECT_EQ(engine().activeSceneName(), "MainMenu");
        ASSERT_TRUE(stepUntilScene("Loading", 0.85f));
        EXPECT_EQ(NextButtonEventClick::nextScene, "Jungle Map 1");

        stepSeconds(1);
        // The label shows the bar as it stood before this frame's fill.
        const float fill = object("Loading Canvas/Bar Frame/Bar").getComponent<engine::Image>()->fillAmount;
        const long shown = std::lround((fill - 0.4f * kFrame) * 100);
        EXPECT_EQ(label(), std::string(isOnline ? "Loading Ad: " : "Loading: ") + std::to_string(shown) + "%");
        EXPECT_GT(fill, 0.35f);
        ASSERT_TRUE(stepUntilScene("Jungle Map 1", 2.5f));
        EXPECT_EQ(ads().count("show interstitial"), isOnline ? 1 : 0);
        EXPECT_EQ(ads().count("load"), isOnline ? 1 : 0) << "offline nothing is loaded either";
        EXPECT_EQ(static_cast<int>(std::count_if(logLines().begin(), logLines().end(),
                                                 [](const std::string& l) { return l == "This: Jungle Map 1"; })),
                  1);
        EXPECT_TRUE(logHasRun({"Game Loader", "Setting Panel"})) << "the full wipe, then the panel it closes";

        // The panel came along, its buttons back.
        step();
        ASSERT_NE(SettingPanel::Instance(), nullptr);
        EXPECT_EQ(engine().findComponents<SettingPanel>(true).size(), 1u);
        EXPECT_TRUE(object("Setting Panel/Settings Button").getComponent<engine::Button>()->interactable);
        EXPECT_FLOAT_EQ(object("Setting Panel/Settings Button").getComponent<engine::Image>()->color.a, 1);
    }
}

TEST_F(Transition, TheShortAndTheDirectEntriesLeaveTheButtonsAlone) {
    menuReady();
    auto& next = *object("Next").getComponent<NextButtonEventClick>();
    // Goes through the loading screen like the play button, but without the wipe and without
    // switching buttons off, so the 0.8 s wait starts at once.
    next.goToNextScene("Kitchen Interior");
    step();
    EXPECT_TRUE(object("Menu Canvas/Rate Button").getComponent<engine::Button>()->enabled());
    EXPECT_TRUE(object("Setting Panel/Settings Button").getComponent<engine::Button>()->interactable);
    EXPECT_TRUE(stepUntilScene("Loading", 0.85f));
    EXPECT_EQ(NextButtonEventClick::nextScene, "Kitchen Interior");

    startAt("MainMenu");
    // The component is fetched again because `next` belonged to the menu that was left; that
    // reference must not be used after the scene changed.
    object("Next").getComponent<NextButtonEventClick>()->nextButtonClickButtonWithoutLoading("Kitchen Interior");
    step();
    EXPECT_EQ(engine().activeSceneName(), "Kitchen Interior") << "at once, without the loading screen";
}

TEST_F(Transition, TheLoadingScreenAsksForTheInterstitialOnceInTheFirstOnlineFrameAboveAThird) {
    online();
    notTheFirstRun();
    startAt("MainMenu");
    step(3);  // the ads are initialised and an interstitial loaded in the menu
    // Stands in for the button that would choose the target, and has to be set before Loading
    // starts.
    NextButtonEventClick::nextScene = "Kitchen Interior";
    startAt("Loading");
    auto* bar = object("Loader").getComponent<LoadingBar>();
    stepSeconds(0.7f);
    EXPECT_FALSE(bar->adAskedFor()) << "not before the bar is past 0.3";
    // At 0.7 s the bar is not yet past 0.3, at 0.85 s it is, so the request falls between these
    // two checks.
    stepSeconds(0.15f);
    EXPECT_TRUE(bar->adAskedFor());
    EXPECT_EQ(ads().count("show interstitial"), 1);
    // Plays the part of the player closing the ad, so that the rest of the loading runs with
    // nothing showing.
    ads().closeShowing();
    // This brings the total to 2.6 s: the bar is full, yet the Loading scene is still there to be
    // looked at.
    stepSeconds(1.75f);
    EXPECT_FALSE(bar->isFilling());
    // The bar was above 0.3 in all the frames since the request, so a condition checked without
    // remembering the first request would have asked again.
    EXPECT_EQ(ads().count("show interstitial"), 1);
    EXPECT_EQ(ScreenFader::instance->direction(), 1) << "the screen darkens before the next place";
}

TEST_F(Transition, ASceneStartsUnderAFadeThatClearsAtItsSpeedAndAWipeThatUnwipesOnce) {
    startAt("Loading");
    ScreenFader& fader = *ScreenFader::instance;
    EXPECT_NEAR(fader.alpha(), 1 - 0.8f * kFrame, 1e-4);
    stepSeconds(0.625f - kFrame);
    EXPECT_NEAR(fader.alpha(), 0.5f, 0.02f);
    auto* wipe = object("Main Camera/Wipe/Wipe Picture").getComponent<engine::Image>();
    // The picture unwipes in 2 seconds with the default ease (OutQuad): fill = (1 - t / 2)^2.
    EXPECT_NEAR(wipe->fillAmount, 0.473f, 0.02f);
    // Black, clearing as it unwipes (the same ease and time as the fill).
    EXPECT_FLOAT_EQ(wipe->color.r + wipe->color.g + wipe->color.b, 0);
    EXPECT_NEAR(wipe->color.a, wipe->fillAmount, 1e-3);
    stepSeconds(0.7f);
    EXPECT_FLOAT_EQ(fader.alpha(), 0);
    stepSeconds(0.75f);
    EXPECT_FALSE(activeInHierarchy("Main Camera/Wipe/Wipe Picture")) << "the opening reveal is over";

    // Each reveal takes one of five shapes at random: across, two half turns, a full turn, upwards.
    std::set<engine::FillMethod> shapes;
    for (int visit = 0; visit < 20; ++visit) {
        startAt("Loading");
        shapes.insert(object("Main Camera/Wipe/Wipe Picture").getComponent<engine::Image>()->fillMethod);
    }
    EXPECT_EQ(shapes, (std::set<engine::FillMethod>{engine::FillMethod::Horizontal, engine::FillMethod::Radial180,
                                                    engine::FillMethod::Radial360, engine::FillMethod::Radial90,
                                                    engine::FillMethod::Vertical}));
}

// A content folder of the real scenes and art beside small scenes of our own.
class TransitionToFixtures : public Transition {
protected:
    void useFixtureContent() {
        namespace fs = std::filesystem;
        fs::path dir = tempDir() / "content";
        fs::create_directories(dir / "scenes");
        for (const char* sub : {"art", "audio", "anim", "templates"})
            fs::create_directory_symlink(projectContentDir() / sub, dir / sub);
        fs::create_symlink(projectContentDir() / "scenes" / "Loading.json", dir / "scenes" / "Loading.json");
        for (const char* name : {"Basket Ball", "Car Game", "FootBall", "Wack A Mole", "Garden"})
            std::ofstream(dir / "scenes" / (std::string(name) + ".json"))
                << R"({"scene": ")" << name << R"(", "objects": [{"name": "Main Camera", "tag": "MainCamera",
                    "components": [{"class": "Camera"}]}]})";
        useContentDir(dir);
    }
};

TEST_F(TransitionToFixtures, LeavingLoadingForAnArcadeGameTurnsTheScreenToPortrait) {
    struct Case {
        const char* target;
        bool portrait;
    };
    for (const Case& c : {Case{"Basket Ball", true}, Case{"Car Game", true}, Case{"FootBall", true},
                          Case{"Wack A Mole", true}, Case{"Garden", false}}) {
        SCOPED_TRACE(c.target);
        TearDown();  // each case starts the app afresh
        SetUp();
        useFixtureContent();
        NextButtonEventClick::nextScene = c.target;
        startAt("Loading");
        ASSERT_TRUE(stepUntilScene(c.target, 4)) << logText();
        EXPECT_EQ(engine().screen().orientation,
                  c.portrait ? engine::ScreenOrientation::Portrait : engine::ScreenOrientation::Landscape);
        EXPECT_EQ(engine().screen().height > engine().screen().width, c.portrait);
        auto* scaler = SettingPanel::Instance()->canvas.get();
        EXPECT_EQ(scaler->referenceResolution.x, c.portrait ? 1024 : 1368);
        EXPECT_EQ(scaler->referenceResolution.y, c.portrait ? 1368 : 1024);
        EXPECT_FLOAT_EQ(scaler->matchWidthOrHeight, c.portrait ? 0 : 1);
    }
}

TEST_F(TransitionToFixtures, ALoadingScreenWithNowhereToGoLeadsToTheMenu) {
    useFixtureContent();
    // The fixture content holds no scene of this name, which is what forces the fallback.
    NextButtonEventClick::nextScene = "No Such Place";
    startAt("Loading");
    stepSeconds(3.5f);
    // Only the log is checked, since this content folder has no MainMenu scene to arrive in
    // either.
    EXPECT_TRUE(logContains("going to \"MainMenu\""));
}

}  // namespace
}  // namespace playhouse::testing

namespace playhouse::testing {
namespace {

// The curtain a door lets fall: it lifts when the scene starts and falls on CloseSplash.
TEST_F(ShellFixture, TheSplashCurtainLiftsAtTheStartAndFallsWhenADoorClosesIt) {
    // The two clips appear twice on purpose: the animation controller has to hold them, and the
    // splash controller names by path which one opens and which one closes.
    ASSERT_TRUE(loadSceneText(R"({"scene": "Curtain Test", "objects": [
        {"name": "Splash", "components": [{"class": "Canvas"}, {"class": "RectTransform"}], "children": [
          {"name": "Curtain", "components": [{"class": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1]},
            {"class": "AnimationController", "clips": ["anim/shell/splash_open.json", "anim/shell/splash_close.json"]},
            {"class": "SplashController", "openingAnimation": "anim/shell/splash_open.json",
             "closingAnimation": "anim/shell/splash_close.json"}]}]}]})"))
        << logText();
    step();
    engine::SceneObject& curtain = object("Splash/Curtain");
    // Nothing calls for the lift; it runs by itself once the scene starts, and 0.8 s is enough for
    // it to finish.
    stepSeconds(0.8f);
    EXPECT_NEAR(curtain.localPosition().y, 1100, 1) << "lifted out of sight";
    ASSERT_NE(SplashController::instance.get(), nullptr);
    SplashController::instance->CloseSplash();
    stepSeconds(0.6f);
    EXPECT_NEAR(curtain.localPosition().y, 0, 1) << "down over the scene";
}

}  // namespace
}  // namespace playhouse::testing
