#pragma once
// On every animal and bomb of the whack-a-mole field: a tap on the item (its collider is on only
// while it is up and not yet hit) brings the hammer down on it; GoDown sinks the item after its
// time up.

#include "engine/core/Reflection.h"
#include "engine/core/SceneObject.h"

namespace playhouse {

class HammerHittingDetected : public engine::Component {
public:
    // Where the hammer's pivot goes, from the item, before it strikes.
    static constexpr engine::Vec3 kHammerOffset{1.5f, 1, 0};
    static constexpr float kSinkSeconds = 0.7f;

    void onCreated() override;
    void onPress() override;

    // Waits 1 to 4 seconds, then sinks the item and frees its hole. Started by the WackMole.
    engine::Routine GoDown();

private:
    engine::Ref<engine::SceneObject> hammer;
};

}  // namespace playhouse
