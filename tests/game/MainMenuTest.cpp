// The main menu as a child and a parent meet it: the privacy popup on the very first run, the
// logo intro and the buttons popping in, the quit popup on the back key, rate-us and more games.

#include <algorithm>
#include <functional>

#include "engine/ui/Button.h"
#include "engine/ui/GrownUpGate.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/shell/LoadingBar.h"
#include "game/shell/MainMenu.h"
#include "game/shell/NextButtonEventClick.h"
#include "game/shell/NoAdsSwitch.h"
#include "game/shell/SettingPanel.h"
#include "tests/game/ShellFixture.h"

namespace playhouse::testing {
namespace {

using engine::Vec3;
// As a plain character pointer this can be added to a std::string, but has to be wrapped in one
// before a literal is added.
constexpr const char* kMenu = "Menu Canvas/";

class MainMenuScene : public ShellFixture {
protected:
    // This asks whether the button component is enabled, not whether its object is shown. The quit
    // and privacy popups disable the menu's buttons, while more games hides them, so those tests
    // ask activeInHierarchy instead.
    bool buttonEnabled(const std::string& name) {
        return object(kMenu + name).getComponent<engine::Button>()->enabled();
    }
    // The position is relative to the logo, so it does not change with the window: at rest the
    // rainbow has y 0 and the house x 0 and y -131.
    Vec3 logoPart(const std::string& name) { return object(std::string(kMenu) + "Logo/" + name).localPosition(); }
    MainMenu& menu() { return *object("Main Camera").getComponent<MainMenu>(); }
};

TEST_F(MainMenuScene, TheFirstRunAsksFirstAndOkStartsTheIntroTheAdsAndEndsTheFirstRun) {
    online(false);                   // offline, so that only the popup's OK can record the consent
    engine().screen().width = 2276;  // a 20:9 phone: the widest view
    engine().screen().height = 1024;
    startAt("MainMenu");
    EXPECT_EQ(logLinesEqualTo("1st Time Play"), 1) << logText();
    EXPECT_EQ(logLinesEqualTo("2nd Time Play"), 0);
    EXPECT_TRUE(activeInHierarchy("Menu Canvas/Privacy Popup"));
    // The panel slides in from the right, slowing down (the default ease), in half a second.
    engine::SceneObject& panel = object("Menu Canvas/Privacy Popup/Privacy Panel");
    EXPECT_FLOAT_EQ(panel.localPosition().x, 1663) << "it starts off the screen";
    step(15);
    // With an ease that slows down, half the time leaves (1 - 0.5) squared, a quarter of the way:
    // 1663 x 0.25 is about 416 units still to go.
    EXPECT_NEAR(panel.worldPosition().x, 1663 * 0.25f, 20) << "three quarters of the way at half time";
    // The 15 frames already stepped are added to the ones counted here, and 30 frames at 60 a
    // second make the half second.
    EXPECT_NEAR(15 + framesUntil([&] { return panel.worldPosition().x == 0; }), 30, 1);
    stepSeconds(0.5f);
    EXPECT_FLOAT_EQ(logoPart("House").x, -1800) << "the intro waits for the popup";
    engine::Rect house = object(std::string(kMenu) + "Logo/House").getComponent<engine::RectTransform>()->screenRect();
    // The right edge of the house is the one to check: on a wide screen a start position that is
    // not far enough out would show first there.
    EXPECT_LT(house.x + house.width, 0) << "the waiting house is wholly beyond the left edge, not peeking in";
    backKey();
    step();
    EXPECT_FALSE(activeInHierarchy("Menu Canvas/Exit Popup")) << "the back key does nothing while the popup shows";

    tapUi("Menu Canvas/Privacy Popup/Privacy Panel/OK Button");
    // It slides out to the left in half a second; only then the first run is over.
    const int away = framesUntil([&] { return stored("FirstTimeGamePlay") == 1; });
    EXPECT_NEAR(away, 30, 1) << "still the first run until the popup has slid away";
    EXPECT_FLOAT_EQ(panel.localPosition().x, -1663);
    EXPECT_EQ(stored("ConsentSet"), 1);
    EXPECT_FALSE(activeInHierarchy("Menu Canvas/Privacy Popup"));
    // The connection comes back only after the consent was checked, so that the stored value can
    // be put down to the OK button alone.
    online();
    stepSeconds(4.5f);  // the ad manager tries again every 5 seconds while offline
    EXPECT_EQ(ads().count("initialize child-directed, under the age of consent, non-personalised ads only"), 1)
        << (ads().calls().empty() ? "" : ads().calls().front());

    EXPECT_NEAR(logoPart("Rainbow").y, 0, 1e-3);
    EXPECT_NEAR(logoPart("House").x, 0, 1e-3);
    EXPECT_NEAR(logoPart("House").y, -131, 1e-3);
    EXPECT_NEAR(object(std::string(kMenu) + "Logo/Sun").localScale().x, 1, 0.1);
    EXPECT_TRUE(menu().blExitPopup) << "the back key is armed once the intro is over";
    EXPECT_FALSE(buttonEnabled("Rate Button")) << "the buttons are still popping in";
    // Four buttons: clickable 0.6 x 4 + 1.5 seconds after the pop-in began.
    stepSeconds(3.95f);
    // The pop-in takes 0.6 x 4 + 1.5 = 3.9 seconds, so the 3.95 seconds just stepped are enough
    // for a pop-in that had begun before them.
    for (const char* b : {"Play Button", "Privacy Button", "Rate Button", "More Games Button"}) {
        EXPECT_TRUE(buttonEnabled(b)) << b;
        EXPECT_NEAR(object(std::string(kMenu) + b).localScale().x, 1, 0.1) << b;
    }
}

TEST_F(MainMenuScene, ALaterRunSkipsThePopupStartsTheAdsAndLeavesAnExistingConsentAlone) {
    notTheFirstRun();
    online();
    startAt("MainMenu");
    EXPECT_EQ(logLinesEqualTo("2nd Time Play"), 1) << logText();
    EXPECT_EQ(logLinesEqualTo("1st Time Play"), 0);
    // The menu holds the screen awake and takes one finger at a time.
    EXPECT_EQ(engine().screen().sleepTimeout, -1) << "never sleeps";
    EXPECT_FALSE(engine().input().multiTouchEnabled());
    EXPECT_FALSE(activeInHierarchy("Menu Canvas/Privacy Popup"));
    step(2);
    EXPECT_EQ(ads().count("initialize"), 1);
    stepSeconds(1.1f);
    EXPECT_NEAR(logoPart("Rainbow").y, 0, 1e-3) << "the intro runs at once";

    // Back in the menu from a play scene, with the ads already started: "ConsentSet" is not written again.
    engine::Platform::settings().deleteKey("ConsentSet");
    startAt("MainMenu");
    step(2);
    // The key was deleted just before the second start, so if the menu wrote the consent again it
    // would show up here.
    EXPECT_FALSE(storedHas("ConsentSet"));
    EXPECT_EQ(ads().count("initialize"), 1);
}

TEST_F(MainMenuScene, TheBackKeyOpensTheQuitPopupAndYesQuits) {
    notTheFirstRun();
    startAt("MainMenu");
    backKey();
    step();
    EXPECT_FALSE(activeInHierarchy("Menu Canvas/Exit Popup")) << "not armed during the intro";
    // The first back key above came too early and must not be remembered: the popup has to wait
    // for a new press once the intro is over.
    stepSeconds(3.7f);
    backKey();
    step();
    ASSERT_TRUE(activeInHierarchy("Menu Canvas/Exit Popup"));
    // It springs in from the right in a second: past the middle at a fifth of a second, a swing
    // beyond it and back through it 0.4 s later (one swing of 0.8 s), settling at the end.
    engine::SceneObject& panel = object("Menu Canvas/Exit Popup/Exit Panel");
    // Twelve frames are a fifth of a second, the first time the panel reaches the middle.
    EXPECT_NEAR(framesUntil([&] { return panel.worldPosition().x <= 0; }), 12, 1);
    float farthest = 0;
    // The condition also records the leftmost position at each look, so one wait gives both the
    // size of the swing and the moment it returns: 12 + 24 = 36 frames, or 0.2 + 0.4 seconds.
    const int back = 12 + framesUntil([&] {
                         farthest = std::min(farthest, panel.worldPosition().x);
                         return panel.worldPosition().x >= 0;
                     });
    EXPECT_LT(farthest, -200) << "an elastic swing past the middle";
    EXPECT_NEAR(back, 36, 1);
    // Thirty more frames after the 36 make 66, just past the 60 of the one-second slide, so the
    // panel must have settled.
    stepSeconds(0.5f);
    EXPECT_NEAR(panel.worldPosition().x, 0, 1) << "slid in";
    EXPECT_FALSE(engine::Platform::quitRequested());
    tapUi("Menu Canvas/Exit Popup/Exit Panel/Yes Button");
    EXPECT_TRUE(engine::Platform::quitRequested());
}

TEST_F(MainMenuScene, NoSlidesTheQuitPopupAwayAndTheBackKeyOpensItAgain) {
    notTheFirstRun();
    startAt("MainMenu");
    // The back key needs 3.7 seconds to be armed and the buttons 3.9 to pop in, so 7.6 seconds
    // cover both one after the other. Tests that tap a menu button wait this long.
    stepSeconds(7.6f);
    backKey();
    step();
    stepSeconds(1.1f);
    EXPECT_FALSE(buttonEnabled("Play Button")) << "the menu's play button rests while the popup shows";
    backKey();
    step();
    EXPECT_TRUE(activeInHierarchy("Menu Canvas/Exit Popup")) << "a second back key does nothing";
    tapUi("Menu Canvas/Exit Popup/Exit Panel/No Button");
    // The two waits lie on either side of the 0.3 second slide: at 0.27 the popup must still be
    // there, at 0.32 it must be gone and the play button back.
    stepSeconds(0.27f);
    EXPECT_TRUE(activeInHierarchy("Menu Canvas/Exit Popup")) << "it slides away in 0.3 s";
    EXPECT_FALSE(buttonEnabled("Play Button"));
    stepSeconds(0.05f);
    EXPECT_FALSE(activeInHierarchy("Menu Canvas/Exit Popup"));
    EXPECT_TRUE(buttonEnabled("Play Button"));
    EXPECT_FALSE(engine::Platform::quitRequested());
    // Opening it again shows that the rule against a second back key ends with the popup and does
    // not leave the key dead.
    backKey();
    step();
    EXPECT_TRUE(activeInHierarchy("Menu Canvas/Exit Popup"));
}

TEST_F(MainMenuScene, TheBackKeyFoldsAnOpenSettingsPanelInsteadOfAskingToQuit) {
    notTheFirstRun();
    startAt("MainMenu");
    stepSeconds(3.7f);
    tapUi("Setting Panel/Settings Button");
    stepSeconds(0.6f);
    ASSERT_TRUE(SettingPanel::Instance()->isPaused());
    backKey();
    step();
    EXPECT_FALSE(activeInHierarchy("Menu Canvas/Exit Popup"));
    EXPECT_FALSE(SettingPanel::Instance()->openMenu);
    // Folding the panel with the back key must also end the pause, or the menu would stay without
    // its normal speed.
    EXPECT_FLOAT_EQ(engine().timeScale(), 1);
}

TEST_F(MainMenuScene, MoreGamesHidesTheMenuButtonsAndTheBackKeyWaitsUntilItIsClosed) {
    notTheFirstRun();
    startAt("MainMenu");
    stepSeconds(7.6f);
    tapUi("Menu Canvas/More Games Button");
    step();
    // The panel's image is what is switched on and off here, so the test looks at that component
    // and not at whether the object is active.
    EXPECT_TRUE(object("Menu Canvas/More Games/Panel").getComponent<engine::Image>()->enabled());
    EXPECT_FALSE(activeInHierarchy("Menu Canvas/Play Button"));
    backKey();
    step();
    EXPECT_FALSE(activeInHierarchy("Menu Canvas/Exit Popup"));
    tapUi("Menu Canvas/More Games/Panel/Close");
    EXPECT_FALSE(object("Menu Canvas/More Games/Panel").getComponent<engine::Image>()->enabled());
    EXPECT_TRUE(activeInHierarchy("Menu Canvas/Play Button"));
}

TEST_F(MainMenuScene, EveryWayOutOpensNothingWithoutTheGrownUpGateAndItsLinkAfterIt) {
    struct WayOut {
        const char* name;
        std::vector<std::string> taps;  // the last one leads out
        const char* link;
    };
    const std::vector<WayOut> ways{
        {"rate us",
         {"Menu Canvas/Rate Button"},
         "https://play.google.com/store/apps/details?id=com.playhouse.pretendplay"},
        {"the privacy website",
         {"Menu Canvas/Privacy Button", "Menu Canvas/Privacy Popup/Privacy Panel/Website Button"},
         "https://playhouse.example/privacy-policy"},
        {"a more-games picture",
         {"Menu Canvas/More Games Button", "Menu Canvas/More Games/Panel/House Tile"},
         "https://play.google.com/store/apps/dev?id=playhouse-studio"},
    };
    for (const WayOut& way : ways) {
        SCOPED_TRACE(way.name);
        // The fixture is taken down and set up by hand between the ways, so that no opened link or
        // open gate carries over. The framework's own set-up before the test and tear-down after
        // it keep the calls in pairs.
        TearDown();  // each way starts the app afresh
        SetUp();
        notTheFirstRun();
        startAt("MainMenu");
        stepSeconds(7.6f);
        for (const std::string& t : way.taps) {
            tapUi(t);
            // The pause lets a popup finish its half-second slide before the next button in it is
            // tapped.
            stepSeconds(0.6f);
        }
        ASSERT_TRUE(engine::GrownUpGate::isOpen()) << "the gate comes first";
        EXPECT_TRUE(engine::Platform::openedUrls().empty());
        failGrownUpGate();
        EXPECT_TRUE(engine::Platform::openedUrls().empty()) << "a wrong key opens nothing";

        // A failed gate closes but leaves the popup or panel behind it open, so only the last tap
        // has to be repeated.
        tapUi(way.taps.back());
        step();
        tapUi("Grown-up Gate/Panel/Close");  // a child who leaves it
        step();
        EXPECT_FALSE(engine::GrownUpGate::isOpen());
        EXPECT_TRUE(engine::Platform::openedUrls().empty()) << "leaving the gate opens nothing";
        EXPECT_TRUE(activeInHierarchy(way.taps.back())) << "the child is back where they were";

        tapUi(way.taps.back());
        step();
        passGrownUpGate();
        // The whole list is compared, so a second link, or the same one opened twice, would fail
        // too.
        EXPECT_EQ(engine::Platform::openedUrls(), std::vector<std::string>{way.link});
    }
}

TEST_F(MainMenuScene, TheGateAsksInWordsAndAChildWhoTapsAnyThreeKeysGetsThroughOnceInAThousand) {
    notTheFirstRun();
    startAt("MainMenu");
    stepSeconds(7.6f);
    tapUi("Menu Canvas/Rate Button");
    step();
    const std::vector<int> digits = engine::GrownUpGate::askedDigits();
    ASSERT_EQ(digits.size(), 3u);
    // The three digits differ from each other, which is why tapping one key three times can never
    // be the answer. Three taps on ten keys give 10 x 10 x 10 = 1000 orders, one of them right.
    EXPECT_NE(digits[0], digits[1]);
    EXPECT_NE(digits[1], digits[2]);
    EXPECT_NE(digits[0], digits[2]);
    std::string words = object("Grown-up Gate/Panel/Words").getComponent<engine::Text>()->text;
    std::string expected = std::string("Grown-ups: tap ") + engine::GrownUpGate::numberWord(digits[0]) + ", " +
                           engine::GrownUpGate::numberWord(digits[1]) + ", " +
                           engine::GrownUpGate::numberWord(digits[2]);
    EXPECT_EQ(words, expected) << "the numbers are words; the keys show digits";
    for (int d = 0; d < 10; ++d)
        EXPECT_EQ(object("Grown-up Gate/Panel/Key " + std::to_string(d) + "/Digit").getComponent<engine::Text>()->text,
                  std::to_string(d));
    // Every key a small finger hits, inside the window.
    for (int d = 0; d < 10; ++d) {
        engine::Rect r =
            object("Grown-up Gate/Panel/Key " + std::to_string(d)).getComponent<engine::RectTransform>()->screenRect();
        EXPECT_GE(r.width, 80) << d;
        EXPECT_TRUE(r.x >= 0 && r.right() <= static_cast<float>(engine().screen().width)) << d;
    }
    // The same key three times, the first row in order: a child's taps do not get through.
    for (const std::vector<int>& taps :
         {std::vector<int>{digits[0], digits[0], digits[0]}, std::vector<int>{1, 2, 3}}) {
        // A wrong answer closes the gate, so the second try has to open it again and meets newly
        // asked digits.
        if (!engine::GrownUpGate::isOpen()) {
            tapUi("Menu Canvas/Rate Button");
            step();
        }
        // The gate may happen to ask for 1, 2, 3; those taps would then be right and open the
        // link, so this try is skipped.
        if (taps == engine::GrownUpGate::askedDigits()) continue;
        // The gate may close before all three taps are made, and then its keys can no longer be
        // tapped; hence the check before each one.
        for (int d : taps)
            if (engine::GrownUpGate::isOpen()) tapUi("Grown-up Gate/Panel/Key " + std::to_string(d));
        step();
        EXPECT_FALSE(engine::GrownUpGate::isOpen());
    }
    EXPECT_TRUE(engine::Platform::openedUrls().empty());
}

TEST_F(MainMenuScene, ThePrivacyButtonReopensThePopupAndOkReplaysTheIntro) {
    notTheFirstRun();
    startAt("MainMenu");
    stepSeconds(7.6f);
    ASSERT_TRUE(buttonEnabled("Play Button"));
    tapUi("Menu Canvas/Privacy Button");
    step();
    EXPECT_TRUE(activeInHierarchy("Menu Canvas/Privacy Popup"));
    EXPECT_FALSE(menu().blExitPopup);
    EXPECT_FALSE(buttonEnabled("Play Button")) << "the menu behind the popup rests";
    EXPECT_FALSE(buttonEnabled("Privacy Button"));
    stepSeconds(0.6f);
    EXPECT_NEAR(object("Menu Canvas/Privacy Popup/Privacy Panel").worldPosition().x, 0, 1)
        << "in again, from where it slid out to";
    tapUi("Menu Canvas/Privacy Popup/Privacy Panel/OK Button");
    // This is just longer than the half-second slide and far shorter than the 3.9 seconds of a
    // pop-in, so buttons enabled now cannot have waited for the replayed intro.
    stepSeconds(0.6f);
    EXPECT_TRUE(buttonEnabled("Play Button")) << "at once, not when the intro's buttons pop in again";
    EXPECT_TRUE(buttonEnabled("Privacy Button"));
    EXPECT_TRUE(menu().blExitPopup);
    EXPECT_FALSE(activeInHierarchy("Menu Canvas/Privacy Popup"));
    EXPECT_EQ(stored("FirstTimeGamePlay"), 1);
}

TEST_F(MainMenuScene, AGrownUpSwitchesTheAdsOffBehindTheGateAndTheyStayOffAfterARestart) {
    online();
    notTheFirstRun();
    startAt("MainMenu");
    stepSeconds(7.6f);
    const std::string adsButton = "Menu Canvas/Privacy Popup/Privacy Panel/Ads Button";
    // The button is looked up at each call, because starting the menu again builds new objects and
    // a kept reference would point to the old scene.
    auto picture = [&] { return object(adsButton).getComponent<engine::Image>()->sprite; };
    const auto adsOn = object(adsButton).getComponent<NoAdsSwitch>()->adsOn;
    const auto adsOff = object(adsButton).getComponent<NoAdsSwitch>()->adsOff;
    ASSERT_NE(adsOn, adsOff);
    tapUi("Menu Canvas/Privacy Button");
    stepSeconds(0.6f);
    EXPECT_EQ(picture(), adsOn);

    tapUi(adsButton);
    step();
    failGrownUpGate();
    // A failed gate must leave the setting as it was, and the picture with it, so both are checked
    // before the gate is passed.
    EXPECT_EQ(stored("NoAds"), -1) << "a child's taps change nothing";
    EXPECT_EQ(picture(), adsOn);
    tapUi(adsButton);
    step();
    passGrownUpGate();
    EXPECT_EQ(stored("NoAds"), 1);
    EXPECT_EQ(picture(), adsOff);

    // A restart: the settings are read again from the data folder, the menu starts afresh.
    engine::Platform::setDataDirectory(engine::Platform::dataDirectory());
    startAt("MainMenu");
    stepSeconds(7.6f);
    tapUi("Menu Canvas/Privacy Button");
    stepSeconds(0.6f);
    // The picture is compared with the one the newly started menu holds, not with the one taken
    // from the menu before the restart.
    EXPECT_EQ(picture(), object(adsButton).getComponent<NoAdsSwitch>()->adsOff) << "still off";
    // The loading screen's destination is set by hand here, since the test goes there without
    // tapping through the menu.
    NextButtonEventClick::nextScene = "Kitchen Interior";
    startAt("Loading");
    stepSeconds(1.5f);
    EXPECT_EQ(ads().count("show"), 0) << "the loading screen asked, the ad manager showed nothing";
    EXPECT_TRUE(logContains("Ads are switched off: no interstitial ad"));
    // Searching backwards from position 0 can only match at the very start, so this checks that
    // the text begins with the loading words.
    EXPECT_EQ(object("Loader").getComponent<LoadingBar>()->text->text.rfind("Loading: ", 0), 0u)
        << "online, but no ad is coming: " << object("Loader").getComponent<LoadingBar>()->text->text;
}

}  // namespace
}  // namespace playhouse::testing
