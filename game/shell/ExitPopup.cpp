/*
 * Slides a quit question in and out with elastic tweens and keeps two menu buttons disabled
 * meanwhile. Enabling the object starts the slide in. The slide out is started by the No button,
 * and its completion enables the buttons and deactivates the object, which lets the next
 * activation begin the cycle again.
 */
#include "game/shell/ExitPopup.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/platform/Platform.h"
#include "engine/tween/Tweens.h"

namespace playhouse {

namespace {
void setButtonEnabled(const engine::Ref<engine::SceneObject>& o, bool enabled) {
    if (o)
        if (auto* b = o->getComponent<engine::Button>()) b->setEnabled(enabled);
}
// The source assigned to the button is preferred, then one on the button's own object; with
// neither the press is silent.
void playClick(const engine::Ref<engine::Button>& b) {
    if (b)
        if (engine::AudioSource* a = b->audioSource.get() ? b->audioSource.get()
                                                           : b->sceneObject().getComponent<engine::AudioSource>())
            a->play();
}
}  // namespace

void ExitPopup::reflect(engine::ClassBuilder<ExitPopup>& c) {
    c.field("popup", &ExitPopup::popup)
        .field("btnPrivacyPolicy", &ExitPopup::btnPrivacyPolicy)
        .field("btnPlay", &ExitPopup::btnPlay)
        .field("btnYes", &ExitPopup::btnYes)
        .field("btnNo", &ExitPopup::btnNo);
    c.method("slideIntoScene", &ExitPopup::slideIntoScene)
        .method("btnYesClicked", &ExitPopup::btnYesClicked)
        .method("btnNoClicked", &ExitPopup::btnNoClicked);
}

void ExitPopup::onEnabled() { slideIntoScene(); }

void ExitPopup::slideIntoScene() {
    setButtonEnabled(btnPrivacyPolicy, false);
    setButtonEnabled(btnPlay, false);
    if (popup)
        engine::tweenPositionX(*popup, 0, 1)
            .setEase(engine::Ease::OutElastic, 0, 0.8f)
            .onComplete(*this, [] { engine::Log::info("Slides"); });
}

void ExitPopup::btnYesClicked() {
    playClick(btnYes);
    engine::Platform::quit();
}

void ExitPopup::btnNoClicked() {
    playClick(btnNo);
    if (!popup) return;
    // Switching the object off has to wait for the tween's end, otherwise the slide out would not
    // be seen.
    engine::tweenLocalPositionX(*popup, 2847, 0.3f).setEase(engine::Ease::InElastic, 0, 0.8f).onComplete(*this, [this] {
        setButtonEnabled(btnPrivacyPolicy, true);
        setButtonEnabled(btnPlay, true);
        sceneObject().setActive(false);
    });
}

PLAYHOUSE_REGISTER_COMPONENT(ExitPopup)

}  // namespace playhouse
