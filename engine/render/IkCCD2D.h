#pragma once
// Inverse kinematics by cyclic coordinate descent: turns a chain of bones so that the tip of its
// last bone reaches this component's object (the target a game moves, e.g. with a finger).
//
// The chain is the object of `target` and its `numBones` - 1 nearest ancestors. Each iteration
// turns every bone of the chain about the view axis, from the last bone to the first, so that
// the tip points further towards the target; `damping` is the share of each turn that is
// applied (1 = all of it). Solving starts from the pose the bones have (an animation's pose).
//
// Solved once a frame by the drawing system, before visibility and drawing, in hierarchy order.
//
// Scene fields: "target", "numBones", "iterations", "damping".

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Reflection.h"
#include "engine/render/Bone2D.h"

namespace engine {

class IkCCD2D : public Component {
public:
    Ref<Bone2D> target;
    int numBones = 2;
    int iterations = 10;
    float damping = 1;

    // The tip counts as arrived within this many world units.
    static constexpr float kTolerance = 0.001f;

    static void reflect(ClassBuilder<IkCCD2D>& c);

    // Turns the chain now. Nothing happens without a target bone or with numBones < 1.
    void solve();

    void onCreated() override;
};

}  // namespace engine
