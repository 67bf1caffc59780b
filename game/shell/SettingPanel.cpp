/*
 * Opens and closes a fan of buttons and keeps the time scale and the volumes in step with it.
 * settingsButton locks the buttons, spreads them and, when the last tween ends, calls
 * TimeScaleOff; CloseSettingsPanel undoes this and restores the sound as playMusic says. Two flags
 * carry the state: openMenu is set as soon as the fan starts, canStartNow once the pause is in
 * force, and closing does nothing until the second is set. onSceneLoaded runs the same close
 * routine, so a pause does not carry over into the next scene.
 */
#include "game/shell/SettingPanel.h"

#include <cstdio>

#include "engine/audio/AudioListener.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/StaticReset.h"
#include "engine/platform/Platform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/shell/PortraitScenes.h"

namespace playhouse {

engine::Ref<SettingPanel> SettingPanel::instance;
bool SettingPanel::playMusic = true;
namespace {
// The bool exists so that the reset is registered during static initialization. Both statics
// outlive a panel, so they have to be put back by hand.
const bool resetRegistered = engine::StaticReset::add([] {
    SettingPanel::instance.reset();
    SettingPanel::playMusic = true;
});

constexpr float kFanSeconds = 0.5f;
// Must stay below the 0.5 s that CloseSettingsPanel waits, or the buttons would unlock while still
// folding and the next fan could start from the wrong places.
constexpr float kFoldSeconds = 0.3f;
constexpr float kMusicVolume = 0.3f;

// A number as the log shows it: whole numbers without a fraction ("170"), others shortest.
std::string numberText(float v) {
    char buffer[32];
    // 170.0 equals its whole part and gives "170"; 0.5 does not and goes through %g as "0.5".
    if (v == static_cast<float>(static_cast<long>(v)))
        std::snprintf(buffer, sizeof buffer, "%ld", static_cast<long>(v));
    else
        std::snprintf(buffer, sizeof buffer, "%g", static_cast<double>(v));
    return buffer;
}

engine::Image* imageOf(const engine::Ref<engine::SceneObject>& o) {
    return o ? o->getComponent<engine::Image>() : nullptr;
}
engine::Button* buttonOf(const engine::Ref<engine::SceneObject>& o) {
    return o ? o->getComponent<engine::Button>() : nullptr;
}
}  // namespace

void SettingPanel::reflect(engine::ClassBuilder<SettingPanel>& c) {
    c.field("isGameLandscape", &SettingPanel::isGameLandscape)
        .field("menuButton", &SettingPanel::menuButton)
        .field("bgSounds", &SettingPanel::bgSounds)
        .field("canvas", &SettingPanel::canvas)
        .field("confirmationObject", &SettingPanel::confirmationObject)
        .field("blackBG", &SettingPanel::blackBG)
        .field("colliderOfBG", &SettingPanel::colliderOfBG)
        .field("btnMusic", &SettingPanel::btnMusic)
        .field("btnVibration", &SettingPanel::btnVibration)
        .field("musicOff", &SettingPanel::musicOff)
        .field("musicOn", &SettingPanel::musicOn)
        .field("vibrationOn", &SettingPanel::vibrationOn)
        .field("vibrationOff", &SettingPanel::vibrationOff)
        .field("gapBetweenButtons", &SettingPanel::gapBetweenButtons);
    c.method("settingsButton", &SettingPanel::settingsButton)
        .method("CrossButton", &SettingPanel::CrossButton)
        .method("musicButtonClickEvent", &SettingPanel::musicButtonClickEvent)
        .method("VibrationButtonClickEvent", &SettingPanel::VibrationButtonClickEvent)
        .method("TimeScaleOff", &SettingPanel::TimeScaleOff);
}

void SettingPanel::onCreated() { engine().keepFirstInstance(*this, instance); }

// settingsButton moves the last button after its loops, so it is not counted here: five entries
// give 4.
void SettingPanel::onStart() { listSize = static_cast<int>(menuButton.size()) - 1; }

void SettingPanel::onSceneLoaded() {
    // Set here as well as in the close routine, because that one returns early when the panel was
    // not paused.
    engine().setTimeScale(1);
    const std::string& scene = engine().activeSceneName();
    if (engine::SceneObject* confirmation = confirmationObject.get()) confirmation->setActive(scene != "Loading");
    for (auto& entry : menuButton) {
        if (engine::Button* b = buttonOf(entry)) b->interactable = true;
        if (engine::Image* image = imageOf(entry)) image->color = engine::Color::white();
    }
    listSize = static_cast<int>(menuButton.size()) - 1;
    if (!menuButton.empty())
        if (engine::SceneObject* anchor = menuButton[0].get()) {
            // Only z changes. The fold sends the other buttons to the anchor's whole position, so
            // they take on this depth too.
            engine::Vec3 p = anchor->localPosition();
            p.z = isPortraitScene(scene) ? -6606.0f : -9500.0f;
            anchor->setLocalPosition(p);
        }
    startRoutine(CloseSettingsPanel());
}

void SettingPanel::setAllInteractable(bool interactable) {
    for (auto& entry : menuButton)
        if (engine::Button* b = buttonOf(entry)) b->interactable = interactable;
}

void SettingPanel::setMusicVolumes(float volume) {
    for (auto& source : bgSounds)
        if (engine::AudioSource* s = source.get()) s->setVolume(volume);
}

void SettingPanel::setDimmerColor(engine::Color color) {
    if (engine::Image* dimmer = imageOf(blackBG)) dimmer->color = color;
}

void SettingPanel::playOnlyMusic(size_t index) {
    // The chosen source is stopped as well before it plays; an index past the end leaves all of
    // them stopped.
    for (auto& source : bgSounds)
        if (engine::AudioSource* s = source.get()) s->stop();
    if (index < bgSounds.size())
        if (engine::AudioSource* s = bgSounds[index].get()) s->play();
}

void SettingPanel::fitCanvasTo(engine::ScreenOrientation orientation) {
    engine::CanvasScaler* scaler = canvas.get();
    if (!scaler) return;
    // Every orientation other than Portrait gets the landscape shape.
    const bool upright = orientation == engine::ScreenOrientation::Portrait;
    scaler->referenceResolution = upright ? engine::Vec2{1024, 1368} : engine::Vec2{1368, 1024};
    scaler->matchWidthOrHeight = upright ? 0 : 1;
}

void SettingPanel::settingsButton() {
    // During the fan-out openMenu is already true but canStartNow is still false, so a call then
    // starts a close routine that returns at once, and the fan-out goes on.
    if (openMenu) {
        startRoutine(CloseSettingsPanel());
        return;
    }
    setAllInteractable(false);
    openMenu = true;
    if (menuButton.empty()) return;
    engine::SceneObject* last = nullptr;
    // The tweens start together and all last kFanSeconds, so the end of the last button's tween
    // stands for the whole fan.
    engine::Tween lastTween;
    float offset = 0;
    if (isGameLandscape) {
        if (blackBG) blackBG->setActive(true);
        if (colliderOfBG) colliderOfBG->setActive(true);
        // With a gap of 170 and five buttons the loop adds 0, 170, 340 and 510 to x, and the last
        // button gets 680. The offsets are added to the current positions, so the buttons must be
        // stacked on button 0 beforehand.
        for (int i = 0; i < listSize; ++i) {
            engine::Log::info("Diff:" + numberText(offset));
            if (engine::SceneObject* b = menuButton[static_cast<size_t>(i)].get())
                engine::tweenLocalPositionX(*b, b->localPosition().x + offset, kFanSeconds);
            offset += gapBetweenButtons;
        }
        last = menuButton.back().get();
        if (last) lastTween = engine::tweenLocalPositionX(*last, last->localPosition().x + offset, kFanSeconds);
    } else {
        setDimmerColor({0, 0, 0, 0.5f});
        if (blackBG) blackBG->setActive(true);
        if (colliderOfBG) colliderOfBG->setActive(true);
        bool inMenu = engine().activeSceneName() == "MainMenu";
        // Downwards means a smaller y: five buttons get 0, -170, -340, -510 and, for the last,
        // -680. In the menu index 3 is skipped before the offset changes, so the last gets -510
        // and the column shows no gap.
        for (int d = 0; d < listSize; ++d) {
            // The menu has its own way home: the home button takes no slot there.
            if (d == 3 && inMenu) continue;
            if (engine::SceneObject* b = menuButton[static_cast<size_t>(d)].get()) {
                b->setActive(true);
                engine::tweenLocalPositionY(*b, b->localPosition().y + offset, kFanSeconds);
            }
            offset -= gapBetweenButtons;
        }
        last = menuButton.back().get();
        if (last) lastTween = engine::tweenLocalPositionY(*last, last->localPosition().y + offset, kFanSeconds);
    }
    if (!last) return;
    // The pause comes when the fan-out has finished.
    lastTween.onComplete(*this, [this] {
        setAllInteractable(true);
        TimeScaleOff();
    });
}

void SettingPanel::TimeScaleOff() {
    engine::AudioListener::setVolume(0);
    setMusicVolumes(0);
    // From here isPaused() is true and CloseSettingsPanel does its work when called.
    canStartNow = true;
    engine().setTimeScale(0);
}

engine::Routine SettingPanel::CloseSettingsPanel() {
    if (!canStartNow) co_return;
    // The routine may run on another component, which can outlive this panel, so the panel's
    // existence is checked again after the wait.
    engine::Ref<SettingPanel> self(this);
    // The pause cut the sound in two places, the music sources and the listener, so both have to
    // come back. With the music switch off both stay at 0, which silences the other sounds too.
    if (playMusic) {
        setMusicVolumes(kMusicVolume);
        engine::AudioListener::setVolume(1);
    } else {
        setMusicVolumes(0);
        engine::AudioListener::setVolume(0);
    }
    engine().setTimeScale(1);
    // Cleared before the wait, so a second close during the fold returns at once.
    canStartNow = false;
    setAllInteractable(false);
    if (blackBG) blackBG->setActive(false);
    if (colliderOfBG) colliderOfBG->setActive(false);
    openMenu = false;
    // Folding onto button 0, instead of subtracting the offsets, brings each button back to the
    // same spot whichever slot it had taken.
    if (!menuButton.empty())
        if (engine::SceneObject* anchor = menuButton[0].get())
            for (size_t i = 1; i < menuButton.size(); ++i)
                if (engine::SceneObject* b = menuButton[i].get())
                    engine::tweenLocalPosition(*b, anchor->localPosition(), kFoldSeconds).setEase(engine::Ease::Linear);
    co_await engine::wait(0.5f);
    if (!self) co_return;
    setAllInteractable(true);
    setDimmerColor({0, 0, 0, 0});
}

void SettingPanel::CrossButton() { startRoutine(CloseSettingsPanel()); }

void SettingPanel::musicButtonClickEvent() {
    engine::Image* image = imageOf(btnMusic);
    // turnOffMusic is true while the music is on, so this branch switches it off. It must change
    // together with playMusic: musicSwitchOn() reports the one, the close routine reads the other.
    // A missing image or sprite leaves the picture as it was, but the switch still works.
    if (turnOffMusic) {
        turnOffMusic = false;
        if (image && musicOff) image->sprite = musicOff;
        setMusicVolumes(0);
        engine::AudioListener::setVolume(0);
        playMusic = false;
    } else {
        turnOffMusic = true;
        if (image && musicOn) image->sprite = musicOn;
        setMusicVolumes(kMusicVolume);
        engine::AudioListener::setVolume(1);
        playMusic = true;
    }
}

void SettingPanel::VibrationButtonClickEvent() {
    engine::Image* image = imageOf(btnVibration);
    if (vibration) {
        vibration = false;
        if (image && vibrationOff) image->sprite = vibrationOff;
    } else {
        // Switching on buzzes once, so the change can be felt; switching off does not.
        engine::Platform::vibrate();
        vibration = true;
        if (image && vibrationOn) image->sprite = vibrationOn;
    }
}

PLAYHOUSE_REGISTER_COMPONENT(SettingPanel)

}  // namespace playhouse
