#pragma once
// Fits the camera's zoom once at scene start so that the left edge of the view meets a marker.

#include "engine/core/Camera.h"
#include "engine/core/Reflection.h"

namespace playhouse {

class CameraPropertiesCheck : public engine::Component {
public:
    engine::Ref<engine::Camera> mainCam;
    engine::Ref<engine::SceneObject> leftSide;
    engine::Ref<engine::SceneObject> rightSide;
    engine::Ref<engine::SceneObject> leftFinal;
    engine::Ref<engine::SceneObject> rightFinal;

    static void reflect(engine::ClassBuilder<CameraPropertiesCheck>& c);

    void onStart() override;
    // Zooms in or out in steps of 0.01 until the view's left edge reaches leftFinal.
    void RunAfterTime();
};

}  // namespace playhouse
