#pragma once
// Something that changes its look with each tap, going round a list: sprites shown on its own
// sprite renderer (curtains, a picture), or animation states played on its own animation
// controller (a television's channels). The scene's own look shows before the first tap; the
// first tap shows the first entry.
//
// Driven by the engine's press reports on its own collider; the camera does not pan while the
// press lasts. `touchCount` (the taps since the list last wrapped) is what the save service keeps.

#include <vector>

#include "engine/anim/AnimationController.h"
#include "engine/core/Reflection.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/Assets.h"

namespace playhouse {

class StateChangerObject : public engine::Component {
public:
    // ---- scene values, in declaration order ----
    bool isSpriteBased = false;
    std::vector<SpriteRef> arrayOfSpritesToChangeWith;
    std::vector<AnimationClipRef> arrayOfAnimatioinClips;
    AudioClipRef tappingSound;
    int touchCount = 0;

    static void reflect(engine::ClassBuilder<StateChangerObject>& c);

    void onStart() override;
    void onPress() override { OnPressed(); }
    void onRelease() override { OnReleased(); }

    // One tap: shows the next entry of the list, wrapping to the first after the last.
    void OnPressed();
    void OnReleased();

    // For the save service, by name.
    // Brings back a saved count after the start step: as many steps as the saved value, so the
    // entry (saved - 1) shows and the next tap shows the one after. Quietly: a restore is not a
    // tap, and the camera pan is left as it was.
    void RestoreState(int savedTouchCount);

private:
    void showNext(bool withSound);

    engine::Ref<engine::SpriteRenderer> ownSprite;
    engine::Ref<engine::AnimationController> ownAnimation;
};

}  // namespace playhouse
