/*
 * Derives one frame's mapping from the camera's position and zoom.
 */
#include "engine/render/WorldView.h"

#include "engine/core/Camera.h"
#include "engine/core/SceneObject.h"

namespace engine {

WorldView WorldView::of(const Camera& camera, Vec2 targetSize) {
    WorldView view;
    Vec3 p = camera.sceneObject().worldPosition();
    view.center = {p.x, p.y};
    view.targetSize = targetSize;
    // Orthographic size 5 on a 1000 pixel high target gives 1000 / (2 * 5) = 100.
    view.pixelsPerUnit = camera.orthographicSize > 0 ? targetSize.y / (2 * camera.orthographicSize) : 1;
    return view;
}

}  // namespace engine
