#pragma once
// The privacy popup of the menu. It slides in whenever it is enabled; OK slides it out and
// then starts the menu's intro, and on the first run starts the ads and stores
// "FirstTimeGamePlay" = 1 (only after the slide-out: leaving during it keeps the first run).

#include <string>

#include "engine/core/Reflection.h"

namespace playhouse {

class MainMenu;

class PrivacyPolicyController : public engine::Component {
public:
    engine::Ref<engine::SceneObject> mainObject;
    engine::Ref<MainMenu> mainMenu;
    engine::Ref<engine::SceneObject> btnPrivacyPolicy;
    engine::Ref<engine::SceneObject> btnPlay;
    engine::Ref<engine::SceneObject> okButton;
    std::string visitWebsiteLink;
    engine::Ref<engine::SceneObject> visitWebsite;

    static void reflect(engine::ClassBuilder<PrivacyPolicyController>& c);

    void slideIntoScene();
    void btnOk();
    void btnVisitWebsite();

    void onEnabled() override;

private:
    void okFinished();
};

}  // namespace playhouse
