#pragma once
// The home confirmation of the settings panel ("go to the menu?"), on a canvas that belongs to
// the panel and so lives as long as it. Outside the menu the back key opens it too (pausing
// the game), or folds the settings panel away when that is open.

#include <string>

#include "engine/core/Reflection.h"

namespace playhouse {

class ConfirmationPopup : public engine::Component {
public:
    static engine::Ref<ConfirmationPopup> instance;

    std::string loadScene = "MainMenu";
    engine::Ref<engine::SceneObject> popup;
    engine::Ref<engine::SceneObject> colliderObject;
    bool canPressEscape = true;

    static void reflect(engine::ClassBuilder<ConfirmationPopup>& c);

    void HomeButtonClickEvent();
    void YesButton();
    void NoButton();

    void onStart() override;
    void frameStep() override;

private:
    void setPopupColor(engine::Color color);
    // The pressed button becomes clickedButton and plays its click sound.
    void takeClickedButton();

    engine::Ref<engine::SceneObject> clickedButton;
};

}  // namespace playhouse
