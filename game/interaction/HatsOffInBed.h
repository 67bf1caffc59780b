#pragma once
// A bed's companion: a person laid on the bed takes off what they wear on their head. Lying
// under the blanket, a hat would stick out over the headboard, drawn over it; the hat goes back
// to where the place keeps it, as any thing does that is put away.
//
// Sits on the bed's area (a PlacingObjectData) and answers its OnObjectPlaced: every thing a child
// can move that lies on a point under a "Head Area" of the person on the point is reset.

#include "engine/core/Reflection.h"

namespace playhouse {

class PlacingObjectData;

class HatsOffInBed : public engine::Component {
public:
    static void reflect(engine::ClassBuilder<HatsOffInBed>& c);

    void onEnabled() override;
    void onDisabled() override;

private:
    void takeOff(engine::SceneObject* point);
    engine::Ref<PlacingObjectData> subscribed_;
};

}  // namespace playhouse
