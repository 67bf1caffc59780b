// The desktop's house ads, drawn into an offscreen picture: the card covers the screen, its close
// button is there within 5 seconds (never under a finger that is held down), the back key closes
// it, and a rewarded ad closed with its button earns the reward.

#include <vector>

#include "engine/ads/Ads.h"
#include "engine/ads/HouseAdsBackend.h"
#include "engine/render/DrawingSystem.h"
#include "engine/render/RenderTarget.h"
#include "engine/ui/RectTransform.h"
#include "tests/support/EngineFixture.h"

namespace playhouse::testing {
namespace {

using engine::Ad;
using engine::AdFormat;
using engine::Ads;

// Draws into an offscreen target that the fixture owns, while the ad backend belongs to Ads once
// it is installed. The tests reach the card and its close button through the plain pointer kept
// here, and the two counters add up over all the ads shown in one test.
class HouseAds : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        engine().screen() = engine::Screen{};
        engine().system<engine::DrawingSystem>().setTarget(&target);
        auto backend = std::make_unique<engine::HouseAdsBackend>();
        // The pointer is taken before the move, because the local unique_ptr is empty afterwards.
        house = backend.get();
        Ads::useBackend(std::move(backend));
        Ads::noteActiveScene("Test");
        Ads::noteActiveScene("Past The First Screen");
    }
    void TearDown() override {
        // The target is a member of this fixture, so the drawing system lets go of it before
        // either is torn down.
        engine().system<engine::DrawingSystem>().setTarget(nullptr);
        EngineFixture::TearDown();
    }
    // The callbacks are set before load() and show(), so no event can come before its counter is
    // connected. One frame has already passed since show() when this returns, and that frame
    // counts towards the close delay.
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
    // Screen points have y going up, but the rows are stored from the top, so y is flipped: in a
    // picture 1024 high, y = 0 reads row 1023. Each pixel takes four bytes. The point must lie
    // inside the picture, as the index is not checked.
    engine::Color pixel(engine::Vec2 p) {
        std::vector<uint8_t> rgba;
        EXPECT_TRUE(target.readPixels(rgba));
        int x = static_cast<int>(p.x), y = target.height() - 1 - static_cast<int>(p.y);  // rows from the top
        size_t i = (static_cast<size_t>(y) * static_cast<size_t>(target.width()) + static_cast<size_t>(x)) * 4;
        return {rgba[i] / 255.0f, rgba[i + 1] / 255.0f, rgba[i + 2] / 255.0f, rgba[i + 3] / 255.0f};
    }
    engine::Rect closeRect() { return house->closeButton()->getComponent<engine::RectTransform>()->screenRect(); }
    // A point on the close button's red disc (left of its white cross).
    engine::Vec2 onTheDisc() {
        engine::Rect r = closeRect();
        return {r.x + r.width * 0.2f, r.y + r.height * 0.5f};
    }
    // White fails on green and blue, so a sample that lands on the cross does not count as red.
    static bool isCloseRed(engine::Color c) { return c.r > 0.75f && c.g < 0.45f && c.b < 0.4f; }

    engine::OffscreenTarget target{1368, 1024};
    engine::HouseAdsBackend* house = nullptr;
    int closed = 0, rewards = 0;
};

TEST_F(HouseAds, TheCloseButtonIsOnTheScreenWithinFiveSeconds) {
    auto ad = shownAd(AdFormat::Interstitial);
    ASSERT_NE(house->card(), nullptr);
    EXPECT_FALSE(house->closeButton()->activeInHierarchy());
    // The two waits straddle the delay: this one ends just short of it, and the 0.2 s below goes
    // past it.
    stepSeconds(engine::HouseAdsBackend::kCloseDelaySeconds - 0.1f);
    engine::Vec2 disc = onTheDisc();
    EXPECT_FALSE(isCloseRed(pixel(disc))) << "not yet";
    stepSeconds(0.2f);
    // Guards the constant itself: the waits follow it, so without this line a longer delay would
    // still pass.
    ASSERT_LE(engine::HouseAdsBackend::kCloseDelaySeconds, 5);
    EXPECT_TRUE(house->closeButton()->activeInHierarchy());
    engine::Color c = pixel(onTheDisc());
    EXPECT_TRUE(isCloseRed(c)) << c.r << " " << c.g << " " << c.b;
    EXPECT_GT(onTheDisc().x, 1368 / 2) << "at the card's top right";

    tap({closeRect().x + closeRect().width / 2, closeRect().y + closeRect().height / 2});
    step();
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(house->card(), nullptr);
}

TEST_F(HouseAds, TheCloseButtonNeverAppearsUnderAHeldFinger) {
    auto ad = shownAd(AdFormat::Interstitial);
    stepSeconds(1);
    // The child's finger rests where the button would come.
    engine::Rect card = house->card()->find("Card")->getComponent<engine::RectTransform>()->screenRect();
    // 40 units in from the card's right and top edges; top() is the larger y.
    engine::Vec2 topRight{card.right() - 40, card.top() - 40};
    press(topRight);
    // A second has already gone by, so a full delay more surely passes the moment when the button
    // comes.
    stepSeconds(engine::HouseAdsBackend::kCloseDelaySeconds);
    ASSERT_TRUE(house->closeButton()->activeInHierarchy());
    EXPECT_LT(onTheDisc().x, 1368 / 2) << "it went to the top left";
    // If the button lay under the held point, the release below could count as a click on it.
    EXPECT_FALSE(closeRect().contains(topRight));
    release(topRight);
    step();
    EXPECT_EQ(closed, 0) << "lifting the finger closes nothing";
}

TEST_F(HouseAds, TheBackKeyClosesTheAdAndOnlyTheButtonEarnsARewardedOnesReward) {
    auto first = shownAd(AdFormat::Rewarded);
    // Only a frame or so after show(), so the close button has not come yet.
    backKey();
    step();
    EXPECT_FALSE(engine().input().backKeyPressedThisFrame()) << "the scene below does not hear it";
    step();
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(rewards, 0) << "closed before the close button came: no reward";

    auto second = shownAd(AdFormat::Rewarded);
    stepSeconds(engine::HouseAdsBackend::kCloseDelaySeconds + 0.1f);
    tap({closeRect().x + closeRect().width / 2, closeRect().y + closeRect().height / 2});
    step();
    // The counters run on from the first ad: two closings, but one reward.
    EXPECT_EQ(closed, 2);
    EXPECT_EQ(rewards, 1);
}

TEST_F(HouseAds, TheCardSurvivesASceneLoadAndCatchesTouchesUnderIt) {
    auto ad = shownAd(AdFormat::Interstitial);
    engine().newEmptyScene("Another");
    step();
    ASSERT_NE(house->card(), nullptr);
    // The point is away from the close button, so it is the card itself that has to catch the
    // touch.
    press({200, 200});
    step();
    EXPECT_TRUE(engine().input().pointerOverUI());
    release({200, 200});
    step();
}

}  // namespace
}  // namespace playhouse::testing
