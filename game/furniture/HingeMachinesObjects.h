#pragma once
// A jointed machine arm (the playground's digger): pressing its grab part and moving the finger
// moves the arm's inverse-kinematics target (`IK_CCD`, an object with an IkCCD2D) with the
// finger, and the arm's bones bend to follow within their reach. With a `focusPoint`, this
// object also turns towards that point while dragged. The camera does not pan meanwhile.

#include "engine/core/Reflection.h"

namespace playhouse {

class HingeMachinesObjects : public engine::Component {
public:
    engine::Ref<engine::SceneObject> IK_CCD;
    engine::Ref<engine::SceneObject> focusPoint;

    static void reflect(engine::ClassBuilder<HingeMachinesObjects>& c);

    void onPress() override;
    void onDrag() override;
    void onRelease() override;

private:
    engine::Vec3 offset;
    engine::Vec3 curScreenPoint;
    engine::Vec3 curPosition;
};

}  // namespace playhouse
