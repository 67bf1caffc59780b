#pragma once
// The boat of the fishing scene, on the object named "boat". A tap on it casts: the boat stops
// taking taps, the rod's "FishingRod" clip carries the hook through the water (the hook's
// CollectFish catches the first fish it touches), and at its end the clip calls
// AnimationPlayed, which drops the caught fish into the bucket and lets the boat be tapped again.

#include "engine/core/Reflection.h"
#include "engine/core/SceneObject.h"
#include "engine/particles/ParticleSystem.h"
#include "game/core/Assets.h"

namespace playhouse {

class Boat : public engine::Component {
public:
    static constexpr int kInBucketOrder = 25;
    static constexpr float kLandingSeconds = 2;

    engine::Ref<engine::SceneObject> fishingRod;  // has the animation controller with "FishingRod"
    engine::Ref<engine::SceneObject> hook;        // named "hook", with CollectFish
    engine::Ref<engine::SceneObject> boat;        // its collider takes the taps
    engine::Ref<engine::SceneObject> bucket;
    AudioClipRef audio;  // the cast
    engine::Ref<engine::ParticleSystem> particles;

    static void reflect(engine::ClassBuilder<Boat>& c);

    void onPress() override;
    void AnimationPlayed();
    // Casts the rod, as a tap on the boat does, unless a cast is out (the boat takes no taps
    // until the rod's clip has ended).
    void Cast();

private:
    static void setColliderEnabled(engine::SceneObject* object, bool enabled);
};

}  // namespace playhouse
