#include "game/shell/LoadingBar.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/platform/Platform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "game/ads/MobAdsNetwork.h"
#include "game/ads/NoAds.h"
#include "game/shell/NextButtonEventClick.h"
#include "game/shell/PortraitScenes.h"
#include "game/shell/ScreenFader.h"
#include "game/shell/SettingPanel.h"

namespace playhouse {

namespace {
// Starting from empty, the bar passes the 0.3 mark of the ad request after about 0.75 seconds.
constexpr float kFillPerSecond = 0.4f;
}

void LoadingBar::reflect(engine::ClassBuilder<LoadingBar>& c) {
    c.field("fillBar", &LoadingBar::fillBar)
        .field("text", &LoadingBar::text)
        .field("loadingPicture", &LoadingBar::loadingPicture)
        .field("loading", &LoadingBar::loading)
        .field("loadingAd", &LoadingBar::loadingAd);
}

void LoadingBar::onStart() {
    // On the way to an upright game the loading screen is upright already, so the screen turns
    // once (and not at all between two upright games, as on a game's retry).
    const auto orientation = isPortraitScene(NextButtonEventClick::nextScene) ? engine::ScreenOrientation::Portrait
                                                                              : engine::ScreenOrientation::Landscape;
    engine().screen().setOrientation(orientation);
    fitOwnCanvasTo(orientation);
    if (SettingPanel* panel = SettingPanel::Instance()) {
        panel->fitCanvasTo(orientation);
        panel->playOnlyMusic(0);
    }
    check = true;
    adShowed = false;
}

// The loading screen's own canvas (the bar's) is laid out for landscape; upright it follows the
// screen's width instead, so the bar stays whole on a tall phone.
void LoadingBar::fitOwnCanvasTo(engine::ScreenOrientation orientation) {
    engine::Canvas* canvas = fillBar && fillBar->rectTransform() ? fillBar->rectTransform()->canvas() : nullptr;
    auto* scaler = canvas ? canvas->sceneObject().getComponent<engine::CanvasScaler>() : nullptr;
    if (!scaler) return;
    const bool upright = orientation == engine::ScreenOrientation::Portrait;
    scaler->referenceResolution = upright ? engine::Vec2{1024, 1368} : engine::Vec2{1368, 1024};
    scaler->matchWidthOrHeight = upright ? 0 : 1;
}

void LoadingBar::showPicture(const SpriteRef& sprite) {
    engine::Image* picture = loadingPicture.get();
    if (!picture || !sprite) return;
    // frameStep calls this in each frame while the bar fills, so the sprite and size are written
    // only when the picture changes.
    if (picture->sprite != sprite) {
        picture->sprite = sprite;
        picture->SetNativeSize();
    }
}

void LoadingBar::frameStep() {
    engine::Image* bar = fillBar.get();
    if (!check) return;
    if (!bar || bar->fillAmount >= 1) {
        check = false;
        startRoutine(NextScene(NextButtonEventClick::nextScene));
        return;
    }
    int percent = static_cast<int>(std::lround(bar->fillAmount * 100));
    const bool online = engine::isReachable(engine::Platform::internetReachability());
    // Once a grown-up switched the ads off no ad comes: the label and the picture say so, as offline.
    const bool adMayCome = online && !adsSwitchedOff();
    if (text) text->text = (adMayCome ? "Loading Ad: " : "Loading: ") + std::to_string(percent) + "%";
    showPicture(adMayCome ? loadingAd : loading);
    if (online && !adShowed && bar->fillAmount > 0.3f) {
        if (MobAdsNetwork* ads = MobAdsNetwork::instance.get())
            ads->ShowInterstitial();
        else
            engine::Log::warning("No ad manager to ask for an interstitial");
        adShowed = true;
    }
    bar->fillAmount += kFillPerSecond * engine().time().deltaTime;
}

engine::Routine LoadingBar::NextScene(std::string scene) {
    if (ScreenFader* fader = ScreenFader::instance.get()) fader->setDirection(1);
    co_await engine::waitReal(ScreenFader::fadingSpeedOrDefault());
    // "Loading" opened with nowhere to go (a fresh start on it) leads to the menu.
    if (scene.empty() || engine().sceneFilePath(scene).empty()) {
        engine::Log::warning("The loading screen has no scene \"" + scene + "\" to go to; going to \"MainMenu\"");
        scene = "MainMenu";
    }
    if (isPortraitScene(scene)) {
        engine().screen().setOrientation(engine::ScreenOrientation::Portrait);
        if (SettingPanel* panel = SettingPanel::Instance()) panel->fitCanvasTo(engine::ScreenOrientation::Portrait);
    }
    engine().loadScene(scene);
}

PLAYHOUSE_REGISTER_COMPONENT(LoadingBar)

}  // namespace playhouse
