// Half an hour of play with the house ads as the ad network: the menu, the map, the games corner
// and fishing, through the loading screen again and again, and a grown-up who closes every ad
// that comes. The network's rules for a children's app hold: no full-screen ad before the child
// has played, at most one in any three minutes, none while a mini-game is played, and the game
// waits under an ad (the loading screen goes on once it is closed).

#include <vector>

#include "engine/ads/HouseAdsBackend.h"
#include "engine/ui/RectTransform.h"
#include "game/ads/HouseAdRules.h"
#include "game/shell/NextButtonEventClick.h"
#include "tests/game/ShellFixture.h"

namespace playhouse::testing {
namespace {

class FairAds : public ShellFixture {
protected:
    void SetUp() override {
        ShellFixture::SetUp();
        auto backend = std::make_unique<engine::HouseAdsBackend>(houseAdRules());
        house = backend.get();
        engine::Ads::useBackend(std::move(backend));
    }

    struct Shown {
        double at;
        std::string scene;
        double playSeconds;
    };

    double now() { return engine().time().unscaledTime; }

    // One frame of `seconds`, noting an ad that came and closing it two seconds later, as a
    // grown-up would with its close button.
    void frame(float seconds = kFrame) {
        engine().step(seconds);
        engine::SceneObject* card = house->card();
        if (card && card != lastCard) {
            lastCard = card;
            shown.push_back({now(), engine().activeSceneName(), house->frequency().playSeconds()});
        }
        if (card && now() - shown.back().at >= 2) {
            engine::Rect r = house->closeButton()->getComponent<engine::RectTransform>()->screenRect();
            tap({r.x + r.width / 2, r.y + r.height / 2});
        }
        if (isMiniGame(engine().activeSceneName())) {
            EXPECT_EQ(card, nullptr) << "an ad over " << engine().activeSceneName();
        }
    }
    static bool isMiniGame(const std::string& scene) { return houseAdRules().miniGameScenes.contains(scene); }
    void play(float seconds, float frameSeconds = kFrame) {
        for (double end = now() + seconds; now() < end;) frame(frameSeconds);
    }
    bool goTo(const std::string& button, const std::string& scene) {
        tapUi(button);
        for (double end = now() + 15; now() < end && engine().activeSceneName() != scene;) frame();
        play(2.1f);  // the opening reveal
        return engine().activeSceneName() == scene;
    }

    engine::HouseAdsBackend* house = nullptr;
    engine::SceneObject* lastCard = nullptr;
    std::vector<Shown> shown;
};

TEST_F(FairAds, HalfAnHourOfPlayGetsAdsOnlyAfterPlayAtMostOneInThreeMinutesAndNoneInAGame) {
    online();
    notTheFirstRun();
    startAt("MainMenu");
    play(7.6f);
    ASSERT_TRUE(goTo("Menu Canvas/Play Button", "Jungle Map 1"));
    EXPECT_TRUE(shown.empty()) << "no ad on the way from the menu into the first place";
    ASSERT_TRUE(goTo("Canvas/Arcade Sign", "Arcade"));

    // The child stays a while in the games corner, goes fishing, comes back, ... (waits in whole
    // seconds where nothing moves).
    const float stays[] = {15, 40, 70, 25, 100, 5, 55};
    int visits = 0;
    for (size_t round = 0; now() < 30 * 60; ++round) {
        play(stays[round % std::size(stays)], 1.0f);
        ASSERT_TRUE(goTo("Canvas/Fishing", "Fishing"));
        play(4);
        ASSERT_TRUE(goTo("Canvas/Arcade Button", "Arcade"));
        visits += 2;
    }

    ASSERT_GE(visits, 20) << "the loading screen asked for an ad on every visit";
    ASSERT_GE(shown.size(), 5u);
    EXPECT_LE(shown.size(), 10u);
    EXPECT_GE(shown.front().playSeconds, engine::AdFrequencyRules::kPlayBeforeFirstAd) << "the child played first";
    for (size_t i = 0; i < shown.size(); ++i) {
        EXPECT_EQ(shown[i].scene, "Loading") << "ad " << i;
        if (i > 0) {
            EXPECT_GE(shown[i].at - shown[i - 1].at, engine::AdFrequencyRules::kMinSecondsBetween - 1e-6) << "ad " << i;
        }
    }
}

TEST_F(FairAds, AnAdOnTheWayIntoACarRaceHoldsTheLoadingScreenUntilAGrownUpClosesIt) {
    online();
    notTheFirstRun();
    startAt("MainMenu");
    play(7.6f);
    ASSERT_TRUE(goTo("Menu Canvas/Play Button", "Jungle Map 1"));
    play(61, 1.0f);  // the child has played
    NextButtonEventClick::nextScene = "Car Game";
    startAt("Loading");
    for (int i = 0; i < 120 && !house->card(); ++i) engine().step(kFrame);
    ASSERT_NE(house->card(), nullptr);
    for (int i = 0; i < 600; ++i) engine().step(kFrame);  // nobody closes it for ten seconds
    EXPECT_EQ(engine().activeSceneName(), "Loading") << "the race does not start under the ad";
    engine::Rect r = house->closeButton()->getComponent<engine::RectTransform>()->screenRect();
    tap({r.x + r.width / 2, r.y + r.height / 2});
    EXPECT_TRUE(stepUntilScene("Car Game", 6));
    EXPECT_FLOAT_EQ(engine().timeScale(), 1);
}

}  // namespace
}  // namespace playhouse::testing
