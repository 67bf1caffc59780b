#pragma once
// An archery spot: a character dropped on it (parented under this object) is replaced by the
// archer figure, whose bow plays "Archer 1"; one second later ("Fired") the character comes back
// and goes home (Interactable::ResetMe) and the spot waits again.

#include "engine/core/Reflection.h"

namespace playhouse {

class ArcherController : public engine::Component {
public:
    bool check = true;
    engine::Ref<engine::SceneObject> archer;
    engine::Ref<engine::SceneObject> bow;

    static constexpr float kShotSeconds = 1;

    static void reflect(engine::ClassBuilder<ArcherController>& c);

    void frameStep() override;
    // End of a shot (called by name one second after it began).
    void Fired();
    // Ends a shot still going, or not yet begun, at once (before the place is saved): the
    // character is back home and shown, never recorded on the spot. Nothing happens while the
    // spot is empty.
    void FinishShot();

private:
    engine::Ref<engine::SceneObject> shooter_;
};

}  // namespace playhouse
