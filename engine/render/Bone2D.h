#pragma once
// A bone of a skeletal figure: its scene object is the joint, and the bone reaches `length`
// local units along the object's local x axis. Mesh sprites bend with the bones they are bound
// to (MeshSprite), and an IkCCD2D turns a chain of bones so that its tip reaches a target.
//
// Scene field: "length".

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Reflection.h"

namespace engine {

class Bone2D : public Component {
public:
    float length = 1;

    static void reflect(ClassBuilder<Bone2D>& c);

    // World position of the joint and of the bone's far end.
    Vec3 jointPosition() const;
    Vec3 tipPosition() const;
    // The far end of the bone on `object` (its position when it carries no Bone2D).
    static Vec3 tipOf(const SceneObject& object);
};

}  // namespace engine
