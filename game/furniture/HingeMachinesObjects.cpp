/*
 * Moves a target object with the finger while the part is held, keeping the distance measured at
 * the press. Press and release also set and clear the shared CameraController::stop, so the camera
 * holds still in between.
 */
#include "game/furniture/HingeMachinesObjects.h"

#include <cmath>

#include "engine/core/Camera.h"
#include "engine/core/Engine.h"
#include "game/characters/CameraController.h"

namespace playhouse {

void HingeMachinesObjects::reflect(engine::ClassBuilder<HingeMachinesObjects>& c) {
    c.field("IK_CCD", &HingeMachinesObjects::IK_CCD).field("focusPoint", &HingeMachinesObjects::focusPoint);
}

void HingeMachinesObjects::onPress() {
    CameraController::stop = true;
    // With this part at x 5 and the target at x 3 the offset is 2, so a finger at x 6 puts the
    // target at x 4.
    if (engine::SceneObject* target = IK_CCD.get()) offset = sceneObject().worldPosition() - target->worldPosition();
}

void HingeMachinesObjects::onDrag() {
    engine::Camera* camera = engine::Camera::main();
    engine::SceneObject* target = IK_CCD.get();
    if (!camera || !target) return;
    engine::Vec3 pointer = engine().input().pointerPosition();
    curScreenPoint = {pointer.x, pointer.y, 0};
    engine::Vec3 world = camera->screenToWorldPoint(curScreenPoint);
    curPosition = world - offset;
    target->setWorldPosition(curPosition);

    if (engine::SceneObject* focus = focusPoint.get()) {
        engine::Vec3 own = sceneObject().worldPosition();
        engine::Vec3 f = focus->worldPosition();
        // Radians to degrees: a focus point one unit right and one up gives 45.
        float angle = std::atan2(f.y - own.y, f.x - own.x) * 57.29578f;
        engine::Quat towards = engine::Quat::fromAxisAngle({0, 0, 1}, angle);
        // A frame of 0.02 s turns a fifth of the remaining way. The cap at 1 matters because the
        // unclamped slerp would overshoot on frames longer than 0.1 s.
        float t = std::fmin(1.0f, 10 * engine().time().deltaTime);
        sceneObject().setWorldRotation(engine::Quat::slerpUnclamped(sceneObject().worldRotation(), towards, t));
    }
}

void HingeMachinesObjects::onRelease() { CameraController::stop = false; }

PLAYHOUSE_REGISTER_COMPONENT(HingeMachinesObjects)

}  // namespace playhouse
