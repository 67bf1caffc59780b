#pragma once
// A swimming fish (the root of a copy of the fish template; its first child is the picture): it
// crosses the water to `endingPoint` in 16 seconds and is removed there, or as soon as it has
// been on screen and left it.

#include "engine/core/Reflection.h"
#include "engine/core/SceneObject.h"

namespace playhouse {

class FishData : public engine::Component {
public:
    static constexpr float kSwimSeconds = 16;

    engine::Ref<engine::SceneObject> endingPoint;
    bool positive = false;

    static void reflect(engine::ClassBuilder<FishData>& c);

    void RunFish();
    void frameStep() override;

private:
    bool canDestroyNow = false;
};

}  // namespace playhouse
