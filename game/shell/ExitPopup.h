#pragma once
// The menu's quit popup: it slides in whenever it is enabled; Yes quits the app at once, No
// slides it away and gives the menu's buttons back.

#include "engine/core/Reflection.h"
#include "engine/ui/Button.h"

namespace playhouse {

class ExitPopup : public engine::Component {
public:
    engine::Ref<engine::SceneObject> popup;
    engine::Ref<engine::SceneObject> btnPrivacyPolicy;
    engine::Ref<engine::SceneObject> btnPlay;
    engine::Ref<engine::Button> btnYes;
    engine::Ref<engine::Button> btnNo;

    static void reflect(engine::ClassBuilder<ExitPopup>& c);

    void slideIntoScene();
    void btnYesClicked();
    void btnNoClicked();

    void onEnabled() override;
};

}  // namespace playhouse
