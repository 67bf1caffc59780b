// The ad manager against the scripted ads backend: initialisation that waits for the network,
// pre-loading, the interstitial waterfall, rewarded callbacks, the four-hour app-open rule, the
// native panel, and the rules of the ads layer for an app made for children.

#include <algorithm>
#include <functional>

#include "engine/ads/Ads.h"
#include "engine/core/Log.h"
#include "engine/ui/Text.h"
#include "game/ads/AdsCallingScript.h"
#include "game/ads/AppOpenAdManager.h"
#include "game/ads/MobAdsNetwork.h"
#include "game/ads/RewardedVideo.h"
#include "game/shell/ConcentAndPolicy.h"
#include "tests/game/ShellFixture.h"

namespace playhouse::testing {
namespace {

using engine::ScriptedAdsBackend;
using Answer = ScriptedAdsBackend::LoadAnswer;
using namespace std::chrono_literals;

// Fixture for tests that play the manager against a scripted ads backend. Load answers are set
// before adScene, because the preloads ask for them as soon as the manager starts, and a test that
// wants an ad on screen calls pastTheFirstScreen before showing one. What happened is then read
// from the backend's call list, which keeps the calls in order, and from the captured log.
class AdManager : public ShellFixture {
protected:
    // A scene with the ad manager; `fields` are more of its scene values.
    void adScene(const std::string& fields = "", const std::string& more = "") {
        // Both arguments are pasted into the JSON as they are, so each must begin with a comma
        // when it is not empty. `fields` lands inside the manager's component, after its
        // interstitial ids, and may repeat a key: the later value wins, which is how a test can
        // blank the package name. `more` lands after the whole "Ads" object and adds further scene
        // objects.
        std::string json = R"({"scene": "Ads Test", "objects": [
            {"name": "Main Camera", "tag": "MainCamera", "components": [{"class": "Camera"}]},
            {"name": "Ads", "components": [{"class": "MobAdsNetwork", "PackageName": "com.playhouse.pretendplay",
              "InterstitialIds": ["unit/i0", "unit/i1", "unit/i2"])" +
                           fields + R"(}]})" + more + "]}";
        // A failed ASSERT returns only from this helper, not from the test that called it, so
        // after a scene that does not load the test still runs on and its later failures are only
        // consequences of this one.
        ASSERT_TRUE(loadSceneText(json)) << logText();
        step();
    }
    // Needs a manager to exist, so adScene comes first. It looks the instance up on each call, so
    // after a restart it gives the new app's manager.
    MobAdsNetwork& manager() { return *MobAdsNetwork::instance; }
    // The first screen of a cold start is over (the player went on to another scene).
    void pastTheFirstScreen() { engine::Ads::noteActiveScene("Somewhere Else"); }
    // Keeps the order of the calls. An empty prefix matches every call, which gives the complete
    // list, while "load" picks out the loads of all formats.
    std::vector<std::string> callsStartingWith(const std::string& prefix) {
        std::vector<std::string> out;
        // rfind with start position 0 can match only at the very beginning of the call, so a
        // prefix that appears further along does not count.
        for (const auto& c : ads().calls())
            if (c.rfind(prefix, 0) == 0) out.push_back(c);
        return out;
    }
};

TEST_F(AdManager, OfflineItTriesAgainEveryFiveRealSecondsInOneChainAndPreloadsOnceOnline) {
    adScene();                 // offline: its start begins the retries
    engine().setTimeScale(0);  // the retries wait in real time
    stepSeconds(2);
    manager().InitializeAds();  // asked again meanwhile: still the one chain, not a second one 2 s later
    // This ends 6 s in. The retry at 5 s has run and found no network, so going online only now
    // leaves 7 s (a second chain) and 10 s (the first chain) as the moments that tell one chain
    // from two.
    stepSeconds(4);
    online();
    // Now 8 s in, past the 7 s mark and still short of 10 s, so an initialisation here could only
    // come from a second chain.
    stepSeconds(2);  // the second chain would have tried 7 s in
    EXPECT_EQ(ads().count("initialize"), 0);
    // The extra tenth of a second takes the clock to 10.1 s, just past the retry rather than right
    // on it.
    stepSeconds(2.1f);  // the chain's second retry, 10 s in
    EXPECT_EQ(ads().count("initialize"), 1);
    EXPECT_TRUE(manager().initialized);
    EXPECT_TRUE(engine::Ads::pauseAppOnBackground());
    // Runs on to about 16 s, beyond the 15 s at which another retry would fall due, to show that
    // the chain ends once it has succeeded.
    stepSeconds(6);
    EXPECT_EQ(ads().count("initialize"), 1);
    // Every format switched on is loaded once, in this order.
    EXPECT_EQ(callsStartingWith("load"),
              (std::vector<std::string>{"load banner sample-unit/banner", "load banner sample-unit/banner",
                                        "load interstitial unit/i0", "load rewarded sample-unit/rewarded",
                                        "load rewarded interstitial sample-unit/rewarded-interstitial",
                                        "load app open sample-unit/app-open", "load native sample-unit/native"}));
}

TEST_F(AdManager, TheLayerMarksTheAppAsMadeForChildrenAndTheRequestsStayEmpty) {
    online();
    adScene();
    step(2);
    const auto& config = ads().initializedWith();
    // The backend holds a configuration only after an initialisation has reached it. The checks
    // below dereference it, so the test has to stop here if there is none.
    ASSERT_TRUE(config.has_value());
    EXPECT_TRUE(config->childDirected);
    EXPECT_TRUE(config->underAgeOfConsent);
    EXPECT_TRUE(config->nonPersonalizedOnly);
    EXPECT_EQ(config->maxAdContentRating, "G");
    ASSERT_NE(manager().interstitial, nullptr);
    EXPECT_TRUE(manager().interstitial->lastRequest().keywords.empty());
}

TEST_F(AdManager, NoAdCoversTheFirstScreenOfAColdStart) {
    online();
    adScene();
    step(2);
    // Without a loaded ad nothing would be shown anyway. This makes sure that the refusal below
    // comes from the first-screen rule.
    ASSERT_TRUE(manager().interstitial->isLoaded());
    manager().ShowInterstitial();
    step();
    EXPECT_EQ(ads().count("show"), 0);
    EXPECT_TRUE(logContains("not shown on the first screen of a cold start"));
    pastTheFirstScreen();
    manager().ShowInterstitial();
    step();
    EXPECT_EQ(ads().count("show interstitial unit/i0"), 1);
}

TEST_F(AdManager, TheWaterfallMovesOnFromAFailingIdAndComesBackToTheFirst) {
    // The answer is tied to this one id and stays in force, so unit/i0 fails each time it is asked
    // for while unit/i1 loads normally.
    ads().setLoadAnswer("unit/i0", Answer{Answer::Fail, "No fill"});
    online();
    // All the other formats are switched off because the whole call list is compared below, and
    // their preloads would appear in it.
    adScene(R"(, "bannerUsed": false, "customBannerUsed": false, "rewardedAdUsed": false,
               "rewardedInterstitialUsed": false, "appOpenAdUsed": false, "nativeAdUsed": false)");
    pastTheFirstScreen();
    step(2);
    EXPECT_EQ(manager().interstitialCounter, 1);
    EXPECT_TRUE(logContains("HandleInterstitialFailedToLoad event received with message: No fill"));
    manager().ShowInterstitial();  // nothing loaded: loads the next id, shows nothing
    step();
    EXPECT_EQ(manager().interstitialCounter, 0) << "a loaded id 1 brings the counter back to 0";
    manager().ShowInterstitial();
    step();
    ads().closeShowing();
    step();
    // The first entry is taken from the list itself, so the comparison settles what follows it.
    // The failed i0 is destroyed before i1 loads, and closing the shown i1 destroys it and at once
    // loads the id under the counter, which is back at 0, hence i0 again.
    EXPECT_EQ(
        callsStartingWith(""),
        (std::vector<std::string>{ads().calls().front(), "load interstitial unit/i0", "destroy interstitial unit/i0",
                                  "load interstitial unit/i1", "show interstitial unit/i1",
                                  "destroy interstitial unit/i1", "load interstitial unit/i0"}));

    // A counter beyond the list wraps to the first id.
    manager().interstitialCounter = 7;
    manager().LoadInterstitial();
    // Checked with no frame in between. The list has three ids, so 7 falls outside it and the load
    // starts over at 0. But unit/i0 still answers with a failure, and once that is handled the
    // counter moves on to 1, as it did at the start of this test.
    EXPECT_EQ(ads().calls().back(), "load interstitial unit/i0");
    EXPECT_EQ(manager().interstitialCounter, 0);
}

TEST_F(AdManager, ARewardedRequestWithoutAnAdCallsItsFailCallbackOnce) {
    struct Case {
        const char* what;
        bool online;
    };
    for (const Case& c : {Case{"offline", false}, Case{"online, every load failing", true}}) {
        SCOPED_TRACE(c.what);
        // GoogleTest has already called SetUp before the body and will call TearDown after it.
        // Ending the running app first and then starting a new one keeps the calls paired, with
        // one app left at the end for the framework to tear down.
        TearDown();  // each case starts the app afresh
        SetUp();
        // Has to follow SetUp, so that the answer is given to the app this case runs on, and come
        // before adScene, whose manager preloads as it starts.
        ads().setLoadAnswer(engine::AdFormat::Rewarded, Answer{Answer::Fail, "No fill"});
        online(c.online);
        adScene();
        pastTheFirstScreen();
        step(3);
        int success = 0, fail = 0;
        manager().ShowRewardedAd([&] { ++success; }, [&] { ++fail; });
        // A full second rather than one frame, so that a callback that came late or came twice
        // would still be counted.
        stepSeconds(1);
        EXPECT_EQ(fail, 1);
        EXPECT_EQ(success, 0);
        EXPECT_EQ(ads().count("show rewarded"), 0);
    }
}

TEST_F(AdManager, AWatchedRewardedAdCallsSuccessAndLoadsTheNextOne) {
    online();
    adScene();
    pastTheFirstScreen();
    step(3);
    int success = 0, fail = 0;
    manager().ShowRewardedAd([&] { ++success; }, [&] { ++fail; });
    step();
    // Stops the test if no ad is on screen, since the next step closes the one that is showing.
    ASSERT_EQ(ads().count("show rewarded sample-unit/rewarded"), 1);
    ads().closeShowing(/*earnReward=*/true);
    step(2);
    EXPECT_EQ(success, 1);
    EXPECT_EQ(fail, 0);
    // Two loads: the preload at the start and the replacement fetched after the ad was closed. The
    // two frames before this give the closing and the new load time to happen.
    EXPECT_EQ(ads().count("load rewarded sample-unit/rewarded"), 2);
    EXPECT_TRUE(logContains("RewardedAdClosed event received"));
}

TEST_F(AdManager, AnAppOpenAdExpiresFourHoursAfterItLoaded) {
    auto start = std::chrono::system_clock::time_point{} + 1000h;
    auto clock = start;
    // The lambda holds `clock` by reference, so assigning to the variable moves the manager's time
    // without waiting. It is installed before the scene loads so that the load time of the ads is
    // taken from the same clock.
    MobAdsNetwork::now = [&] { return clock; };
    online();
    adScene();
    pastTheFirstScreen();
    step(2);
    // The singleton keeps an ad of its own apart from the one the manager preloaded. Both load
    // while the clock stands at `start`, so one set of ages serves for both.
    AppOpenAdManager::Instance().LoadAd();
    step();
    struct Case {
        std::chrono::minutes after;
        bool shown;
    };
    // The limit itself counts as expired: at 239 minutes the ad can still be shown, at 240 it
    // cannot.
    for (const Case& c : {Case{3h + 59min, true}, Case{4h, false}, Case{9h, false}}) {
        SCOPED_TRACE(c.after.count());
        clock = start + c.after;
        EXPECT_EQ(manager().IsAdAvailable(), c.shown);
        EXPECT_EQ(AppOpenAdManager::Instance().IsAdAvailable(), c.shown);
    }
    clock = start + 4h;
    manager().ShowAppOpenAd();
    AppOpenAdManager::Instance().ShowAdIfAvailable();
    step();
    EXPECT_EQ(ads().count("show app open"), 0);
    // Availability is worked out from the clock whenever it is asked for, so setting the clock
    // back to one hour makes a show possible again. Only the manager is asked this time, hence
    // exactly one show.
    clock = start + 1h;
    manager().ShowAppOpenAd();
    step();
    EXPECT_EQ(ads().count("show app open"), 1);
    EXPECT_TRUE(manager().isShowingAd);
    ads().closeShowing();
    step();
    EXPECT_FALSE(manager().isShowingAd);
    EXPECT_TRUE(logContains("Closed app open ad"));
}

TEST_F(AdManager, TheNativeAdIsFilledIntoItsPanelByTheNextFrameStep) {
    online();
    adScene(R"(, "adNativePanel": "Native Panel", "adHeadline": "Native Panel/Headline",
               "adCallToAction": "Native Panel/Action")",
            R"(, {"name": "Native Panel", "children": [
                   {"name": "Headline", "components": [{"class": "RectTransform"}, {"class": "Text"}]},
                   {"name": "Action", "components": [{"class": "RectTransform"}, {"class": "Text"}]}]})");
    EXPECT_FALSE(activeInHierarchy("Native Panel")) << "hidden until an ad fills it";
    // Leaves time for the load to be answered and for a later frame to fill the panel, as adScene
    // itself runs just one frame.
    stepSeconds(0.1f);
    EXPECT_TRUE(activeInHierarchy("Native Panel"));
    EXPECT_EQ(object("Native Panel/Headline").getComponent<engine::Text>()->text, "Come and play in the kitchen!");
    EXPECT_EQ(object("Native Panel/Action").getComponent<engine::Text>()->text, "Play");
    EXPECT_EQ(ads().count("register native sample-unit/native Native Panel/Headline Native Panel/Action"), 1);
}

TEST_F(AdManager, ASecondManagerIsRemovedBeforeItStartsAndTheFirstSurvivesSceneLoads) {
    adScene("", R"(, {"name": "Ads 2", "components": [{"class": "MobAdsNetwork", "PackageName": "second"}]})");
    EXPECT_EQ(engine().find("Ads 2"), nullptr);
    // A manager that starts writes its package name to the log, so the absence of "second" shows
    // that the duplicate went before its start and was not merely removed afterwards.
    EXPECT_FALSE(logContains("second"));
    MobAdsNetwork* first = MobAdsNetwork::instance.get();
    // Loading the scene again brings in another manager. The one from the first load has to stay
    // and the newcomer has to go.
    adScene();
    EXPECT_EQ(MobAdsNetwork::instance.get(), first);
    EXPECT_EQ(engine().findComponents<MobAdsNetwork>(true).size(), 1u);
}

TEST_F(AdManager, AMissingPackageNameIsLoggedAndRateUsOpensTheStoreApplicationsPageBehindTheGate) {
    adScene(R"(, "PackageName": "")");
    EXPECT_TRUE(logContains("Enter a valid package name in the scene values!"));
    // The name is read when RateUs builds the address, so setting the field after the start is
    // enough.
    manager().PackageName = "com.playhouse.pretendplay";
    manager().RateUs();
    step();
    EXPECT_TRUE(engine::Platform::openedUrls().empty()) << "not before a grown-up passed the gate";
    passGrownUpGate();
    ASSERT_FALSE(engine::Platform::openedUrls().empty());
    EXPECT_EQ(engine::Platform::openedUrls().back(), "market://details?id=com.playhouse.pretendplay");
}

TEST_F(AdManager, TheTestPanelCountsRewardsAndFailures) {
    adScene("", R"(, {"name": "Panel", "components": [{"class": "AdsCallingScript"}]})");
    auto* panel = object("Panel").getComponent<AdsCallingScript>();
    panel->ShowRewardedAd();  // offline: fails at once
    step();
    EXPECT_EQ(panel->fails, 1);
    EXPECT_EQ(panel->success, 0);
}

TEST_F(AdManager, TheRewardedVideoLoaderAddsTheGameKeywordOncePerRun) {
    online();
    adScene("", R"(, {"name": "Rewarded", "components": [{"class": "RewardedVideo", "activeScene": "Gameplay"}]},
                    {"name": "Rewarded 2", "components": [{"class": "RewardedVideo"}]})");
    stepSeconds(1.1f);
    // Two loaders sit in the scene but only one request may carry the keyword. The trailing "game"
    // also sets it apart from the manager's own preload of the same unit, which has no keyword.
    EXPECT_EQ(ads().count("load rewarded sample-unit/rewarded game"), 1);
    ASSERT_TRUE(RewardedVideo::isLoaded);
    pastTheFirstScreen();
    object("Rewarded").getComponent<RewardedVideo>()->ShowRewardedAd();
    step();
    ads().closeShowing(true);
    step();
    EXPECT_TRUE(logContains("onSuccess: SS"));
}

TEST_F(AdManager, TheConsentPanelAsksUntilEitherAnswerIsStoredAndEitherStartsTheAds) {
    const std::string panel = R"(, {"name": "Consent", "components": [{"class": "ConcentAndPolicy",
        "consentPanel": "Consent/Panel", "privacyPanel": "Consent/Privacy"}],
        "children": [{"name": "Panel", "active": false}, {"name": "Privacy", "active": false}]})";
    for (bool accept : {true, false}) {
        SCOPED_TRACE(accept ? "accepted" : "declined");
        TearDown();  // each answer on an app started afresh
        SetUp();
        online();
        adScene(R"(, "intersitialUsed": false)", panel);
        EXPECT_TRUE(activeInHierarchy("Consent/Panel"));
        ConcentAndPolicy& consent = *object("Consent").getComponent<ConcentAndPolicy>();
        if (accept)
            consent.Accept();
        else
            consent.Decline();
        // A refusal is stored as 0, so the later start below must go by whether an answer exists
        // and not by its value. Otherwise a player who declined would be asked again.
        EXPECT_EQ(stored("ConsentSet"), accept ? 1 : 0);
        EXPECT_FALSE(activeInHierarchy("Consent/Panel"));
        step(2);
        EXPECT_TRUE(manager().initialized) << "the ads start with either answer";

        // There is no restart before this load, so the stored answer is still there. The load
        // replaces the scene, so `consent` must not be used from here on.
        adScene("", panel);  // a later start: a stored answer of either kind hides the panel
        EXPECT_FALSE(activeInHierarchy("Consent/Panel"));
        EXPECT_EQ(stored("ConsentSet"), accept ? 1 : 0) << "and is left as it was";
    }
}

// Every event of every format writes its own line, and a log reader relies on each word of it:
// each case plays the event through the scripted backend and looks for the whole line.
TEST_F(AdManager, EachAdEventWritesItsWholeLine) {
    // Both kinds of banner write the same lines. With the other kind left on, a case could pass on
    // a line that the wrong banner wrote.
    const std::string onlyBanner = R"(, "customBannerUsed": false, "intersitialUsed": false, "rewardedAdUsed": false,
        "rewardedInterstitialUsed": false, "appOpenAdUsed": false, "nativeAdUsed": false)";
    const std::string onlyCustomBanner = R"(, "bannerUsed": false, "intersitialUsed": false, "rewardedAdUsed": false,
        "rewardedInterstitialUsed": false, "appOpenAdUsed": false, "nativeAdUsed": false)";
    // The manager and the singleton also share their app-open lines, so the manager's format is
    // off while the singleton is tested.
    const std::string noAppOpen = R"(, "appOpenAdUsed": false)";
    // Looks the backend up when it is called, so although the table is built once, each case sets
    // its answer on the app that was started for it.
    auto fail = [this](engine::AdFormat format) { ads().setLoadAnswer(format, Answer{Answer::Fail, "No fill"}); };
    // One row is one run of the app: `before`, then the scene start and its preloads, then `play`,
    // then the search for `line`. Rows that leave out the last field run past the first screen.
    // Those that set it stay there, so that the show is refused and the failure line is written.
    struct Case {
        const char* what;
        std::function<void()> before;  // answers set before the scene starts
        std::string fields;
        std::function<void()> play;  // after the start and the preloads
        std::string line;
        bool onFirstScreen = false;
    };
    auto nothing = [] {};
    using F = engine::AdFormat;
    const Case cases[] = {
        {"the package name", nothing, "", nothing, "Package Name IS :com.playhouse.pretendplay"},
        // Banners (the custom banner writes the same lines).
        {"banner loaded", nothing, onlyBanner, nothing, "HandleAdLoaded event received"},
        {"banner failed", [=] { fail(F::Banner); }, onlyBanner, nothing,
         "HandleFailedToReceiveAd event received with message: No fill"},
        {"banner opened", nothing, onlyBanner, [this] { manager().bannerView->deliverOpening(); },
         "HandleAdOpened event received"},
        {"banner closed", nothing, onlyBanner, [this] { manager().bannerView->deliverClosed(); },
         "HandleAdClosed event received"},
        {"banner left the app", nothing, onlyBanner, [this] { manager().bannerView->deliverLeftApplication(); },
         "HandleAdLeavingApplication event received"},
        {"custom banner failed", [=] { fail(F::Banner); }, onlyCustomBanner, nothing,
         "HandleFailedToReceiveAd event received with message: No fill"},
        {"custom banner left the app", nothing, onlyCustomBanner,
         [this] { manager().customBannerView->deliverLeftApplication(); }, "HandleAdLeavingApplication event received"},
        // Interstitials.
        {"interstitial loaded", nothing, "", nothing, "HandleInterstitialLoaded event received"},
        {"interstitial failed", [=] { fail(F::Interstitial); }, "", nothing,
         "HandleInterstitialFailedToLoad event received with message: No fill"},
        {"interstitial opened", nothing, "", [this] { manager().ShowInterstitial(); },
         "HandleInterstitialOpened event received"},
        {"interstitial closed", nothing, "",
         [this] {
             // The frame between showing and closing lets the ad come up first, so that there is
             // one on screen to close.
             manager().ShowInterstitial();
             step();
             ads().closeShowing();
         },
         "HandleInterstitialClosed event received"},
        {"interstitial left the app", nothing, "", [this] { manager().interstitial->deliverLeftApplication(); },
         "HandleInterstitialLeftApplication event received"},
        // Rewarded ads.
        {"rewarded loaded", nothing, "", nothing, "RewardedAdLoaded event received"},
        {"rewarded opening", nothing, "", [this] { manager().ShowRewardedAd(); }, "RewardedAdOpening event received"},
        {"rewarded closed", nothing, "",
         [this] {
             manager().ShowRewardedAd();
             step();
             ads().closeShowing(true);
         },
         "RewardedAdClosed event received"},
        {"rewarded failed to show", nothing, "", [this] { manager().ShowRewardedAd(); },
         "RewardedAdFailedToShow event received with message: no ad covers the first screen of a cold start", true},
        {"rewarded failed to load", [=] { fail(F::Rewarded); }, "", nothing,
         "RewardedAdFailedToLoad event received with message: No fill"},
        {"rewarded not ready", [=] { fail(F::Rewarded); }, "", [this] { manager().ShowRewardedAd(); },
         "Rewarded ad is not ready yet"},
        {"rewarded with callbacks not ready", [=] { fail(F::Rewarded); }, "",
         [this] { manager().ShowRewardedAd([] {}, [] {}); }, "Rewarded ad is not ready yet"},
        // Rewarded interstitials.
        {"rewarded interstitial not loaded", [=] { fail(F::RewardedInterstitial); }, "", nothing,
         "Rewarded Interstitial Ad Not Loaded"},
        {"rewarded interstitial not ready", [=] { fail(F::RewardedInterstitial); }, "",
         [this] { manager().ShowRewardedInterstitialAd(); }, "Rewarded Interstitial ad is not ready yet"},
        {"rewarded interstitial presented", nothing, "", [this] { manager().ShowRewardedInterstitialAd(); },
         "Rewarded interstitial ad has presented."},
        {"rewarded interstitial reward", nothing, "",
         [this] {
             manager().ShowRewardedInterstitialAd();
             step();
             ads().closeShowing(true);
         },
         "Reward Interstitial"},
        {"rewarded interstitial dismissed", nothing, "",
         [this] {
             // The same steps as in the reward case above: one closed ad writes both lines, and
             // each row looks for its own.
             manager().ShowRewardedInterstitialAd();
             step();
             ads().closeShowing(true);
         },
         "Rewarded interstitial ad has dismissed presentation."},
        {"rewarded interstitial failed to present", nothing, "", [this] { manager().ShowRewardedInterstitialAd(); },
         "Rewarded interstitial ad has failed to present.", true},
        {"rewarded interstitial paid", nothing, "",
         [this] { manager().rewardedInterstitialAd->deliverPaid("USD", 1500); },
         "Rewarded interstitial ad has received a paid event."},
        // The manager's app-open ads.
        {"app open failed to load", [=] { fail(F::AppOpen); }, "", nothing, "Failed to load the ad. (reason: No fill)"},
        {"app open displayed", nothing, "", [this] { manager().ShowAppOpenAd(); }, "Displayed app open ad"},
        {"app open impression", nothing, "", [this] { manager().ShowAppOpenAd(); }, "Recorded ad impression"},
        {"app open closed", nothing, "",
         [this] {
             manager().ShowAppOpenAd();
             step();
             ads().closeShowing();
         },
         "Closed app open ad"},
        {"app open failed to present", nothing, "", [this] { manager().ShowAppOpenAd(); },
         "Failed to present the ad (reason: no ad covers the first screen of a cold start)", true},
        // The app-open singleton on its own (the manager loads no app-open ad of its own here).
        {"singleton failed to load", [=] { fail(F::AppOpen); }, noAppOpen,
         [] { AppOpenAdManager::Instance().LoadAd(); }, "Failed to load the ad. (reason: No fill)"},
        {"singleton displayed", nothing, noAppOpen,
         [this] {
             // With the manager's format off nothing is preloaded here, so the singleton has to
             // load, be given a frame for the answer, and only then show.
             AppOpenAdManager::Instance().LoadAd();
             step();
             AppOpenAdManager::Instance().ShowAdIfAvailable();
         },
         "Displayed app open ad"},
        {"singleton impression", nothing, noAppOpen,
         [this] {
             AppOpenAdManager::Instance().LoadAd();
             step();
             AppOpenAdManager::Instance().ShowAdIfAvailable();
         },
         "Recorded ad impression"},
        {"singleton closed", nothing, noAppOpen,
         [this] {
             AppOpenAdManager::Instance().LoadAd();
             step();
             AppOpenAdManager::Instance().ShowAdIfAvailable();
             step();
             ads().closeShowing();
         },
         "Closed app open ad"},
        {"singleton failed to present", nothing, noAppOpen,
         [this] {
             AppOpenAdManager::Instance().LoadAd();
             step();
             AppOpenAdManager::Instance().ShowAdIfAvailable();
         },
         "Failed to present the ad (reason: no ad covers the first screen of a cold start)", true},
        {"singleton paid", nothing, noAppOpen,
         [this] {
             AppOpenAdManager::Instance().LoadAd();
             step();
             AppOpenAdManager::Instance().ShowAdIfAvailable();
             step();
             AppOpenAdManager::Instance().ad->deliverPaid("USD", 1500);
         },
         "Received paid event. (currency: USD, value: 1500"},
        // The native ad.
        {"native loaded", nothing, "", nothing, "Native ad loaded."},
        {"native failed", [=] { fail(F::Native); }, "", nothing, "Native ad failed to load: No fill"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TearDown();  // each case starts the app afresh
        SetUp();
        // Runs between the restart and the scene load. Before the restart it would reach the
        // previous app, and after the load the preloads would already have asked. The restart also
        // drops the failures of earlier rows: "interstitial opened" comes after "interstitial
        // failed" and needs an ad that loads.
        c.before();
        online();
        adScene(c.fields);
        if (!c.onFirstScreen) pastTheFirstScreen();
        step(2);
        c.play();
        step(2);
        // std::count compares complete lines, so one character more or less fails the case, and
        // the expected text has to follow the written line down to its punctuation. At least one
        // match is asked for, since an event such as a load may happen more than once in a run.
        const auto& lines = engine::Log::captured();
        EXPECT_GE(std::count(lines.begin(), lines.end(), c.line), 1) << logText();
    }
}

TEST_F(AdManager, TheRewardedVideoLoaderNamesTheSceneItRewardsIn) {
    struct Case {
        const char* activeScene;
        const char* line;
    };
    // The value set in the scene picks the code in the log line, and the engine's real scene name
    // plays no part: pastTheFirstScreen reports a different one in each case.
    for (const Case& c : {Case{"MainMenu", "onSuccess: MM"}, Case{"Selection", "onSuccess: LS"},
                          Case{"Level", "onSuccess: GP"}, Case{"Gameplay", "onSuccess: SS"}}) {
        SCOPED_TRACE(c.activeScene);
        TearDown();
        SetUp();
        online();
        adScene("",
                std::string(R"(, {"name": "Rewarded", "components": [{"class": "RewardedVideo", "activeScene": ")") +
                    c.activeScene + R"("}]})");
        stepSeconds(1.1f);
        pastTheFirstScreen();
        object("Rewarded").getComponent<RewardedVideo>()->ShowRewardedAd();
        step();
        ads().closeShowing(true);
        step();
        const auto& lines = engine::Log::captured();
        // Exactly one line, so a reward that was handed out twice for a single ad would fail here.
        EXPECT_EQ(std::count(lines.begin(), lines.end(), std::string(c.line)), 1) << logText();
    }
}

}  // namespace
}  // namespace playhouse::testing
