#include "engine/ads/HouseAdsBackend.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/platform/Platform.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/GrownUpGate.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {

constexpr int kAdCanvasOrder = 1000;
constexpr Vec2 kCardSize{980, 760};
// The card and a margin round it: the ad's scaler keeps this inside the window.
constexpr Vec2 kCardFit{1060, 840};
constexpr float kCloseSize = 120;
// The close button's centre from the card's corner: the button lies wholly inside the card.
constexpr float kCloseInset = kCloseSize / 2 + 14;

// The places a house ad shows, one after another: a 4:3 part of the place's background and some
// of its things and friends on it (positions and sizes in units of the card's 880 x 660 picture).
struct Layer {
    const char* picture;
    Vec2 position, size;
};
struct HouseAd {
    const char* background;
    std::vector<float> backgroundPart;  // x, y, width, height of the background, 0..1
    std::vector<Layer> layers;
};
const HouseAd kHouseAds[] = {
    {"art/kitchen/background.svg",
     {0.385f, 0, 0.525f, 1},
     {{"art/kitchen/table.svg", {-53, -112}, {335, 194}},
      {"art/kitchen/apple.svg", {-100, 22}, {55, 58}},
      {"art/kitchen/grapes.svg", {-55, 34}, {55, 69}},
      {"art/kitchen/orange.svg", {-12, 20}, {55, 55}},
      {"art/kitchen/fruit_basket.svg", {-60, -8}, {168, 103}},
      {"art/kitchen/pot.svg", {-170, 8}, {110, 77}},
      {"art/characters/bear.svg", {205, -102}, {168, 219}}}},
    {"art/shell/menu_background.svg",
     {0, 0, 1, 1},
     {{"art/shell/logo_rainbow.svg", {-60, 60}, {335, 168}},
      {"art/shell/logo_house.svg", {-60, -25}, {232, 206}},
      {"art/shell/loading_ad.svg", {250, 60}, {190, 240}},
      {"art/shell/logo_sun.svg", {-300, 200}, {130, 130}}}},
};

std::shared_ptr<const Sprite> picture(Engine& engine, const std::string& path) {
    std::string error;
    auto sprite = Sprite::load(engine.content(), path, &error);
    if (!sprite) Log::warning("A house ad's picture " + path + " cannot be shown (" + error + ")");
    return sprite;
}

// With equal anchors the size is the element's own. With anchors spread from {0, 0} to {1, 1} it
// is added to the parent's, so {0, 0} fills the parent.
RectTransform& uiElement(SceneObject& o, Vec2 size, Vec2 anchorMin = {0.5f, 0.5f}, Vec2 anchorMax = {0.5f, 0.5f}) {
    auto& rt = o.addComponent<RectTransform>();
    rt.anchorMin = anchorMin;
    rt.anchorMax = anchorMax;
    rt.sizeDelta = size;
    return rt;
}

// The scaler follows the window's width or its height, whichever keeps `fit` inside it.
void fitInside(Engine& engine, CanvasScaler& scaler, Vec2 fit) {
    scaler.referenceResolution = fit;
    scaler.matchWidthOrHeight = engine.screen().aspect() > fit.x / fit.y ? 1.0f : 0.0f;
}

SceneObject& adCanvas(Engine& engine, const std::string& name, Vec2 fit) {
    SceneObject& root = engine.createObject(name);
    engine.markSurvivesSceneLoad(root);
    root.addComponent<Canvas>().sortingOrder = kAdCanvasOrder;
    fitInside(engine, root.addComponent<CanvasScaler>(), fit);
    root.addComponent<RectTransform>();
    return root;
}

// Counts cards across the whole process, so the two house ads alternate: cards 0 and 2 show the
// kitchen, 1 and 3 the menu.
int nextPicture = 0;

}  // namespace

void HouseAdsBackend::initialize(const AdsConfiguration& configuration, std::function<void()> completed) {
    Log::info("House ads: " + configuration.describe());
    if (completed) completed();
}

void HouseAdsBackend::load(const std::shared_ptr<Ad>& ad, const AdRequest&) {
    NativeAdAssets assets;
    if (ad->format() == AdFormat::Native)
        assets = {"Come and play in the kitchen!", "Playhouse", "Play", "art/shell/ad_icon_kitchen.svg",
                  "art/shell/ad_choices.svg"};
    ad->deliverLoaded(assets);
}

void HouseAdsBackend::show(const std::shared_ptr<Ad>& ad) {
    Engine* engine = Engine::currentOrNull();
    if (!engine) return;
    if (ad->format() == AdFormat::Banner) {
        for (auto& [weak, object] : banners_)
            if (weak.lock() == ad && object) {
                object->setActive(true);
                ad->deliverOpening();
                return;
            }
        SceneObject& root = adCanvas(*engine, "House Banner", {1368, 1024});
        SceneObject& strip = engine->createObject("Banner", &root);
        bool left = ad->position() == AdPosition::BottomLeft;
        uiElement(strip, {728, 90}, {left ? 0.0f : 0.5f, 0}, {left ? 0.0f : 0.5f, 0}).pivot = {left ? 0.0f : 0.5f, 0};
        auto& image = strip.addComponent<Image>();
        image.sprite = picture(*engine, "art/shell/ad_banner.svg");
        image.raycastTarget = false;
        banners_.push_back({ad, &root});
        ad->deliverOpening();
        return;
    }
    if (!coversScreen(ad->format())) return;
    if (showing_.lock()) {
        ad->deliverFailedToShow("another ad is on screen");
        return;
    }
    const double now = engine->time().unscaledTime;
    if (std::string why = frequency_.refusal(engine->activeSceneName(), now); !why.empty()) {
        Log::info(std::string("House ads: no ") + adFormatName(ad->format()) + " ad now: " + why);
        ad->deliverFailedToShow("no ad now: " + why);
        return;
    }
    frequency_.noteShown(now);
    showing_ = ad;
    timeScaleUnder_ = engine->timeScale();
    engine->setTimeScale(0);
    buildCard(*engine);
    shownAt_ = now;
    ad->deliverOpening();
    ad->deliverImpression();
}

void HouseAdsBackend::buildCard(Engine& engine) {
    SceneObject& root = adCanvas(engine, "House Ad", kCardFit);
    card_ = &root;
    SceneObject& backdrop = engine.createObject("Backdrop", &root);
    uiElement(backdrop, {0, 0}, {0, 0}, {1, 1});
    backdrop.addComponent<Image>().color = {0.12f, 0.07f, 0.16f, 0.85f};  // catches every touch under the card

    SceneObject& frame = engine.createObject("Card", &root);
    uiElement(frame, kCardSize);
    frame.addComponent<Image>().sprite = picture(engine, "art/shell/ad_card_frame.svg");
    const HouseAd& ad = kHouseAds[static_cast<size_t>(nextPicture++) % std::size(kHouseAds)];
    SceneObject& place = engine.createObject("Place", &frame);
    uiElement(place, {880, 660});
    auto& placeImage = place.addComponent<RawImage>();
    placeImage.texture = picture(engine, ad.background);
    placeImage.uvRect = ad.backgroundPart;
    // The click-through: only a grown-up gets past the gate to the store.
    std::weak_ptr<Ad> shown = showing_;
    place.addComponent<Button>().onClick.add([shown] {
        GrownUpGate::ask([shown] {
            Platform::LinkPass pass;
            Platform::openUrl(Platform::appSettings().storeLink());
            if (auto ad = shown.lock()) ad->deliverLeftApplication();
        });
    });
    for (const Layer& layer : ad.layers) {
        SceneObject& thing = engine.createObject("Thing", &place);
        uiElement(thing, layer.size).sceneObject().setLocalPosition({layer.position.x, layer.position.y, 0});
        auto& image = thing.addComponent<Image>();
        image.sprite = picture(engine, layer.picture);
        image.raycastTarget = false;
    }

    SceneObject& close = engine.createObject("Close", &frame);
    uiElement(close, {kCloseSize, kCloseSize}, {1, 1}, {1, 1});
    close.addComponent<Image>().sprite = picture(engine, "art/shell/close.svg");
    auto& button = close.addComponent<Button>();
    button.onClick.add([this] { closeCard(rewardEarned()); });
    close_ = &close;
    // A finger already on the screen when the ad came never lands on its close button.
    avoidFinger_ = engine.input().pointerHeld();
    placeCloseButton(engine);
}

bool HouseAdsBackend::rewardEarned() const {
    Engine* engine = Engine::currentOrNull();
    return engine && engine->time().unscaledTime - shownAt_ >= kRewardSeconds;
}

void HouseAdsBackend::placeCloseButton(Engine& engine) {
    SceneObject* close = close_.get();
    if (!close) return;
    auto* rt = close->getComponent<RectTransform>();
    // Try the top right first, then the top left: the corner farthest from a held finger wins.
    const Vec2 corners[] = {{1, 1}, {0, 1}};
    const Input& input = engine.input();
    for (Vec2 corner : corners) {
        rt->anchorMin = rt->anchorMax = corner;
        close->setLocalPosition({corner.x > 0.5f ? -kCloseInset : kCloseInset, -kCloseInset, 0});
        if (!input.pointerHeld()) return;
        Rect r = rt->screenRect();
        Vec2 centre{r.x + r.width / 2, r.y + r.height / 2};
        Vec2 finger = input.pointerPosition().xy();
        float dx = finger.x - centre.x, dy = finger.y - centre.y;
        if (dx * dx + dy * dy > kFingerClearance * kFingerClearance) return;
    }
}

void HouseAdsBackend::closeCard(bool earnReward) {
    std::shared_ptr<Ad> ad = showing_.lock();
    showing_.reset();
    if (SceneObject* root = card_.get())
        if (Engine* engine = Engine::currentOrNull()) {
            engine->destroy(*root);
            // The game goes on as it was, unless something under the ad set its own pace meanwhile.
            if (engine->timeScale() == 0) engine->setTimeScale(timeScaleUnder_);
        }
    card_.reset();
    close_.reset();
    if (!ad) return;
    bool rewarded = ad->format() == AdFormat::Rewarded || ad->format() == AdFormat::RewardedInterstitial;
    if (rewarded && earnReward) ad->deliverEarnedReward();
    ad->deliverClosed();
}

void HouseAdsBackend::frame(Engine& engine) {
    frequency_.noteFrame(engine.activeSceneName(), engine.time().unscaledDeltaTime);
    if (!card_) {
        if (showing_.lock()) closeCard(false);  // its objects went away (a test's fresh scene)
        return;
    }
    if (engine.input().backKeyPressedThisFrame()) {
        engine.input().consumeBackKey();  // the back key closed the ad; the scene below never hears it
        closeCard(rewardEarned());
        return;
    }
    if (auto* scaler = card_->getComponent<CanvasScaler>()) fitInside(engine, *scaler, kCardFit);
    // While that finger stays down the button keeps to the corner away from it; after, it stays put.
    if (avoidFinger_) {
        if (engine.input().pointerHeld())
            placeCloseButton(engine);
        else
            avoidFinger_ = false;
    }
}

void HouseAdsBackend::hide(const std::shared_ptr<Ad>& ad) {
    for (auto& [weak, object] : banners_)
        if (weak.lock() == ad && object) object->setActive(false);
}

// Also clears out banners whose ad object has been dropped, since their weak pointers can no
// longer match an ad.
void HouseAdsBackend::destroy(const std::shared_ptr<Ad>& ad) {
    Engine* engine = Engine::currentOrNull();
    for (auto it = banners_.begin(); it != banners_.end();) {
        std::shared_ptr<Ad> a = it->first.lock();
        if (!a || a == ad) {
            if (engine && it->second) engine->destroy(*it->second);
            it = banners_.erase(it);
        } else {
            ++it;
        }
    }
    if (showing_.lock() == ad) closeCard(false);
}

}  // namespace engine
