#pragma once
// The main menu ("MainMenu"), on the main camera's object: landscape, the menu music, and on the
// very first run the privacy popup before anything else; on later runs the ads start and the
// logo assembles itself in an elastic intro, after which the menu buttons pop in one by one.
// The back key opens the quit popup (or folds the settings panel away when that is open).
// The play button is bound in the scene to a transition entry (GameLoader::Effect); the menu
// never changes scene itself.
//
// Stored settings: "FirstTimeGamePlay" (1 once the privacy popup was confirmed) and
// "ConsentSet" (written when the ads are started).

#include <string>
#include <vector>

#include "engine/core/Reflection.h"

namespace playhouse {

class MainMenu : public engine::Component {
public:
    static engine::Ref<MainMenu> instance;

    engine::Ref<engine::SceneObject> logo;
    std::vector<engine::Ref<engine::SceneObject>> logoParts;
    engine::Ref<engine::SceneObject> playButton;
    engine::Ref<engine::SceneObject> exitPopup;
    engine::Ref<engine::SceneObject> privacyPolicyPopup;
    engine::Ref<engine::SceneObject> moreGames;
    std::vector<engine::Ref<engine::SceneObject>> buttons;
    std::string packageName;
    bool blExitPopup = false;

    static void reflect(engine::ClassBuilder<MainMenu>& c);

    void ShowAd();
    void StartMainMenu();
    engine::Routine PopupButtons();
    void btnPrivacyPolicyClicked();
    void btnRateUsClicked();

    // The menu on the main camera's object (where the popups look it up), or nullptr.
    static MainMenu* onMainCamera();

    void onStart() override;
    void frameStep() override;

private:
    void introFinished();
    bool moreGamesOpen() const;
};

}  // namespace playhouse
