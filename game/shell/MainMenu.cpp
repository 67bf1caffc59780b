/*
 * Brings the menu up in stages. onStart prepares the screen and the settings panel, then reads the
 * stored first-run flag to choose between the privacy popup and the path through ShowAd and
 * StartMainMenu. StartMainMenu chains three logo tweens through their completion callbacks to
 * introFinished, which starts PopupButtons. On the first run that chain waits for a call from
 * outside, for which both methods are registered by name. blExitPopup gates the back key in
 * frameStep: introFinished sets it and opening the privacy popup clears it.
 */
#include "game/shell/MainMenu.h"

#include "engine/anim/AnimationController.h"
#include "engine/core/Camera.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/StaticReset.h"
#include "engine/platform/Platform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/GrownUpGate.h"
#include "engine/ui/Image.h"
#include "game/ads/MobAdsNetwork.h"
#include "game/shell/SettingPanel.h"

namespace playhouse {

engine::Ref<MainMenu> MainMenu::instance;
namespace {
const bool resetRegistered = engine::StaticReset::add([] { MainMenu::instance.reset(); });

void enableControllers(engine::SceneObject& root) {
    for (auto* a : root.getComponentsInChildren<engine::AnimationController>()) a->setEnabled(true);
}
}  // namespace

void MainMenu::reflect(engine::ClassBuilder<MainMenu>& c) {
    c.field("logo", &MainMenu::logo)
        .field("logoParts", &MainMenu::logoParts)
        .field("playButton", &MainMenu::playButton)
        .field("exitPopup", &MainMenu::exitPopup)
        .field("privacyPolicyPopup", &MainMenu::privacyPolicyPopup)
        .field("moreGames", &MainMenu::moreGames)
        .field("buttons", &MainMenu::buttons)
        .field("packageName", &MainMenu::packageName)
        .field("blExitPopup", &MainMenu::blExitPopup);
    c.method("ShowAd", &MainMenu::ShowAd)
        .method("StartMainMenu", &MainMenu::StartMainMenu)
        .method("btnPrivacyPolicyClicked", &MainMenu::btnPrivacyPolicyClicked)
        .method("btnRateUsClicked", &MainMenu::btnRateUsClicked);
}

MainMenu* MainMenu::onMainCamera() {
    engine::Camera* camera = engine::Camera::main();
    return camera ? camera->sceneObject().getComponent<MainMenu>() : nullptr;
}

void MainMenu::onStart() {
    instance = this;
    engine().input().setMultiTouchEnabled(false);
    engine().screen().sleepTimeout = -1;
    // The loading screen may have left the screen and the settings panel's canvas upright for a
    // portrait game, so both are turned back here.
    engine().screen().setOrientation(engine::ScreenOrientation::Landscape);
    if (SettingPanel* panel = SettingPanel::Instance()) {
        panel->fitCanvasTo(engine::ScreenOrientation::Landscape);
        panel->playOnlyMusic(0);
    }
    // The default of 0 makes a device with nothing stored take the first-run path.
    if (engine::Platform::settings().getInt("FirstTimeGamePlay", 0) != 0) {
        engine::Log::info("2nd Time Play");
        ShowAd();
        StartMainMenu();
    } else {
        engine::Log::info("1st Time Play");
        if (privacyPolicyPopup) privacyPolicyPopup->setActive(true);
    }
}

void MainMenu::ShowAd() {
    MobAdsNetwork* ads = MobAdsNetwork::instance.get();
    // Coming back to the menu with the ads already running must not start them again. Past this
    // point "ConsentSet" is stored even when there is no ad manager.
    if (ads && ads->initialized) return;
    engine::Platform::settings().setInt("ConsentSet", 1);
    if (ads)
        ads->InitializeAds();
    else
        engine::Log::warning("No ad manager in the menu to start the ads");
}

void MainMenu::StartMainMenu() {
    // The size is tested first because the indexing after it is valid only with three entries.
    // Going straight to introFinished keeps the menu usable without its logo animation.
    if (logoParts.size() < 3 || !logoParts[0] || !logoParts[1] || !logoParts[2]) {
        engine::Log::warning("MainMenu needs three logo parts; the buttons come without the intro");
        introFinished();
        return;
    }
    // The later steps run one second and more after this call, so they hold Refs and check them
    // before use. The steps last 1, 1.3 and 1.3 seconds, which puts introFinished about 3.6
    // seconds after the start.
    engine::Ref<engine::SceneObject> second = logoParts[1], third = logoParts[2];
    engine::tweenLocalPosition(*logoParts[0], {0, 0, 0}, 1)
        .setEase(engine::Ease::OutElastic, 0.5f)
        .onComplete(*this, [this, second, third] {
            if (!second) return;
            engine::tweenLocalPosition(*second, {0, -131, 0}, 1.3f)
                .setEase(engine::Ease::OutElastic, 0.5f)
                .onComplete(*this, [this, third] {
                    if (!third) return;
                    engine::tweenScale(*third, 1, 1.3f)
                        .setEase(engine::Ease::OutElastic, 0.5f)
                        .onComplete(*this, [this] { introFinished(); });
                });
        });
}

void MainMenu::introFinished() {
    if (logo) enableControllers(*logo);
    startRoutine(PopupButtons());
    // The back key works from here on, while the buttons are still popping in.
    blExitPopup = true;
}

// Buttons start 0.6 seconds apart and grow for one second, so neighbours overlap; a null entry
// still takes its 0.6 seconds. With four buttons the last starts at 1.8 seconds, the loop ends at
// 2.4, and the components below are enabled at 3.9.
engine::Routine MainMenu::PopupButtons() {
    for (size_t i = 0; i < buttons.size(); ++i) {
        if (engine::SceneObject* b = buttons[i].get())
            engine::tweenScale(*b, 1, 1).setEase(engine::Ease::OutElastic, 0, 1.8f);
        co_await engine::wait(0.6f);
    }
    // Lets the last button finish growing before its animation controller is enabled, as both
    // could otherwise drive its scale at once.
    co_await engine::wait(1.5f);
    if (playButton)
        if (engine::SceneObject* first = playButton->child(0))
            if (auto* a = first->getComponent<engine::AnimationController>()) a->setEnabled(true);
    for (auto& b : buttons)
        if (b)
            if (auto* a = b->getComponent<engine::AnimationController>()) a->setEnabled(true);
    // The Button components come last, so this routine makes nothing tappable until the whole row
    // is in place.
    for (auto& b : buttons)
        if (b)
            if (auto* button = b->getComponent<engine::Button>()) button->setEnabled(true);
}

// The panel is judged by whether the image on its second child is enabled, because MoreGames
// switches components and leaves the objects active. A missing panel, child or image counts as
// closed.
bool MainMenu::moreGamesOpen() const {
    if (!moreGames) return false;
    engine::SceneObject* panel = moreGames->child(1);
    engine::Image* image = panel ? panel->getComponent<engine::Image>() : nullptr;
    return image && image->enabled();
}

void MainMenu::frameStep() {
    if (!blExitPopup || !engine().input().backKeyPressedThisFrame()) return;
    SettingPanel* panel = SettingPanel::Instance();
    bool panelOpen = panel && panel->openMenu;
    bool exitShown = exitPopup && exitPopup->activeSelf();
    // The quit popup opens only when nothing else is up. With it already showing, or with only the
    // more-games panel open, the key does nothing.
    if (!panelOpen && !exitShown && !moreGamesOpen()) {
        if (exitPopup) exitPopup->setActive(true);
    } else if (panelOpen && !exitShown) {
        startRoutine(panel->CloseSettingsPanel());
    }
}

void MainMenu::btnPrivacyPolicyClicked() {
    if (privacyPolicyPopup) privacyPolicyPopup->setActive(true);
    // Keeps the back key from opening the quit popup over the privacy popup; in this class only
    // introFinished sets the flag again.
    blExitPopup = false;
}

void MainMenu::btnRateUsClicked() {
    const engine::AppSettings& app = engine::Platform::appSettings();
    // An empty packageName falls back to the app's own package.
    engine::GrownUpGate::openLink(app.webStorePrefix + (packageName.empty() ? app.packageName : packageName));
}

PLAYHOUSE_REGISTER_COMPONENT(MainMenu)

}  // namespace playhouse
