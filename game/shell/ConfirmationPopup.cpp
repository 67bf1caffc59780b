#include "game/shell/ConfirmationPopup.h"

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/StaticReset.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "game/furniture/BackButtonScript.h"
#include "game/shell/SettingPanel.h"

namespace playhouse {

engine::Ref<ConfirmationPopup> ConfirmationPopup::instance;
namespace {
// A static reset empties the reference; the next onStart fills it again.
const bool resetRegistered = engine::StaticReset::add([] { ConfirmationPopup::instance.reset(); });

// Searched by name at each call instead of being kept. Null when there is no "BGSound" object or
// it has no audio source, so callers must test the result.
engine::AudioSource* sceneMusic(engine::Engine& engine) {
    engine::SceneObject* music = engine.find("BGSound");
    return music ? music->getComponent<engine::AudioSource>() : nullptr;
}
}  // namespace

void ConfirmationPopup::reflect(engine::ClassBuilder<ConfirmationPopup>& c) {
    c.field("loadScene", &ConfirmationPopup::loadScene)
        .field("popup", &ConfirmationPopup::popup)
        .field("colliderObject", &ConfirmationPopup::colliderObject)
        .field("canPressEscape", &ConfirmationPopup::canPressEscape);
    c.method("HomeButtonClickEvent", &ConfirmationPopup::HomeButtonClickEvent)
        .method("YesButton", &ConfirmationPopup::YesButton)
        .method("NoButton", &ConfirmationPopup::NoButton);
}

void ConfirmationPopup::onStart() { instance = this; }

void ConfirmationPopup::setPopupColor(engine::Color color) {
    if (popup)
        if (auto* image = popup->getComponent<engine::Image>()) image->color = color;
}

void ConfirmationPopup::takeClickedButton() {
    // The handlers get no argument saying which button was pressed, so the event system's current
    // selection stands for it. With nothing selected clickedButton becomes empty and no click is
    // heard.
    clickedButton.reset(engine().system<engine::EventSystem>().currentSelectedObject());
    if (clickedButton)
        if (auto* click = clickedButton->getComponent<engine::AudioSource>()) click->play();
}

void ConfirmationPopup::frameStep() {
    if (!canPressEscape || !engine().input().backKeyPressedThisFrame()) return;
    if (engine().activeSceneName() == "MainMenu") return;  // the menu answers its own back key
    SettingPanel* panel = SettingPanel::Instance();
    bool panelOpen = panel && panel->openMenu;
    bool popupShown = popup && popup->activeSelf();
    if (!panelOpen && !popupShown) {
        // A place with a back key of its own leaves through it (saving first) instead of asking.
        if (BackButtonScript* back = engine().findComponent<BackButtonScript>(); back && back->isActiveAndEnabled())
            return;
        if (popup) popup->setActive(true);
        if (colliderObject) colliderObject->setActive(true);
        engine::AudioListener::setVolume(0);
        engine().setTimeScale(0);
        if (engine::AudioSource* music = sceneMusic(engine())) music->pause();
    } else if (panelOpen && !popupShown) {
        startRoutine(panel->CloseSettingsPanel());
    }
    if (popup && popup->activeSelf()) {
        setPopupColor({0, 0, 0, 0.5f});
        if (panel) panel->setDimmerColor({0, 0, 0, 0});
    }
}

void ConfirmationPopup::HomeButtonClickEvent() {
    takeClickedButton();
    if (popup) popup->setActive(true);
    if (colliderObject) colliderObject->setActive(true);
    setPopupColor({0, 0, 0, 0.5f});
    if (SettingPanel* panel = SettingPanel::Instance()) panel->setDimmerColor({0, 0, 0, 0});
}

void ConfirmationPopup::YesButton() {
    takeClickedButton();
    // The popup folds away with the scene it was asked in; the panel's after-load handler
    // resumes time and folds the panel.
    if (popup) popup->setActive(false);
    if (colliderObject) colliderObject->setActive(false);
    // The back key's popup silenced everything; the open panel's close routine restores the
    // sound after the load, otherwise it is restored here so that the menu is not mute.
    SettingPanel* panel = SettingPanel::Instance();
    if (!panel || !panel->isPaused()) engine::AudioListener::setVolume(SettingPanel::playMusic ? 1.0f : 0.0f);
    engine().loadScene(loadScene);
}

void ConfirmationPopup::NoButton() {
    takeClickedButton();
    if (popup) popup->setActive(false);
    if (colliderObject) colliderObject->setActive(false);
    SettingPanel* panel = SettingPanel::Instance();
    if (panel && panel->openMenu) {
        setPopupColor({0, 0, 0, 0});
        panel->setDimmerColor({0, 0, 0, 0.5f});
        return;
    }
    if (engine::AudioSource* music = sceneMusic(engine())) {
        if (SettingPanel::playMusic) {
            if (music->isPaused())
                music->unpause();
            else
                music->play();
        } else {
            music->pause();
        }
    }
    // The music switch silences every sound of the app: No brings the sound back only when it is on.
    engine::AudioListener::setVolume(SettingPanel::playMusic ? 1.0f : 0.0f);
    engine().setTimeScale(1);
    setPopupColor({0, 0, 0, 0});
    if (panel) panel->setDimmerColor({0, 0, 0, 0});
}

PLAYHOUSE_REGISTER_COMPONENT(ConfirmationPopup)

}  // namespace playhouse
