// The desktop's house ads, drawn into an offscreen picture: the card fits every window shape with
// its close button whole and there at once (never under a finger already down), the back key
// closes it, a rewarded ad watched long enough earns the reward, a tap on the ad goes through the
// grown-up gate, and an ad the frequency rules hold back stays loaded.

#include <vector>

#include "engine/ads/Ads.h"
#include "engine/ads/HouseAdsBackend.h"
#include "engine/platform/Platform.h"
#include "engine/render/DrawingSystem.h"
#include "engine/render/RenderTarget.h"
#include "engine/ui/GrownUpGate.h"
#include "engine/ui/RectTransform.h"
#include "tests/support/EngineFixture.h"

namespace playhouse::testing {
namespace {

using engine::Ad;
using engine::AdFormat;
using engine::Ads;

// Puts a HouseAdsBackend behind Ads and counts what its ads report. The backend belongs to Ads
// once it is handed over, and `house` is only a bare pointer for looking at the card, so a case
// that installs another backend must point `house` at the new one. `closed` and `rewards` add up
// over all the ads of one case, so expectations on them are running totals.
class HouseAds : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // Cases change the screen's size, so it goes back to its defaults first. The cases that
        // set no shape need a screen that matches the 1368 wide `target`.
        engine().screen() = engine::Screen{};
        engine().system<engine::DrawingSystem>().setTarget(&target);
        // Any ad at any time: these cases are about the card, not about how often it comes.
        engine::AdFrequencyRules anyTime;
        anyTime.minSecondsBetween = 0;
        anyTime.playBeforeFirstAd = 0;
        auto backend = std::make_unique<engine::HouseAdsBackend>(anyTime);
        // The pointer is taken before the move, because `backend` is null after it.
        house = backend.get();
        Ads::useBackend(std::move(backend));
        Ads::noteActiveScene("Test");
        Ads::noteActiveScene("Past The First Screen");
    }
    void TearDown() override {
        // The drawing system holds the address of a member of this fixture, so it lets go before
        // the engine is torn down and the member dies.
        engine().system<engine::DrawingSystem>().setTarget(nullptr);
        EngineFixture::TearDown();
    }
    // Makes an ad, loads it and shows it, with one frame after the load and one after the show, so
    // callers look at a card that has already been through a frame. The callbacks are set before
    // the load, so that no report can come before its counter is in place.
    std::shared_ptr<Ad> shownAd(AdFormat format) {
        auto ad = Ads::create(format, "sample-unit/test");
        ad->on.closed = [this] { ++closed; };
        ad->on.earnedReward = [this] { ++rewards; };
        ad->load({});
        step();
        ad->show();
        step();
        return ad;
    }
    engine::Color pixel(engine::Vec2 p) {
        std::vector<uint8_t> rgba;
        EXPECT_TRUE(target.readPixels(rgba));
        int x = static_cast<int>(p.x), y = target.height() - 1 - static_cast<int>(p.y);  // rows from the top
        size_t i = (static_cast<size_t>(y) * static_cast<size_t>(target.width()) + static_cast<size_t>(x)) * 4;
        return {rgba[i] / 255.0f, rgba[i + 1] / 255.0f, rgba[i + 2] / 255.0f, rgba[i + 3] / 255.0f};
    }
    // Read anew at each call, since the next card may have its button in another corner. It needs
    // an open card, as the button is dereferenced unchecked.
    engine::Rect closeRect() { return house->closeButton()->getComponent<engine::RectTransform>()->screenRect(); }
    // A point on the close button's red disc (left of its white cross).
    engine::Vec2 onTheDisc() {
        engine::Rect r = closeRect();
        return {r.x + r.width * 0.2f, r.y + r.height * 0.5f};
    }
    // White fails on green and blue, so a point on the cross would not pass: the colour has to be
    // read from the disc itself.
    static bool isCloseRed(engine::Color c) { return c.r > 0.75f && c.g < 0.45f && c.b < 0.4f; }

    engine::OffscreenTarget target{1368, 1024};
    engine::HouseAdsBackend* house = nullptr;
    int closed = 0, rewards = 0;
};

// Shows one ad for each window shape, from wide to upright, and measures the card, the picture and
// the button in screen coordinates. It then reads one pixel to prove that the button is drawn and
// not merely laid out, and closes the ad by a tap before the next shape.
TEST_F(HouseAds, TheCloseButtonIsThereAtOnceAndWholeAndTheCardFitsOnEveryWindowShape) {
    struct Shape {
        const char* name;
        int width, height;
    };
    for (const Shape& shape : {Shape{"4:3", 1024, 768}, Shape{"16:10", 1280, 800}, Shape{"20:9", 2400, 1080},
                               Shape{"upright 9:19.5", 1080, 2340}, Shape{"upright 3:4", 1024, 1368}}) {
        SCOPED_TRACE(shape.name);
        engine::OffscreenTarget window{shape.width, shape.height};
        // The screen's size and the target's must agree, because the pixel index further down is
        // worked out from the shape and read from the target's rows.
        engine().screen().width = shape.width;
        engine().screen().height = shape.height;
        engine().system<engine::DrawingSystem>().setTarget(&window);
        auto ad = shownAd(AdFormat::Interstitial);
        ASSERT_NE(house->card(), nullptr);
        ASSERT_TRUE(house->closeButton()->activeInHierarchy()) << "at once";
        const engine::Rect screen{0, 0, static_cast<float>(shape.width), static_cast<float>(shape.height)};
        // Half a pixel of slack on each side lets fractional layout positions pass, but not a
        // visible cut.
        auto inside = [&](engine::Rect r) {
            return r.x >= screen.x - 0.5f && r.y >= screen.y - 0.5f && r.right() <= screen.right() + 0.5f &&
                   r.top() <= screen.top() + 0.5f;
        };
        engine::Rect card = house->card()->find("Card")->getComponent<engine::RectTransform>()->screenRect();
        engine::Rect picture = house->card()->find("Card/Place")->getComponent<engine::RectTransform>()->screenRect();
        EXPECT_TRUE(inside(card)) << "the whole card is on screen";
        EXPECT_TRUE(inside(picture)) << "the picture is fitted, not cut";
        // The larger of the two shares counts, since a card that keeps its proportions can fill
        // only one direction. A card 1000 wide on the 1080x2340 window fills 0.93 of the width,
        // which is enough however low it is.
        EXPECT_GT(
            std::max(card.width / static_cast<float>(shape.width), card.height / static_cast<float>(shape.height)),
            0.8f)
            << "and it fills the window one way";
        engine::Rect close = closeRect();
        EXPECT_TRUE(inside(close)) << "the whole close button is on screen";
        EXPECT_TRUE(close.x >= card.x && close.right() <= card.right() && close.top() <= card.top())
            << "inside the card's corner";
        EXPECT_GT(close.x, card.x + card.width / 2) << "at the top right";
        std::vector<uint8_t> rgba;
        ASSERT_TRUE(window.readPixels(rgba));
        engine::Vec2 disc = onTheDisc();
        // Screen y counts from the bottom, but the pixel rows come from the top, so the row is
        // flipped; each pixel takes four bytes. On 1024x768, a point at (900, 700) is in row 67,
        // and its bytes start at (67 * 1024 + 900) * 4 = 278032.
        size_t i =
            (static_cast<size_t>(shape.height - 1 - static_cast<int>(disc.y)) * static_cast<size_t>(shape.width) +
             static_cast<size_t>(disc.x)) *
            4;
        EXPECT_TRUE(isCloseRed({rgba[i] / 255.0f, rgba[i + 1] / 255.0f, rgba[i + 2] / 255.0f, 1})) << "drawn";

        tap({close.x + close.width / 2, close.y + close.height / 2});
        step();
        EXPECT_EQ(house->card(), nullptr);
        // `window` dies at the end of this pass, so the fixture's own target takes its place
        // first.
        engine().system<engine::DrawingSystem>().setTarget(&target);
    }
    // One close for each of the five shapes: no ad was closed twice or left open.
    EXPECT_EQ(closed, 5);
}

// The first ad shows where the button comes when no finger is down. The second comes while a
// finger rests on that very spot, and its button has to appear elsewhere, so that neither holding
// nor lifting the finger can close the ad.
TEST_F(HouseAds, AFingerAlreadyDownWhenTheAdComesNeverFindsTheCloseButtonUnderIt) {
    auto first = shownAd(AdFormat::Interstitial);
    engine::Rect card = house->card()->find("Card")->getComponent<engine::RectTransform>()->screenRect();
    engine::Vec2 topRight{card.right() - 40, card.top() - 40};
    ASSERT_TRUE(closeRect().contains(topRight)) << "where the button comes without a finger";
    backKey();
    step(2);
    ASSERT_EQ(closed, 1);

    // The child's finger rests where the button would come, and the next ad comes.
    press(topRight);
    step();
    auto second = shownAd(AdFormat::Interstitial);
    step(10);
    ASSERT_TRUE(house->closeButton()->activeInHierarchy());
    EXPECT_LT(onTheDisc().x, 1368 / 2) << "it went to the top left";
    EXPECT_FALSE(closeRect().contains(topRight));
    release(topRight);
    step(2);
    EXPECT_EQ(closed, 1) << "lifting the finger closes nothing";
    // The point is worked out from the button's present place, so this tap lands in the other
    // corner.
    tap(onTheDisc());
    step();
    EXPECT_EQ(closed, 2) << "a new tap on the button closes it where it is";
}

// Two rewarded ads, one left at once and one watched past the limit. Both report a close, but only
// the second adds to `rewards`, so the totals end at 2 and 1.
TEST_F(HouseAds, TheBackKeyClosesTheAdAndARewardedOneEarnsItsRewardOnlyWhenWatched) {
    auto first = shownAd(AdFormat::Rewarded);
    backKey();
    step();
    EXPECT_FALSE(engine().input().backKeyPressedThisFrame()) << "the scene below does not hear it";
    step();
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(rewards, 0) << "closed at once: no reward";

    auto second = shownAd(AdFormat::Rewarded);
    // The extra tenth of a second carries the watch time clearly past the limit, so that the
    // rounding of frame times cannot decide the result.
    stepSeconds(engine::HouseAdsBackend::kRewardSeconds + 0.1f);
    tap({closeRect().x + closeRect().width / 2, closeRect().y + closeRect().height / 2});
    step();
    EXPECT_EQ(closed, 2);
    EXPECT_EQ(rewards, 1);
}

TEST_F(HouseAds, TheGameUnderTheAdIsPausedAndGoesOnAtItsOwnPaceAfter) {
    // The paces 0.5 and 0 matter most: a card that simply set the scale to 1 on closing would pass
    // with the first value and fail with these two.
    for (float under : {1.0f, 0.5f, 0.0f}) {
        SCOPED_TRACE(under);
        engine().setTimeScale(under);
        auto ad = shownAd(AdFormat::Interstitial);
        EXPECT_FLOAT_EQ(engine().timeScale(), 0) << "paused under the card";
        // The card must still take a tap after a second at time scale 0, so it cannot depend on
        // scaled time.
        stepSeconds(1);
        tap(onTheDisc());
        step();
        ASSERT_EQ(house->card(), nullptr);
        EXPECT_FLOAT_EQ(engine().timeScale(), under);
    }
}

TEST_F(HouseAds, ATapOnTheAdGoesThroughTheGrownUpGateToTheStore) {
    auto ad = shownAd(AdFormat::Interstitial);
    int left = 0;
    ad->on.leftApplication = [&left] { ++left; };
    engine::Rect picture = house->card()->find("Card/Place")->getComponent<engine::RectTransform>()->screenRect();
    engine::Vec2 middle{picture.x + picture.width / 2, picture.y + picture.height / 2};

    tap(middle);
    step();
    ASSERT_TRUE(engine::GrownUpGate::isOpen()) << "the gate, not the store";
    EXPECT_TRUE(engine::Platform::openedUrls().empty());
    backKey();  // a child leaves the gate: back on the ad, nothing opened
    step(2);
    EXPECT_FALSE(engine::GrownUpGate::isOpen());
    EXPECT_NE(house->card(), nullptr) << "the back key left the gate only";
    EXPECT_TRUE(engine::Platform::openedUrls().empty());

    tap(middle);
    step();
    // The gate's own question is read and answered key by key; a 7 asked for is tapped on the
    // object "Panel/Key 7".
    for (int digit : engine::GrownUpGate::askedDigits()) {
        engine::Rect key = engine::GrownUpGate::root()
                               ->find("Panel/Key " + std::to_string(digit))
                               ->getComponent<engine::RectTransform>()
                               ->screenRect();
        tap({key.x + key.width / 2, key.y + key.height / 2});
    }
    step();
    // Comparing the whole list also proves that the store was opened once and that nothing else
    // was.
    EXPECT_EQ(engine::Platform::openedUrls(), std::vector<std::string>{engine::Platform::appSettings().storeLink()});
    EXPECT_EQ(left, 1);
}

TEST_F(HouseAds, AFullScreenAdThatMayNotComeNowStaysLoadedForLater) {
    // The backend from SetUp is about to be replaced, so the pointer to it is dropped first. The
    // new rules keep their default waiting times, unlike the zeros of SetUp.
    house = nullptr;
    engine::AdFrequencyRules rules;
    rules.shellScenes = {"Loading"};
    rules.miniGameScenes = {"Basket Ball"};
    auto backend = std::make_unique<engine::HouseAdsBackend>(rules);
    house = backend.get();
    Ads::useBackend(std::move(backend));
    std::string refused;
    auto ad = Ads::create(AdFormat::Interstitial, "sample-unit/test");
    ad->on.failedToShow = [&refused](const std::string& why) { refused = why; };
    ad->load({});
    step();

    engine().newEmptyScene("Basket Ball");
    // One second more than the play needed before a first ad, so that being in a mini-game is the
    // only reason left to refuse.
    stepSeconds(engine::AdFrequencyRules::kPlayBeforeFirstAd + 1);
    ad->show();
    step();
    EXPECT_EQ(house->card(), nullptr);
    EXPECT_NE(refused.find("mini-game"), std::string::npos) << refused;
    EXPECT_TRUE(ad->isLoaded()) << "kept for a later show";

    engine().newEmptyScene("Loading");
    // The same ad is shown again without a second load, which works only if the refusal left it
    // loaded.
    ad->show();
    step();
    EXPECT_NE(house->card(), nullptr) << "the game was played long enough, and this is no game";
}

// The card must outlive the scene it was opened over, and still claim a press so that the new
// scene's objects do not take it for their own.
TEST_F(HouseAds, TheCardSurvivesASceneLoadAndCatchesTouchesUnderIt) {
    auto ad = shownAd(AdFormat::Interstitial);
    engine().newEmptyScene("Another");
    step();
    ASSERT_NE(house->card(), nullptr);
    press({200, 200});
    step();
    EXPECT_TRUE(engine().input().pointerOverUI());
    release({200, 200});
    step();
}

}  // namespace
}  // namespace playhouse::testing
