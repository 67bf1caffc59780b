/*
 * Locks two menu buttons while the popup is up and releases them when it goes. Enabling the
 * component runs the slide in; OK runs the slide out, whose completion callback hands control to
 * okFinished. That starts the menu, settles the first run and switches the object off, so
 * activating it again repeats the whole round.
 */
#include "game/shell/PrivacyPolicyController.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/platform/Platform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/GrownUpGate.h"
#include "game/shell/MainMenu.h"

namespace playhouse {

namespace {
// Does nothing when the reference is empty or the object has no Button, so a scene may leave
// either menu button unset.
void setButtonEnabled(const engine::Ref<engine::SceneObject>& o, bool enabled) {
    if (o)
        if (auto* b = o->getComponent<engine::Button>()) b->setEnabled(enabled);
}
void playClick(const engine::Ref<engine::SceneObject>& o) {
    if (o)
        if (auto* a = o->getComponent<engine::AudioSource>()) a->play();
}
}  // namespace

void PrivacyPolicyController::reflect(engine::ClassBuilder<PrivacyPolicyController>& c) {
    c.field("mainObject", &PrivacyPolicyController::mainObject)
        .field("mainMenu", &PrivacyPolicyController::mainMenu)
        .field("btnPrivacyPolicy", &PrivacyPolicyController::btnPrivacyPolicy)
        .field("btnPlay", &PrivacyPolicyController::btnPlay)
        .field("okButton", &PrivacyPolicyController::okButton)
        .field("visitWebsiteLink", &PrivacyPolicyController::visitWebsiteLink)
        .field("visitWebsite", &PrivacyPolicyController::visitWebsite);
    c.method("slideIntoScene", &PrivacyPolicyController::slideIntoScene)
        .method("btnOk", &PrivacyPolicyController::btnOk)
        .method("btnVisitWebsite", &PrivacyPolicyController::btnVisitWebsite);
}

void PrivacyPolicyController::onEnabled() { slideIntoScene(); }

void PrivacyPolicyController::slideIntoScene() {
    setButtonEnabled(btnPrivacyPolicy, false);
    setButtonEnabled(btnPlay, false);
    if (mainObject) engine::tweenPositionX(*mainObject, 0, 0.5f);
}

void PrivacyPolicyController::btnOk() {
    playClick(okButton);
    // Without a panel there is no tween whose end could call okFinished, so it is called directly;
    // otherwise the two menu buttons would stay disabled.
    if (!mainObject) {
        okFinished();
        return;
    }
    engine::tweenLocalPositionX(*mainObject, -1663, 0.5f).onComplete(*this, [this] { okFinished(); });
}

void PrivacyPolicyController::okFinished() {
    if (MainMenu* menu = MainMenu::onMainCamera()) {
        menu->StartMainMenu();
        // A missing key reads as 0 and counts as the first run. The mark is written inside the
        // menu check, so when no menu is found the next OK still counts as the first.
        if (engine::Platform::settings().getInt("FirstTimeGamePlay", 0) == 0) {
            menu->ShowAd();
            engine::Platform::settings().setInt("FirstTimeGamePlay", 1);
        }
    }
    setButtonEnabled(btnPrivacyPolicy, true);
    setButtonEnabled(btnPlay, true);
    if (MainMenu* menu = mainMenu.get()) menu->blExitPopup = true;
    sceneObject().setActive(false);
}

void PrivacyPolicyController::btnVisitWebsite() {
    playClick(visitWebsite);
    // The website is for grown-ups: it opens only behind the gate.
    engine::GrownUpGate::openLink(visitWebsiteLink);
}

PLAYHOUSE_REGISTER_COMPONENT(PrivacyPolicyController)

}  // namespace playhouse
