#pragma once
// An instrument point (a character's hand): while a "Guitar" lies on it the character plays
// "PlayGuitar", while a "Baja" (a drum) lies on it "PlayBaja"; once the instrument is taken
// away the character goes back to "Ideal Position". Sits on an area whose first child is its
// point; watches the point every frame.

#include "engine/core/Reflection.h"

namespace playhouse {

class PlacingObjectDataEventHandler : public engine::Component {
public:
    engine::Ref<engine::SceneObject> character;

    static void reflect(engine::ClassBuilder<PlacingObjectDataEventHandler>& c);

    void frameStep() override;

private:
    bool check = true;  // the resting state was already asked for
};

}  // namespace playhouse
