#pragma once
// The horizontal camera pan: dragging across the scene where nothing is picked up slides the
// camera so the scene follows the finger, never past the background's left or right edge.
// Sits on the main camera's object. Parts that handle a press of their own set `stop` while
// the press lasts, so one gesture never both moves an object and pans.

#include "engine/core/Camera.h"
#include "engine/core/Reflection.h"

namespace playhouse {

class CameraController : public engine::Component {
public:
    static engine::Ref<CameraController> instance;
    // While true a press does not start a pan and a running pan does not move the camera.
    static bool stop;

    bool isTouchEnabled = false;
    float minimum_CameraX = 0;
    float maximum_CameraX = 0;
    bool onTouchMove = false;

    static void reflect(engine::ClassBuilder<CameraController>& c);

    void onCreated() override;
    void onStart() override;
    void frameStep() override;

    void SetCameraRelatedSettings();

private:
    void OnTouchBegin(engine::Vec3 screenPosition);
    void OnTouchMoved();
    void OnTouchEnded() { onTouchMove = false; }
    engine::Vec3 pressPoint() const;
    float clampedX(float wanted) const;

    engine::Ref<engine::Camera> myCamera;
    engine::Ref<engine::SceneObject> background;
    engine::Vec3 TouchStartingPosition;
    engine::Vec3 currentTouchPosition;
    engine::Vec3 CameraStartingPostion;
    int currentFingerID = 0;
    engine::Vec2 limitsScreen_;  // the screen size the limits were set for
    bool followedLastFrame_ = false;  // the last frame of this press moved the camera (no lock)
};

}  // namespace playhouse
