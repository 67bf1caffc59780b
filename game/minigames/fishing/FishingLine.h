#pragma once
// The fishing line: keeps the LineRenderer on its object drawn from the rod's tip to the hook,
// wherever the rod's animation carries the hook.

#include "engine/core/Reflection.h"
#include "engine/core/SceneObject.h"

namespace playhouse {

class FishingLine : public engine::Component {
public:
    engine::Ref<engine::SceneObject> rodTip;
    engine::Ref<engine::SceneObject> hook;

    static void reflect(engine::ClassBuilder<FishingLine>& c);

    void onStart() override { frameStep(); }
    void frameStep() override;
};

}  // namespace playhouse
