#pragma once
// The dragons of the cave: a tap on "dragon 1" hides it and shows `dragon2`, a tap on "dragon 2"
// does the opposite; each swap plays the audio source of the object named "Pop".

#include "engine/core/Reflection.h"

namespace playhouse {

class DragonCaveInt : public engine::Component {
public:
    engine::Ref<engine::SceneObject> dragon1;
    engine::Ref<engine::SceneObject> dragon2;

    static void reflect(engine::ClassBuilder<DragonCaveInt>& c);

    void frameStep() override;
};

}  // namespace playhouse
