/*
 * Builds a left-to-right world range from the camera, measures the combined bounds of the object's
 * enabled renderers, and moves the object by the amount that sticks out.
 */
#include "game/interaction/KeepInSight.h"

#include <algorithm>

#include "engine/core/Camera.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Renderer.h"
#include "game/characters/CameraController.h"

namespace playhouse {

void keepInSight(engine::SceneObject& thing) {
    engine::Camera* camera = engine::Camera::main();
    if (!camera) return;
    const float halfWidth = camera->halfWidth();
    float left = camera->sceneObject().worldPosition().x - halfWidth, right = left + 2 * halfWidth;
    // Pan limits are positions of the camera's centre, so half a view is added on each side:
    // limits -10 and 10 with half width 5 give -15 to 15. Limits in reverse order are ignored.
    if (CameraController* pan = CameraController::instance.get(); pan && pan->maximum_CameraX >= pan->minimum_CameraX) {
        left = std::min(left, pan->minimum_CameraX - halfWidth);
        right = std::max(right, pan->maximum_CameraX + halfWidth);
    }
    // Starting inverted means that with no enabled renderer left stays above right, and the test
    // below returns.
    float drawnLeft = 1e30f, drawnRight = -1e30f;
    for (engine::Renderer* part : thing.getComponentsInChildren<engine::Renderer>(/*includeInactive=*/false)) {
        if (!part->isActiveAndEnabled()) continue;
        const engine::Bounds b = part->worldBounds();
        drawnLeft = std::min(drawnLeft, b.min().x);
        drawnRight = std::max(drawnRight, b.max().x);
    }
    if (drawnLeft > drawnRight || drawnRight - drawnLeft > right - left) return;
    float shift = 0;
    if (drawnLeft < left) shift = left - drawnLeft;
    else if (drawnRight > right) shift = right - drawnRight;
    if (shift == 0) return;
    engine::Vec3 at = thing.worldPosition();
    at.x += shift;
    thing.setWorldPosition(at);
}

}  // namespace playhouse
