#pragma once
// A door in a play scene. Tapping the closed door opens it and shows a button beside it that
// leads through; tapping the open door closes it again and hides the button. The button saves
// the place, plays the closing curtain and, 2 seconds later, loads the scene behind the door.
// The door is closed whenever the scene starts (its closing sound plays then) and never holds
// the camera pan. A tap on something to play with that stands in front of the door (a thing, a
// crate, a switch) is for that, not for the door. A door whose scene does not exist yet opens and
// closes but leads nowhere.

#include <string>

#include "engine/core/Reflection.h"
#include "engine/core/Routine.h"
#include "engine/ui/Button.h"
#include "game/core/Assets.h"

namespace playhouse {

class DoorScripts : public engine::Component {
public:
    // ---- scene values, in declaration order ----
    engine::Ref<engine::SceneObject> openDoor;   // the open door's picture (a sprite renderer)
    engine::Ref<engine::SceneObject> closeDoor;  // the closed door's picture
    engine::Ref<engine::Button> nextButton;      // shown only while the door is open
    std::string nextSceneName;
    AudioClipRef openingSound;
    AudioClipRef closingSound;

    static void reflect(engine::ClassBuilder<DoorScripts>& c);

    void onEnabled() override;
    void onDisabled() override;
    void onStart() override;

    void openTheDoor();
    void lockTheDoor();
    void GoToNextScene();
    void ShowAds() {}

private:
    void OnTouchBegin(engine::Vec3 screenPosition);
    engine::Routine goToNext();

    bool stop = false;
};

}  // namespace playhouse
