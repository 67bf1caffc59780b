#pragma once
// The ads layer: what the game asks of an ads service, in the shape of a mobile ads SDK.
//
//   auto ad = Ads::create(AdFormat::Interstitial, "sample-unit/interstitial");
//   ad->on.loaded = [] { ... };            // events: set the handlers before load()
//   ad->on.failedToLoad = [](const std::string& message) { ... };
//   ad->load(AdRequest{});
//   ...  if (ad->isLoaded()) ad->show();
//
// Every event is delivered on the main thread, in the ads phase of a frame (the system
// AdsSystem), never from inside load() or show() themselves.
//
// Rules for an app made for young children, kept by the layer whatever the backend:
//  - the configuration handed to the backend at initialisation marks the app as directed to
//    children, under the age of consent, with non-personalised ads only and the most general
//    content rating (requests stay empty; the rules are the layer's, not each request's);
//  - no ad covers the first screen of a cold start: a full-screen ad asked for before the
//    player has left the first scene fails to show, and banners wait until then.
//
// Backends: headless (the default, for tests) is the scripted backend (ScriptedAdsBackend.h),
// which records every call and answers as a test tells it to; the desktop shows house ads of
// our own (HouseAdsBackend.h). Main thread only.

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Engine;
class AdsBackend;
class ScriptedAdsBackend;

enum class AdFormat { Banner, Interstitial, Rewarded, RewardedInterstitial, AppOpen, Native };
const char* adFormatName(AdFormat format);
inline bool coversScreen(AdFormat f) { return f != AdFormat::Banner && f != AdFormat::Native; }

enum class AdSize { SmartBanner, MediumRectangle, FullScreen };
enum class AdPosition { Bottom, BottomLeft, Center };
enum class AdOrientation { Landscape, Portrait };

// What an ad request carries. The game's requests are empty, one kind adds a keyword.
struct AdRequest {
    std::vector<std::string> keywords;
};

// How the app is to be treated by every ad source.
struct AdsConfiguration {
    bool childDirected = true;
    bool underAgeOfConsent = true;
    bool nonPersonalizedOnly = true;
    std::string maxAdContentRating = "G";
    // One line for the log and the recorded calls.
    std::string describe() const;
};

// The texts and pictures of a native ad (pictures are content paths).
struct NativeAdAssets {
    std::string headline, advertiser, callToAction;
    std::string iconImage, adChoicesLogo;
};

// One ad object (a banner, an interstitial, ...), as the SDK hands them out.
class Ad : public std::enable_shared_from_this<Ad> {
public:
    struct Events {
        std::function<void()> loaded;
        std::function<void(const std::string& message)> failedToLoad;
        std::function<void()> opening;  // shown
        std::function<void()> closed;
        std::function<void(const std::string& message)> failedToShow;
        std::function<void()> earnedReward;
        std::function<void()> impression;
        std::function<void()> leftApplication;
        std::function<void(const std::string& currency, long valueMicros)> paid;
    };

    Ad(AdFormat format, std::string unitId, AdSize size, AdPosition position, AdOrientation orientation);

    AdFormat format() const { return format_; }
    const std::string& unitId() const { return unitId_; }
    AdSize size() const { return size_; }
    AdPosition position() const { return position_; }
    AdOrientation orientation() const { return orientation_; }
    bool isLoaded() const { return loaded_ && !destroyed_; }
    bool isShowing() const { return showing_; }
    bool isDestroyed() const { return destroyed_; }
    const NativeAdAssets& nativeAssets() const { return native_; }
    const AdRequest& lastRequest() const { return request_; }

    Events on;

    // Starts loading; the answer comes as loaded or failedToLoad.
    void load(const AdRequest& request);
    // Shows a loaded ad (opening ... closed), or answers failedToShow.
    void show();
    // Banners: hide without forgetting the ad.
    void hide();
    // Forgets the ad: no event of it is delivered any more.
    void destroy();
    // Native ads: the UI objects whose taps count as taps on the ad (recorded only).
    void registerClickableObjects(const std::vector<std::string>& objectNames);

    // ---- for backends (queued; delivered on the main thread in the ads phase) ----
    void deliverLoaded(NativeAdAssets assets = {});
    void deliverFailedToLoad(std::string message);
    void deliverOpening();
    void deliverClosed();
    void deliverFailedToShow(std::string message);
    void deliverEarnedReward();
    void deliverImpression();
    void deliverLeftApplication();  // its click-through opened a link outside the app
    void deliverPaid(std::string currency, long valueMicros);

private:
    friend class Ads;
    void deliver(std::function<void(Ad&)> event);

    AdFormat format_;
    std::string unitId_;
    AdSize size_;
    AdPosition position_;
    AdOrientation orientation_;
    AdRequest request_;
    NativeAdAssets native_;
    bool loaded_ = false;
    bool showing_ = false;
    bool destroyed_ = false;
    bool waitingForFirstScreen_ = false;  // a banner asked to show on the first screen
};

class Ads {
public:
    // ---- initialisation ----
    // Initialises the backend with configuration(); `completed` runs on the main thread when done.
    static void initialize(std::function<void()> completed);
    static bool isInitialized();
    static const AdsConfiguration& configuration();
    static void setPauseAppOnBackground(bool pause);
    static bool pauseAppOnBackground();

    // ---- ads ----
    static std::shared_ptr<Ad> create(AdFormat format, const std::string& unitId, AdSize size = AdSize::FullScreen,
                                      AdPosition position = AdPosition::Center,
                                      AdOrientation orientation = AdOrientation::Landscape);

    // ---- the first screen of a cold start ----
    // True until the player has left the first scene this process showed.
    static bool onFirstScreen();
    // Told by AdsSystem every frame with the active scene's name.
    static void noteActiveScene(const std::string& sceneName);

    // ---- backend ----
    static AdsBackend& backend();
    static void useBackend(std::unique_ptr<AdsBackend> backend);
    // The scripted backend, when it is the one in use (headless), else nullptr.
    static ScriptedAdsBackend* scripted();
    // A fresh scripted backend, nothing initialised, on the first screen, nothing queued.
    static void resetForTests();

    // ---- main-thread delivery ----
    static void post(std::function<void()> event);
    // Runs what was posted (events posted while running wait for the next call).
    static void deliverPending();
    // The backend's own frame work (house ads on screen); called by AdsSystem.
    static void frame(Engine& engine);
};

// What a backend does. Answers go through Ad::deliver... (never called back inside a call).
class AdsBackend {
public:
    virtual ~AdsBackend() = default;
    virtual void initialize(const AdsConfiguration& configuration, std::function<void()> completed) = 0;
    virtual void load(const std::shared_ptr<Ad>& ad, const AdRequest& request) = 0;
    virtual void show(const std::shared_ptr<Ad>& ad) = 0;
    virtual void hide(const std::shared_ptr<Ad>& /*ad*/) {}
    virtual void destroy(const std::shared_ptr<Ad>& /*ad*/) {}
    virtual void registerClickable(const std::shared_ptr<Ad>& /*ad*/, const std::vector<std::string>& /*names*/) {}
    // Once a frame in the ads phase (real time in `engine.time()`).
    virtual void frame(Engine& /*engine*/) {}
};

}  // namespace engine
