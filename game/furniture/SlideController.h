#pragma once
// A slide: a character dropped on it (parented under this object, its top) snaps to the top in
// 0.2 s, plays "Take Slide" and glides down to (-0.04, -3.77, 0) in 1.5 s, its collider off for
// the whole ride, drawn behind the chute's front turns; at the foot it is drawn by its height in
// the world, in front of the slide. A tap on the rider at the bottom sends it up for another ride; a rider dragged
// off leaves the slide free for the next one (see RideToy.h).

#include "engine/core/Reflection.h"

namespace playhouse {

class SlideController : public engine::Component {
public:
    bool check = true;  // waiting for a ride to start
    engine::Ref<engine::SceneObject> character;

    // The bottom of the slide, relative to its top.
    static constexpr engine::Vec3 kEnd{-0.04f, -3.77f, 0};
    static constexpr float kSnapSeconds = 0.2f;
    static constexpr float kRideSeconds = 1.5f;

    static void reflect(engine::ClassBuilder<SlideController>& c);

    void frameStep() override;
};

}  // namespace playhouse
