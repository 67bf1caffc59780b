#pragma once
// The hammer of the whack-a-mole game, on the object named "hammer" that also carries the
// hammer's animation controller and its trigger: whatever the swing's trigger meets is struck
// (an animal is hurt, a bomb explodes). The "HammerHit" clip calls AfterHit at its end, which
// puts the hammer back beside `restPosition`.

#include "engine/core/Reflection.h"
#include "engine/core/SceneObject.h"

namespace playhouse {

class HammerHit : public engine::Component {
public:
    engine::Ref<engine::SceneObject> restPosition;

    static void reflect(engine::ClassBuilder<HammerHit>& c);

    void onTriggerEnter(engine::Collider2D& other) override;
    void AfterHit();
};

}  // namespace playhouse
