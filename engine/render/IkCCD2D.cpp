/*
 * Bends a chain of bones towards a goal by turning one joint at a time. The chain is gathered from
 * the target bone upwards, then swept repeatedly until the tip is within kTolerance of the goal or
 * the iterations run out. Only x and y count.
 */
#include "engine/render/IkCCD2D.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/render/DrawingSystem.h"

namespace engine {

void IkCCD2D::reflect(ClassBuilder<IkCCD2D>& c) {
    c.field("target", &IkCCD2D::target);
    c.field("numBones", &IkCCD2D::numBones);
    c.field("iterations", &IkCCD2D::iterations);
    c.field("damping", &IkCCD2D::damping);
}
PLAYHOUSE_REGISTER_COMPONENT(IkCCD2D)

void IkCCD2D::onCreated() {
    // The drawing system solves the chains, also in scenes with nothing to draw.
    engine().system<DrawingSystem>();
}

void IkCCD2D::solve() {
    Bone2D* tipBone = target.get();
    if (!tipBone || numBones < 1) return;
    std::vector<SceneObject*> chain;  // from the last bone towards the root
    for (SceneObject* o = &tipBone->sceneObject(); o && static_cast<int>(chain.size()) < numBones; o = o->parent())
        chain.push_back(o);
    Vec3 goal = sceneObject().worldPosition();
    float share = std::clamp(damping, 0.0f, 1.0f);
    for (int iteration = 0; iteration < std::max(0, iterations); ++iteration) {
        for (SceneObject* bone : chain) {
            Vec3 joint = bone->worldPosition();
            // The tip is read anew for each bone, because the previous bone's turn has moved it.
            Vec3 tip = tipBone->tipPosition();
            Vec2 toTip{tip.x - joint.x, tip.y - joint.y};
            Vec2 toGoal{goal.x - joint.x, goal.y - joint.y};
            if (toTip.length() < 1e-6f || toGoal.length() < 1e-6f) continue;
            // Cross and dot product give the signed shorter turn without normalising: toTip (1, 0)
            // and toGoal (0, 1) give atan2(1, 0), a quarter turn anticlockwise.
            float angle = std::atan2(toTip.x * toGoal.y - toTip.y * toGoal.x, toTip.x * toGoal.x + toTip.y * toGoal.y);
            if (angle == 0) continue;
            bone->setWorldRotation(Quat::fromAxisAngle({0, 0, 1}, angle * share * kRadToDeg) * bone->worldRotation());
        }
        Vec3 tip = tipBone->tipPosition();
        if (Vec2{tip.x - goal.x, tip.y - goal.y}.length() <= kTolerance) break;
    }
}

}  // namespace engine
