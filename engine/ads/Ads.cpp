/*
 * Routes an ad's calls to the current backend and its answers back to the ad's handlers. Calls
 * such as load and show go straight through, while answers are queued by Ads::post and run when
 * Ads::deliverPending is called, so a handler does not run inside the call that caused it. The
 * queue, the backend, the initialisation flags and the first-screen rule share one AdsState. Scene
 * names reported to noteActiveScene end the first screen, which releases the banners held back
 * until then.
 */
#include "engine/ads/Ads.h"

#include "engine/ads/AdsSystem.h"
#include "engine/ads/ScriptedAdsBackend.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/StaticReset.h"

namespace engine {

namespace {

struct AdsState {
    std::unique_ptr<AdsBackend> backend = std::make_unique<ScriptedAdsBackend>();
    ScriptedAdsBackend* scripted = nullptr;
    AdsConfiguration configuration;
    bool initialized = false;
    bool initializing = false;
    bool pauseOnBackground = false;
    std::string firstScene;
    bool firstScreenOver = false;
    std::vector<std::function<void()>> pending;
    std::vector<std::function<void()>> initCompletions;
    // Weak, so a banner the game has dropped is not kept alive by waiting. An ad may be listed
    // more than once; its own waitingForFirstScreen_ flag decides whether it is still shown.
    std::vector<std::weak_ptr<Ad>> bannersWaiting;

    // The cast holds because the member initialiser above has already made a scripted backend by
    // the time this body runs.
    AdsState() { scripted = static_cast<ScriptedAdsBackend*>(backend.get()); }
};

// Built on first use, so code running during static initialisation can reach it. A reset assigns
// into the same object, so references to the state itself stay valid.
AdsState& state() {
    static AdsState s;
    return s;
}

// Tests start every case with a fresh scripted backend.
const bool resetRegistered = StaticReset::add([] { Ads::resetForTests(); });

// The ads phase runs only in an engine that has the system; make sure it does.
void ensureSystem() {
    if (Engine* e = Engine::currentOrNull()) e->system<AdsSystem>();
}

}  // namespace

const char* adFormatName(AdFormat format) {
    switch (format) {
        case AdFormat::Banner:
            return "banner";
        case AdFormat::Interstitial:
            return "interstitial";
        case AdFormat::Rewarded:
            return "rewarded";
        case AdFormat::RewardedInterstitial:
            return "rewarded interstitial";
        case AdFormat::AppOpen:
            return "app open";
        case AdFormat::Native:
            return "native";
    }
    // Reached only by a value outside the enumerators.
    return "?";
}

// With the default configuration this gives "child-directed, under the age of consent,
// non-personalised ads only, content rating G".
std::string AdsConfiguration::describe() const {
    std::string s;
    s += childDirected ? "child-directed" : "not child-directed";
    s += underAgeOfConsent ? ", under the age of consent" : "";
    s += nonPersonalizedOnly ? ", non-personalised ads only" : ", personalised ads allowed";
    s += ", content rating " + maxAdContentRating;
    return s;
}

// ---- Ad ----

Ad::Ad(AdFormat format, std::string unitId, AdSize size, AdPosition position, AdOrientation orientation)
    : format_(format), unitId_(std::move(unitId)), size_(size), position_(position), orientation_(orientation) {}

void Ad::load(const AdRequest& request) {
    if (destroyed_) return;
    request_ = request;
    // A reload makes the ad unshowable until the new answer is delivered, even if the previous
    // load had succeeded.
    loaded_ = false;
    ensureSystem();
    Ads::backend().load(shared_from_this(), request);
}

void Ad::show() {
    if (destroyed_) return;
    ensureSystem();
    // Tested before loaded_, so a banner may wait while still loading; the check for a loaded ad
    // happens when show() is called again. A native ad passes through here, as it neither waits
    // nor covers the screen.
    if (Ads::onFirstScreen()) {
        if (format_ == AdFormat::Banner) {
            // Banners appear once the first screen is behind.
            waitingForFirstScreen_ = true;
            state().bannersWaiting.push_back(weak_from_this());
            return;
        }
        if (coversScreen(format_)) {
            Log::info(std::string("The ") + adFormatName(format_) +
                      " ad is not shown on the first screen of a cold start");
            deliverFailedToShow("no ad covers the first screen of a cold start");
            return;
        }
    }
    if (!loaded_) {
        deliverFailedToShow("the ad is not loaded");
        return;
    }
    Ads::backend().show(shared_from_this());
}

void Ad::hide() {
    if (destroyed_) return;
    // Cancels a pending first-screen show; the entry left in bannersWaiting is then skipped.
    waitingForFirstScreen_ = false;
    showing_ = false;
    Ads::backend().hide(shared_from_this());
}

void Ad::destroy() {
    if (destroyed_) return;
    // The backend goes first, while the ad is still live. Any event it queues here, such as
    // closed, is dropped later because destroyed_ is set by then.
    Ads::backend().destroy(shared_from_this());
    destroyed_ = true;
    loaded_ = false;
    showing_ = false;
    // Releases whatever the handlers captured, which may include a shared pointer to this very ad.
    on = {};
}

void Ad::registerClickableObjects(const std::vector<std::string>& names) {
    if (!destroyed_) Ads::backend().registerClickable(shared_from_this(), names);
}

// Handlers are copied before they run: a handler may replace or clear the ad's handlers, or
// destroy the ad, while it runs.
void Ad::deliver(std::function<void(Ad&)> event) {
    std::weak_ptr<Ad> weak = weak_from_this();
    // The queued event holds the ad weakly, so it does not prolong its life; the lock keeps it
    // alive while the event runs. destroyed_ is read at delivery, so events queued before
    // destroy() are dropped too.
    Ads::post([weak, event = std::move(event)] {
        std::shared_ptr<Ad> ad = weak.lock();
        if (ad && !ad->destroyed_) event(*ad);
    });
}

void Ad::deliverLoaded(NativeAdAssets assets) {
    deliver([assets = std::move(assets)](Ad& ad) {
        // Set before the handler runs, so that the handler can call show() at once.
        ad.loaded_ = true;
        ad.native_ = assets;
        if (auto handler = ad.on.loaded) handler();
    });
}
void Ad::deliverFailedToLoad(std::string message) {
    deliver([message = std::move(message)](Ad& ad) {
        ad.loaded_ = false;
        if (auto handler = ad.on.failedToLoad) handler(message);
    });
}
void Ad::deliverOpening() {
    deliver([](Ad& ad) {
        ad.showing_ = true;
        if (auto handler = ad.on.opening) handler();
    });
}
void Ad::deliverClosed() {
    deliver([](Ad& ad) {
        ad.showing_ = false;
        // A full-screen ad is used once.
        if (coversScreen(ad.format_)) ad.loaded_ = false;
        if (auto handler = ad.on.closed) handler();
    });
}
void Ad::deliverFailedToShow(std::string message) {
    // loaded_ is left alone, so an ad refused for now can be shown later without another load.
    deliver([message = std::move(message)](Ad& ad) {
        if (auto handler = ad.on.failedToShow) handler(message);
    });
}
void Ad::deliverEarnedReward() {
    deliver([](Ad& ad) {
        if (auto handler = ad.on.earnedReward) handler();
    });
}
void Ad::deliverImpression() {
    deliver([](Ad& ad) {
        if (auto handler = ad.on.impression) handler();
    });
}
void Ad::deliverLeftApplication() {
    deliver([](Ad& ad) {
        if (auto handler = ad.on.leftApplication) handler();
    });
}
void Ad::deliverPaid(std::string currency, long valueMicros) {
    deliver([currency = std::move(currency), valueMicros](Ad& ad) {
        if (auto handler = ad.on.paid) handler(currency, valueMicros);
    });
}

// ---- Ads ----

void Ads::initialize(std::function<void()> completed) {
    AdsState& s = state();
    ensureSystem();
    if (s.initialized) {
        if (completed) post(std::move(completed));
        return;
    }
    if (completed) s.initCompletions.push_back(std::move(completed));
    // Asked again while the backend initialises: the answer of the first call serves both.
    if (s.initializing) return;
    s.initializing = true;
    Log::info("Ads: initialising (" + s.configuration.describe() + ")");
    s.backend->initialize(s.configuration, [] {
        // A backend may call this before its initialize() returns; posting still delays the
        // completions until the queue runs.
        post([] {
            AdsState& st = state();
            st.initialized = true;
            st.initializing = false;
            // Taken out before running: a completion may call initialize() again, which now finds
            // initialized set and posts its callback.
            auto completions = std::move(st.initCompletions);
            st.initCompletions.clear();
            for (auto& c : completions) c();
        });
    });
}

bool Ads::isInitialized() { return state().initialized; }
const AdsConfiguration& Ads::configuration() { return state().configuration; }
void Ads::setPauseAppOnBackground(bool pause) { state().pauseOnBackground = pause; }
bool Ads::pauseAppOnBackground() { return state().pauseOnBackground; }

std::shared_ptr<Ad> Ads::create(AdFormat format, const std::string& unitId, AdSize size, AdPosition position,
                                AdOrientation orientation) {
    ensureSystem();
    return std::make_shared<Ad>(format, unitId, size, position, orientation);
}

bool Ads::onFirstScreen() { return !state().firstScreenOver; }

void Ads::noteActiveScene(const std::string& sceneName) {
    AdsState& s = state();
    if (s.firstScreenOver || sceneName.empty()) return;
    // For example, the names "", "Menu", "Menu", "Kitchen" record "Menu" at the second call and
    // end the first screen at the fourth. Returning to "Menu" does not bring it back.
    if (s.firstScene.empty()) {
        s.firstScene = sceneName;
        return;
    }
    if (sceneName == s.firstScene) return;
    // Must be set before the banners are shown, or show() would put them back on the waiting list.
    s.firstScreenOver = true;
    auto waiting = std::move(s.bannersWaiting);
    s.bannersWaiting.clear();
    for (auto& weak : waiting)
        if (auto ad = weak.lock())
            if (ad->waitingForFirstScreen_) {
                ad->waitingForFirstScreen_ = false;
                ad->show();
            }
}

AdsBackend& Ads::backend() { return *state().backend; }

// The flags and queued events carry over. Once initialisation has begun, initialize() does not
// call the backend again, so install a backend before that if it needs the configuration.
void Ads::useBackend(std::unique_ptr<AdsBackend> backend) {
    AdsState& s = state();
    s.backend = std::move(backend);
    s.scripted = dynamic_cast<ScriptedAdsBackend*>(s.backend.get());
}

ScriptedAdsBackend* Ads::scripted() { return state().scripted; }

// Moving the temporary state hands over the backend's pointer, not the object, so the scripted
// pointer set in the constructor still matches.
void Ads::resetForTests() { state() = AdsState(); }

void Ads::post(std::function<void()> event) { state().pending.push_back(std::move(event)); }

void Ads::deliverPending() {
    // Running from a local list lets an event post another without disturbing the loop.
    auto events = std::move(state().pending);
    state().pending.clear();
    for (auto& e : events) e();
}

void Ads::frame(Engine& engine) { state().backend->frame(engine); }

}  // namespace engine
