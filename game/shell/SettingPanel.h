#pragma once
// The settings panel: one small cluster of UI buttons for the whole run of the app. The first
// panel survives every scene load; copies that later scenes bring along remove themselves.
//
// Its settings button fans the other buttons out from button 0 (to the right when
// isGameLandscape, else downwards) and then pauses the game: time scale 0, every sound silent,
// a dimmer and a touch-blocking cover over the scene. The settings button again, or the cross,
// folds the buttons back and resumes. Music and vibration switches live in memory only; every
// launch starts with both on. Nothing here is written to the stored settings.
//
// bgSounds are the app's music sources: 0 the menu and loading music, 2 the car race,
// 3 the football, 4 the whack-a-mole music.

#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Reflection.h"
#include "engine/core/Screen.h"
#include "engine/ui/CanvasScaler.h"
#include "game/core/Assets.h"

namespace playhouse {

class SettingPanel : public engine::Component {
public:
    static engine::Ref<SettingPanel> instance;
    static SettingPanel* Instance() { return instance.get(); }
    // The music switch as the rest of the app sees it.
    static bool playMusic;

    bool isGameLandscape = false;
    bool openMenu = false;
    bool vibration = true;
    std::vector<engine::Ref<engine::SceneObject>> menuButton;
    std::vector<engine::Ref<engine::AudioSource>> bgSounds;
    engine::Ref<engine::CanvasScaler> canvas;
    engine::Ref<engine::SceneObject> confirmationObject;
    engine::Ref<engine::SceneObject> blackBG;
    engine::Ref<engine::SceneObject> colliderOfBG;
    engine::Ref<engine::SceneObject> btnMusic;
    engine::Ref<engine::SceneObject> btnVibration;
    SpriteRef musicOff, musicOn, vibrationOn, vibrationOff;
    float gapBetweenButtons = 170;

    static void reflect(engine::ClassBuilder<SettingPanel>& c);

    void settingsButton();
    void CrossButton();
    void musicButtonClickEvent();
    void VibrationButtonClickEvent();
    void TimeScaleOff();
    // The close routine; any component may start it (it runs on the one that started it).
    engine::Routine CloseSettingsPanel();

    // Stops every music source, then plays the one at `index` (the scenes that have music of
    // their own in the list call this).
    void playOnlyMusic(size_t index);
    // Gives the panel's canvas the reference shape of a screen turned that way (1368 x 1024
    // matched by height when landscape, 1024 x 1368 matched by width when upright).
    void fitCanvasTo(engine::ScreenOrientation orientation);
    // Sets the colour of the dimmer's image.
    void setDimmerColor(engine::Color color);
    bool isPaused() const { return canStartNow; }
    bool musicSwitchOn() const { return turnOffMusic; }

    void onCreated() override;
    void onStart() override;
    void onSceneLoaded() override;

private:
    void setMusicVolumes(float volume);
    void setAllInteractable(bool interactable);

    bool turnOffMusic = true;  // true while the music switch is on
    bool canStartNow = false;
    int listSize = 0;
};

}  // namespace playhouse
