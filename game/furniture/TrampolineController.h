#pragma once
// A trampoline: a character dropped on it (parented under this object) snaps onto it in 0.2 s,
// then plays "TrampolineJump" while the trampoline's own animation runs. A tap on the jumper
// stops the trampoline and starts the jump again; a jumper dragged off leaves the trampoline
// free for the next one (see RideToy.h).

#include "engine/core/Reflection.h"

namespace playhouse {

class TrampolineController : public engine::Component {
public:
    bool check = true;
    engine::Ref<engine::SceneObject> trampoline;  // carries the animation controller of the mat
    engine::Ref<engine::SceneObject> character;

    static constexpr float kSnapSeconds = 0.2f;

    static void reflect(engine::ClassBuilder<TrampolineController>& c);

    void frameStep() override;

private:
    void stopTrampoline();
};

}  // namespace playhouse
